/*
 * Fills a temporary data folder through write() and then, in open(), builds the logic over that
 * folder and the view over the logic, and waits for the window to become active.
 */
#include "windowfixture.h"

#include "records/datafolder.h"
#include "testfiles.h"

#include <QTest>

void WindowFixture::write(const QString &relative, const QString &text) const
{
    testfiles::writeProject(dir.filePath(relative), text);
}

bool WindowFixture::open()
{
    if (!dir.isValid())
        return false;
    logic = std::make_unique<mainwindow::tfprojekt>(platform, records::DataFolder(dir.path()), QStringLiteral("1.0"),
                                                    canvases);
    view = std::make_unique<ui::MainWindowView>(*logic);
    platform.visible = true;
    view->start();
    return QTest::qWaitForWindowActive(view.get());
}
