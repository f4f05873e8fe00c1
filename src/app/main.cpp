// Horalis: the window, or one action of the command line.
//
//   horalis [--data DIR]                 opens the window
//   horalis [--data DIR] COMMAND …       runs COMMAND headless (see commandline.h)

#include "commandarguments.h"
#include "commandline.h"
#include "datafolderchoice.h"
#include "records/datafolder.h"
#include "ui/runwindow.h"

#include <cstdio>
#include <cstdlib>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>

namespace {

const char *const kNoDesktop =
    "Das Fenster von Horalis braucht eine grafische Oberfläche (Desktop), und hier ist keine erreichbar.\n"
    "Ohne Fenster arbeiten die Befehle, z. B. „horalis projects“ oder „horalis start NAME“;\n"
    "alle Befehle zeigt „horalis --help“.\n";

// Where no desktop session can be reached, the window platform would abort
// with its own English message: say it in German before trying.
bool desktopmissing()
{
#ifdef Q_OS_LINUX
    return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
           !qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
#else
    return false;
#endif
}

// While the window platform starts, its notes are held back: when it cannot
// start at all, the German message replaces them and the program ends with
// status 1 instead of aborting.
QtMessageHandler g_previousHandler = nullptr;
QStringList g_heldMessages;

void startuphandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg && message.contains(QLatin1String("platform plugin"))) {
        std::fputs(kNoDesktop, stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (type == QtFatalMsg) {
        if (g_previousHandler)
            g_previousHandler(type, context, message);
        return;
    }
    g_heldMessages.append(qFormatLogMessage(type, context, message));
}

// A command speaks through its own messages; the notes Qt's GUI part makes
// while it starts without a desktop (no runtime folder, fonts) are not the
// user's business and would clutter the one line a script reads.
void commandhandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtCriticalMsg && type != QtFatalMsg)
        return;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));

    QString dataDir;
    if (args.size() >= 1 && args.first() == QLatin1String("--data")) {
        if (args.size() < 2) {
            const QByteArray message =
                QByteArray("Nach --data fehlt der Datenordner.\n") + app::usagehint(std::nullopt).toUtf8();
            std::fputs(message.constData(), stderr);
            return 2;
        }
        dataDir = args.at(1);
        args = args.mid(2);
    }
    // install: an installed program keeps its data in the user's folder
    dataDir = app::datafolderfor(dataDir, app::programfolder(argc > 0 ? argv[0] : ""));

    if (!args.isEmpty() && app::needsguiapplication(args.first())) {
        // the PDF canvas needs the fonts of a GUI application, but no window
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
            qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
        g_previousHandler = qInstallMessageHandler(commandhandler);
        QGuiApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Horalis"));
        QCoreApplication::setApplicationVersion(QStringLiteral(HORALIS_VERSION));
        const records::DataFolder folder(dataDir.isEmpty() ? QCoreApplication::applicationDirPath() : dataDir);
        return app::runcommandline(folder, args);
    }
    if (!args.isEmpty()) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Horalis"));
        QCoreApplication::setApplicationVersion(QStringLiteral(HORALIS_VERSION));
        const records::DataFolder folder(dataDir.isEmpty() ? QCoreApplication::applicationDirPath() : dataDir);
        return app::runcommandline(folder, args);
    }

    if (desktopmissing()) {
        std::fputs(kNoDesktop, stderr);
        return 1;
    }
    g_previousHandler = qInstallMessageHandler(startuphandler);
    QApplication app(argc, argv);
    qInstallMessageHandler(g_previousHandler);
    for (const QString &held : std::as_const(g_heldMessages))
        std::fprintf(stderr, "%s\n", held.toLocal8Bit().constData());
    g_heldMessages.clear();

    QApplication::setApplicationName(QStringLiteral("Horalis"));
    QApplication::setApplicationVersion(QStringLiteral(HORALIS_VERSION));
    const records::DataFolder folder(dataDir.isEmpty() ? QCoreApplication::applicationDirPath() : dataDir);
    return ui::runwindow(app, folder, QStringLiteral(HORALIS_VERSION));
}
