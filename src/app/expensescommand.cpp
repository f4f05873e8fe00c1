#include "expensescommand.h"

#include "documents/reportcheck.h"
#include "mainwindow/berichtetab.h"

#include <QDir>
#include <QFileInfo>

namespace app {

int runexpenses(CommandSession &session)
{
    if (const std::optional<int> status = loadproject(session))
        return *status;
    const CommandArguments &args = session.arguments();
    forms::ProjektForm &form = session.form();
    mainwindow::tfprojekt &window = session.window();
    using Window = mainwindow::tfprojekt;

    // the document first: a stored invoice switches the date limit off
    if (args.document) {
        const qsizetype index = form.cbAbgerechnet.items.indexOf(*args.document);
        if (index < 1)
            return session.refuse(QStringLiteral("Das Dokument „") + *args.document +
                                  QStringLiteral("“ steht nicht in der Dokumentliste des Projekts."));
        form.cbAbgerechnet.itemIndex = int(index);
        window.cbabgerechnetchange();
    }
    if (const std::optional<int> status = setoption(session, form.ckGruppieren, args.group, QStringLiteral("--group")))
        return *status;
    if (args.until) {
        if (const std::optional<int> status =
                setoption(session, form.ckDateLimit, true, QStringLiteral("--until"), &Window::ckDateLimitClick))
            return *status;
        form.DatePicker.date = *args.until;
    }

    if (args.yes)
        session.platform().answer(documents::runningrecordingquestion(), platform::mrYes);

    const QString path = window.btAuslagenClick();
    if (path.isEmpty()) {
        for (const platform::ConsolePlatform::Shown &shown : session.platform().shown()) {
            if (shown.text == documents::runningrecordingquestion() && !shown.answeredByRule)
                return session.refuse(
                    QStringLiteral("Mit --yes wird der Bericht ohne die laufende Erfassung erstellt."));
        }
        return ExitFailed;
    }
    session.out() << QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()) << '\n';
    session.out().flush();
    return ExitDone;
}

} // namespace app
