/*
 * Carries the outcome of a file action and words it for the user. A failure keeps its step and
 * error number, and the sentence is only put together when reason() asks for it. The wording goes
 * from general to particular: reasons that hold for every saving step come first, then those of
 * the single step, and last a plain sentence with the system's number.
 */
#include "fileresult.h"

#include <cerrno>

namespace records {

FileResult FileResult::failure(FileStep step, int error)
{
    FileResult result;
    // The flag alone decides about failure, since an error of 0 is a valid failure too.
    result.m_failed = true;
    result.m_step = step;
    result.m_error = error;
    return result;
}

QString FileResult::reason() const
{
    return m_failed ? fileFailureReason(m_step, m_error) : QString();
}

namespace {

// Reasons that hold whatever step met them.
QString commonReason(int error)
{
    switch (error) {
    case ENOSPC:
#ifdef EDQUOT
    // A used-up quota reads as a full disk; not every system defines this number.
    case EDQUOT:
#endif
        return QStringLiteral("Der Datenträger ist voll.");
    case EFBIG:
        return QStringLiteral("Die Datei ist zu groß für den Datenträger.");
    case EROFS:
        return QStringLiteral("Der Datenträger ist schreibgeschützt.");
    case EIO:
        return QStringLiteral("Der Datenträger meldet einen Ein-/Ausgabefehler.");
    case ENAMETOOLONG:
        return QStringLiteral("Der Dateiname ist zu lang.");
    case EISDIR:
        return QStringLiteral("Unter diesem Namen liegt ein Ordner.");
    case ENOTDIR:
        return QStringLiteral("Ein Teil des Pfads ist kein Ordner.");
    case ELOOP:
        return QStringLiteral("Der Pfad enthält eine Schleife von Verknüpfungen.");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("Die Datei ist von einem anderen Programm belegt.");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Es sind zu viele Dateien geöffnet.");
    case ENOMEM:
        return QStringLiteral("Es ist nicht genug Arbeitsspeicher frei.");
    default:
        // Empty tells the caller to find its own wording, so no case above may return an empty
        // text.
        return QString();
    }
}

QString withCode(const QString &sentence, int error)
{
    // With 0 there is no number to show; 22 would append " (Systemfehler 22)".
    if (error == 0)
        return sentence;
    return sentence + QStringLiteral(" (Systemfehler %1)").arg(error);
}

} // namespace

QString fileFailureReason(FileStep step, int error)
{
    if (step == FileStep::Name)
        return QStringLiteral("Kein gültiger Dateiname.");
    // Reading is settled before the common reasons, because its text must open with the sentence
    // that the file can't be read. EIO, for example, gives that sentence followed by the one about
    // the input/output error.
    if (step == FileStep::Read) {
        const QString cannot = QStringLiteral("Die Datei kann nicht gelesen werden.");
        switch (error) {
        case EACCES:
        case EPERM:
            return cannot + QStringLiteral(" Es fehlt die Leseberechtigung.");
        case EINVAL:
            return cannot + QStringLiteral(" Unter diesem Namen liegt keine gewöhnliche Datei.");
        default:
            break;
        }
        const QString common = commonReason(error);
        return common.isEmpty() ? withCode(cannot, error) : cannot + QLatin1Char(' ') + common;
    }

    // From here on a common reason outranks the step: ENOSPC gives the same sentence from Write,
    // Sync or Close.
    const QString common = commonReason(error);
    if (!common.isEmpty())
        return common;
    switch (step) {
    case FileStep::Check:
        return QStringLiteral("Die Datei ist schreibgeschützt.");
    case FileStep::Create:
        if (error == EACCES || error == EPERM)
            return QStringLiteral("Im Ordner der Datei darf nicht geschrieben werden.");
        if (error == ENOENT)
            return QStringLiteral("Der Ordner der Datei existiert nicht.");
        return withCode(QStringLiteral("Die Datei kann nicht angelegt werden."), error);
    case FileStep::Write:
        // A write that stopped short brings no error number, so the full disk is offered only as a
        // likely cause.
        if (error == 0)
            return QStringLiteral("Die Datei konnte nicht vollständig geschrieben werden; "
                                  "vermutlich ist der Datenträger voll.");
        return withCode(QStringLiteral("Die Datei konnte nicht geschrieben werden."), error);
    case FileStep::Sync:
        return withCode(QStringLiteral("Der Datenträger hat das Speichern nicht bestätigt."), error);
    case FileStep::Close:
        return withCode(QStringLiteral("Die Datei konnte nicht abgeschlossen werden."), error);
    case FileStep::Rename:
        // On Windows a refused replacement arrives here, as lastError turns ERROR_ACCESS_DENIED
        // into EACCES; a sharing violation becomes EBUSY and was answered above.
        if (error == EACCES || error == EPERM)
            return QStringLiteral("Die Datei ist schreibgeschützt.");
        return withCode(QStringLiteral("Die Datei konnte nicht ersetzt werden."), error);
    // Both have returned above. Naming them instead of using a default lets the compiler warn when
    // a new step has no case.
    case FileStep::Name:
    case FileStep::Read:
        break;
    }
    return withCode(QStringLiteral("Die Datei konnte nicht gespeichert werden."), error);
}

} // namespace records
