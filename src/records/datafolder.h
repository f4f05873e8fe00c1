#pragma once

#include <QString>

namespace records {

// The folder that holds the program's data: the configuration file
// "hrconfig.ini", the project files in "Projekte" and the documents in
// "Ausgabe". It is the program's own folder unless --data names another.
class DataFolder final
{
public:
    explicit DataFolder(const QString &root = QString());

    // Absolute paths; folders end with a "/".
    QString root() const { return m_root; }
    QString projectsFolder() const { return m_root + QLatin1String("Projekte/"); }
    QString outputFolder() const { return m_root + QLatin1String("Ausgabe/"); }
    QString configPath() const { return m_root + QLatin1String("hrconfig.ini"); }

private:
    QString m_root;
};

} // namespace records
