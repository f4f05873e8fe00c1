#include "reportcommand.h"

#include "documents/reportcheck.h"

#include <QDir>
#include <QFileInfo>

namespace app {

int runreport(CommandSession &session)
{
    if (const std::optional<int> status = loadproject(session))
        return *status;
    const CommandArguments &args = session.arguments();
    forms::ProjektForm &form = session.form();
    mainwindow::tfprojekt &window = session.window();

    std::optional<int> status;
    const auto set = [&](forms::CheckBox &box, bool checked, const char *option,
                         void (mainwindow::tfprojekt::*handler)() = nullptr) {
        if (!status)
            status = setoption(session, box, checked, QLatin1String(option), handler);
    };
    set(form.ckGruppieren, args.group, "--group");
    set(form.cbStatusAll, args.withUnbilled, "--with-unbilled");
    set(form.cbStatusKopf, args.head, "--head");
    set(form.ckDateLimit, args.until.has_value(), "--until", &mainwindow::tfprojekt::ckDateLimitClick);
    if (status)
        return *status;
    if (args.until)
        form.DatePicker.date = *args.until;

    if (args.yes)
        session.platform().answer(documents::runningrecordingquestion(), platform::mrYes);
    const QString path = window.btReportClick();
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
