// The window module: everything that needs Qt's GUI libraries, the window
// and the PDF canvas. The program loads it only for the window and for the
// commands that draw a PDF (see windowentry.h).

#include "commandline.h"
#include "platform/pdfcanvas.h"
#include "records/datafolder.h"
#include "ui/runwindow.h"
#include "windowentry.h"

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
bool desktopMissing()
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

void startupHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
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
void commandHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtCriticalMsg && type != QtFatalMsg)
        return;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

void nameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("Horalis"));
    QCoreApplication::setApplicationVersion(QStringLiteral(HORALIS_VERSION));
}

records::DataFolder dataFolder(const QString &dataDir)
{
    return records::DataFolder(dataDir.isEmpty() ? QCoreApplication::applicationDirPath() : dataDir);
}

// A command that draws a PDF: the canvas needs the fonts of a GUI
// application, but no window.
int runDrawingCommand(int &argc, char **argv, const QString &dataDir, const QStringList &args)
{
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    g_previousHandler = qInstallMessageHandler(commandHandler);
    QGuiApplication app(argc, argv);
    nameApplication();
    platform::PdfCanvasMaker canvases;
    return app::runCommandLine(dataFolder(dataDir), args, canvases);
}

int runWindow(int &argc, char **argv, const QString &dataDir)
{
    if (desktopMissing()) {
        std::fputs(kNoDesktop, stderr);
        return 1;
    }
    g_previousHandler = qInstallMessageHandler(startupHandler);
    QApplication app(argc, argv);
    qInstallMessageHandler(g_previousHandler);
    for (const QString &held : std::as_const(g_heldMessages))
        std::fprintf(stderr, "%s\n", held.toLocal8Bit().constData());
    g_heldMessages.clear();

    nameApplication();
    return ui::runWindow(app, dataFolder(dataDir), QStringLiteral(HORALIS_VERSION));
}

} // namespace

extern "C" Q_DECL_EXPORT int horalis_window_main(int &argc, char **argv, const QString &dataDir,
                                                 const QStringList &args)
{
    if (args.isEmpty())
        return runWindow(argc, argv, dataDir);
    return runDrawingCommand(argc, argv, dataDir, args);
}

// the program resolves the entry by this type
static_assert(std::is_same_v<decltype(&horalis_window_main), HoralisWindowMain>);
