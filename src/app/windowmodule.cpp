/*
 * Finds the window module, loads it at run time and hands control to the function it exports,
 * passing that function's exit status back.
 */
#include "windowmodule.h"

#include "windowentry.h"

#include <cstdio>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace app {

// A module beside the program wins over one in the module folder. The second path is returned
// unchecked, so it is also the one named when neither exists.
QString windowModulePath(const QString &programFolder)
{
    const QString name = QStringLiteral(HORALIS_WINDOW_MODULE_NAME);
    const QString beside = QDir(programFolder).filePath(name);
    if (QFileInfo::exists(beside))
        return beside;
    return QDir::cleanPath(
        QDir(programFolder).filePath(QStringLiteral(HORALIS_WINDOW_MODULE_DIR) + QLatin1Char('/') + name));
}

int runWindowModule(int &argc, char **argv, const QString &programFolder, const QString &dataDir,
                    const QStringList &args)
{
    const QString path = windowModulePath(programFolder);
    QLibrary module(path);
    // Stays null if either loading or resolving fails, so one test below covers both, and
    // errorString gives the reason.
    HoralisWindowMain entry = nullptr;
    if (module.load())
        entry = reinterpret_cast<HoralisWindowMain>(module.resolve(kWindowMainSymbol));
    if (!entry) {
        const QString message = QStringLiteral("Horalis ist unvollständig installiert: Das Fenstermodul\n") +
                                QDir::toNativeSeparators(path) + QStringLiteral("\nkann nicht geladen werden (") +
                                module.errorString() + QStringLiteral(").\n");
        std::fputs(message.toLocal8Bit().constData(), stderr);
        return 1;
    }
    // the module stays loaded until the program ends
    return entry(argc, argv, dataDir, args);
}

} // namespace app
