// Horalis: the window, or one action of the command line.
//
//   horalis [--data DIR]                 opens the window
//   horalis [--data DIR] COMMAND …       runs COMMAND headless (see commandline.h)

#include "commandline.h"
#include "records/datafolder.h"
#include "ui/runwindow.h"

#include <cstdio>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>

int main(int argc, char *argv[])
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));

    QString dataDir;
    if (args.size() >= 1 && args.first() == QLatin1String("--data")) {
        if (args.size() < 2) {
            std::fputs("Nach --data fehlt der Datenordner.\n", stderr);
            return 2;
        }
        dataDir = args.at(1);
        args = args.mid(2);
    }

    if (!args.isEmpty() && args.first() == QLatin1String("invoice")) {
        // the PDF canvas needs the fonts of a GUI application, but no window
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
            qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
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

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Horalis"));
    QApplication::setApplicationVersion(QStringLiteral(HORALIS_VERSION));
    const records::DataFolder folder(dataDir.isEmpty() ? QCoreApplication::applicationDirPath() : dataDir);
    return ui::runwindow(app, folder, QStringLiteral(HORALIS_VERSION));
}
