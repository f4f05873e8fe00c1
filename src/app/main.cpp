// Horalis: the window, or one action of the command line.
//
//   horalis [--data DIR]                 opens the window
//   horalis [--data DIR] COMMAND …       runs COMMAND headless (see commandline.h)
//
// The program itself needs Qt Core only. The window and the commands that
// draw a PDF run in the window module (windowentry.h), which is loaded only
// for them: a small command does not wait for the GUI libraries to load.

#include "commandarguments.h"
#include "commandline.h"
#include "datafolderchoice.h"
#include "headlesscanvasmaker.h"
#include "records/datafolder.h"
#include "windowmodule.h"

#include <cstdio>
#include <QCoreApplication>
#include <QStringList>

int main(int argc, char *argv[])
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));

    QString dataDir;
    if (args.size() >= 1 && args.first() == QLatin1String("--data")) {
        if (args.size() < 2) {
            const QByteArray message =
                QByteArray("Nach --data fehlt der Datenordner.\n") + app::usageHint(std::nullopt).toUtf8();
            std::fputs(message.constData(), stderr);
            return 2;
        }
        dataDir = args.at(1);
        args = args.mid(2);
    }
    // install: an installed program keeps its data in the user's folder
    const QString programFolder = app::programFolder(argc > 0 ? argv[0] : "");
    dataDir = app::dataFolderFor(dataDir, programFolder);

    if (args.isEmpty() || app::needsGuiApplication(args.first()))
        return app::runWindowModule(argc, argv, programFolder, dataDir, args);

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Horalis"));
    QCoreApplication::setApplicationVersion(QStringLiteral(HORALIS_VERSION));
    const records::DataFolder folder(dataDir.isEmpty() ? QCoreApplication::applicationDirPath() : dataDir);
    app::HeadlessCanvasMaker noCanvases;
    return app::runCommandLine(folder, args, noCanvases);
}
