#include "exportcommand.h"

#include "documents/reportcheck.h"

#include <QDir>
#include <QFileInfo>

namespace app {

int runexport(CommandSession &session)
{
    if (const std::optional<int> status = loadproject(session))
        return *status;
    const CommandArguments &args = session.arguments();
    forms::ProjektForm &form = session.form();
    mainwindow::tfprojekt &window = session.window();

    std::optional<int> status = setoption(session, form.ckGruppieren, args.group, QStringLiteral("--group"));
    if (!status)
        status = setoption(session, form.cbStatusAll, args.withUnbilled, QStringLiteral("--with-unbilled"));
    if (!status)
        status = setoption(session, form.cbStatusKopf, args.head, QStringLiteral("--head"));
    if (!status && args.until) {
        status = setoption(session, form.ckDateLimit, true, QStringLiteral("--until"),
                           &mainwindow::tfprojekt::ckDateLimitClick);
        form.DatePicker.date = *args.until;
    }
    if (status)
        return *status;

    if (args.yes)
        session.platform().answer(documents::runningrecordingquestion(), platform::mrYes);
    const QString path = window.btExcelClick();
    if (path.isEmpty()) {
        for (const platform::ConsolePlatform::Shown &shown : session.platform().shown()) {
            if (shown.text == documents::runningrecordingquestion() && !shown.answeredByRule)
                return session.refuse(
                    QStringLiteral("Mit --yes wird die Tabelle ohne die laufende Erfassung erstellt."));
        }
        return ExitFailed;
    }
    session.out() << QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()) << '\n';
    session.out().flush();
    return ExitDone;
}

} // namespace app
