/*
 * Gives the user a private copy of the manual on each call and removes it again later.
 * keyHelpF1Execute copies the files into a new folder, enters the folder in a shared list and
 * opens the page. A timer or the destructor, whichever comes first, deletes the folder.
 */
#include "help.h"

#include "records/atomicwrite.h"

#include <QDir>
#include <QFile>

namespace mainwindow {

namespace {

void removeFolder(const QString &path)
{
    QDir(path).removeRecursively();
}

// Copies every file of `from` into `to`; the reason of the first failure, or
// an empty text.
QString copyManual(const QString &from, const QString &to)
{
    const QStringList names = QDir(from).entryList(QDir::Files, QDir::Name);
    // Checked before the first copy, so a manual without its page writes nothing.
    if (!names.contains(QLatin1String(Help::kPageName)))
        return QStringLiteral("Das Handbuch fehlt im Programm.");
    for (const QString &name : names) {
        QFile source(QDir(from).filePath(name));
        if (!source.open(QIODevice::ReadOnly))
            return QStringLiteral("Die Datei „") + name + QStringLiteral("“ des Handbuchs ist nicht lesbar.");
        const records::FileResult written = records::writeFileAtomically(QDir(to).filePath(name), source.readAll());
        if (!written)
            return written.reason();
    }
    return {};
}

} // namespace

Help::Help(platform::Platform &platform, const QString &manualFolder)
    : m_platform(platform), m_manualFolder(manualFolder), m_folders(std::make_shared<QStringList>())
{
}

Help::~Help()
{
    for (const QString &folder : std::as_const(*m_folders))
        removeFolder(folder);
}

void Help::keyHelpF1Execute()
{
    const QString folder = m_platform.makePrivateFolder();
    if (folder.isEmpty()) {
        platform::generalProblem(m_platform, QStringLiteral("Das Handbuch konnte nicht geschrieben werden:\rEs "
                                                            "ließ sich kein eigener Ordner dafür anlegen."));
        return;
    }
    const QString failure = copyManual(m_manualFolder, folder);
    if (!failure.isEmpty()) {
        // A copy that failed midway may have left some files behind.
        removeFolder(folder);
        platform::generalProblem(m_platform,
                                 QStringLiteral("Das Handbuch konnte nicht geschrieben werden.\r\r") + failure);
        return;
    }
    // From here on the destructor removes the folder if the timer has not fired.
    m_folders->append(folder);
    m_platform.openFile(QDir(folder).filePath(QLatin1String(kPageName)));

    // The timer holds only a weak pointer: once Help is gone, lock() gives null and the callback
    // ends without touching the folder.
    const std::weak_ptr<QStringList> folders = m_folders;
    m_platform.singleShot(kLifetime, [folders, folder] {
        const std::shared_ptr<QStringList> written = folders.lock();
        if (!written || !written->removeOne(folder))
            return;
        removeFolder(folder);
    });
}

} // namespace mainwindow
