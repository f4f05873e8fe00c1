#pragma once

#include "app/commandline.h"
#include "platform/pdfcanvas.h"
#include "records/datafolder.h"

#include <memory>
#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

// A data folder of its own with a projects folder, and a run of the command
// line over it that catches what it prints and its exit status.
class CommandFixture
{
public:
    struct Result final
    {
        int status = -1;
        QString out;
        QString err;
    };

    // 11 March 2024, noon
    static QDateTime noon() { return QDateTime(QDate(2024, 3, 11), QTime(12, 0, 0)); }

protected:
    std::unique_ptr<QTemporaryDir> m_dir;

    records::DataFolder folder() const { return records::DataFolder(m_dir->path()); }
    QString projectPath(const QString &file) const { return folder().projectsFolder() + file; }

    // A fresh data folder; call from the test's init().
    void makeFolder()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        QVERIFY(QDir().mkpath(folder().projectsFolder()));
    }

    Result run(const QStringList &args, const QDateTime &now = noon()) const
    {
        Result result;
        QTextStream out(&result.out);
        QTextStream err(&result.err);
        platform::PdfCanvasMaker canvases;
        result.status = app::runCommandLine(folder(), args, app::Console{out, err, now}, canvases);
        out.flush();
        err.flush();
        return result;
    }
};
