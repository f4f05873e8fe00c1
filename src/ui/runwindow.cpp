#include "runwindow.h"

#include "mainwindow/tfprojekt.h"
#include "mainwindowview.h"
#include "platform/pdfcanvas.h"
#include "platform/qtplatform.h"

#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

// The resources live in the static ui library; the linker keeps them only
// when they are registered by hand.
static void registerResources()
{
    Q_INIT_RESOURCE(horalis);
}

namespace ui {

int runWindow(QApplication &app, const records::DataFolder &folder, const QString &version)
{
    registerResources();

    // German texts, also in Qt's own dialogs and calendars
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/horalis.png")));

    platform::QtPlatform platform;
    platform::PdfCanvasMaker canvases;
    mainwindow::tfprojekt logic(platform, folder, version, canvases);
    MainWindowView view(logic);
    platform.attachWindow(&view);
    // designed: centred on the screen, until a stored position is restored
    platform.centreWindow(MainWindowView::designedSize());
    view.start();
    return app.exec();
}

} // namespace ui
