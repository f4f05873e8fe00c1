/*
 * Manages a single value under the current user's Run key, which Windows reads at logon. Each
 * operation opens the key afresh through QSettings, so nothing is cached between calls. Success is
 * judged by the settings' status after the access.
 */
#include "registryautostart.h"

#ifdef Q_OS_WIN

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

namespace platform {

namespace {

const QString kRunKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run");
const QString kValueName = QStringLiteral("Horalis");

QString quoted(const QString &word)
{
    return QLatin1Char('"') + word + QLatin1Char('"');
}

} // namespace

QString RegistryAutostart::programFile()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
}

AutostartState RegistryAutostart::state()
{
    const QSettings run(kRunKey, QSettings::NativeFormat);
    if (run.status() != QSettings::NoError)
        return AutostartState::AccessFailed;
    return run.contains(kValueName) ? AutostartState::Present : AutostartState::Missing;
}

AutostartResult RegistryAutostart::set(const QStringList &arguments)
{
    // the plain path without arguments; with them every word is quoted
    QString data = programFile();
    // An argument C:/a b ends up as "C:\a b", so its space does not split it; separators are
    // converted in every argument.
    if (!arguments.isEmpty()) {
        data = quoted(data);
        for (const QString &argument : arguments)
            data += QLatin1Char(' ') + quoted(QDir::toNativeSeparators(argument));
    }
    QSettings run(kRunKey, QSettings::NativeFormat);
    run.setValue(kValueName, data);
    // setValue() only queues the change; sync() writes it out, so that status() can tell of a
    // failure.
    run.sync();
    return run.status() == QSettings::NoError ? AutostartResult::Ok : AutostartResult::AccessFailed;
}

AutostartResult RegistryAutostart::remove()
{
    QSettings run(kRunKey, QSettings::NativeFormat);
    run.remove(kValueName);
    run.sync();
    // Removing a value that was not there counts as success, one still present as failure.
    return run.status() == QSettings::NoError && !run.contains(kValueName) ? AutostartResult::Ok
                                                                           : AutostartResult::AccessFailed;
}

} // namespace platform

#endif
