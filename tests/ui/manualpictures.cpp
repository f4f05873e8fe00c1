// Makes the pictures of the manual: the real main window over a small demo
// data folder, shown offscreen, each tab saved as a PNG into the folder
// given as the first argument. Run by scripts/manual-pictures.sh.

#include "mainwindow/tfprojekt.h"
#include "recordingcanvases.h"
#include "records/datafolder.h"
#include "scriptedplatform.h"
#include "testfiles.h"
#include "ui/mainwindowview.h"

#include <cstdio>
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A freelancer's folder: three projects, one of them recording right now.
void writeDemo(const QString &root)
{
    // mkpath also creates missing parent folders and accepts a folder that is already there.
    QDir().mkpath(root + QStringLiteral("/Projekte"));
    QDir().mkpath(root + QStringLiteral("/Ausgabe"));
    // The letters under [Kategorien] are the ones the entries below carry as the first field after
    // their period, so a new letter in an entry needs a line here as well.
    testfiles::writeProject(root + QStringLiteral("/hrconfig.ini"),
                            QStringLiteral("[Aussehen]\nmode=1\n\n[Allgemein]\ninhaber=Anna Beispiel · "
                                           "Webentwicklung · Lindenstraße 4 · 12345 Musterstadt\n\n"
                                           "[Kategorien]\nA=Allgemeines\nB=Beratung\nD=Dienstleistung\n"
                                           "S=Software\n"));
    // Each [Erfasst] line reads start=end and then its fields, and a field holding a decimal comma
    // is quoted because the comma separates fields. The purchase of 3 December starts and ends at
    // the same second, so it has a cost of 49,90 but no duration. The last line has no end, and
    // its start equals Active under [Status]: this is the running recording, and the two stamps
    // must be changed together.
    testfiles::writeProject(
        root + QStringLiteral("/Projekte/Webshop_Müller.ini"),
        QStringLiteral("[Projektdaten]\nProjektname=Webshop Müller\nAnschrift=\"Müller Feinkost GmbH\",\"Herr Jan "
                       "Müller\",\"Marktplatz 3\",\"54321 Beispielstadt\"\nEMail=jan.mueller@feinkost.example\n"
                       "Telefon=0123 456789\nAnrede=Sehr geehrter Herr Müller,\nAuftrag=WS-2026-07\n"
                       "Satz=85,00\nTeiler=2\nBudget=6.000,00\nKommentar=\"Neuer Webshop mit "
                       "Warenwirtschaft-Anbindung.\",\"Abrechnung monatlich.\"\n\n"
                       "[Status]\nlast=1\nActive=20261215091000\n\n"
                       "[Erfasst]\n"
                       "20261201090000=20261201123000,B,0,,,\"Anforderungen mit Herrn Müller besprochen\"\n"
                       "20261202083000=20261202161500,S,0,,,\"Produktkatalog importiert\",\"Bilder skaliert\"\n"
                       "20261203100000=20261203100000,D,0,\"49,90\",1,\"Lizenz Bildbearbeitung\"\n"
                       "20261208133000=20261208173000,S,0,,,\"Warenkorb und Kasse\"\n"
                       "20261210090000=20261210094500,A,-1,,,\"Telefonat zur Rechnungsstellung\"\n"
                       "20261215091000=,S,0,,,\"Zahlungsarten einbinden\"\n\n"));
    // A project with Fest=1 and a single entry of three hours, 14:00 to 17:00, as a contrast to
    // the first one.
    testfiles::writeProject(root + QStringLiteral("/Projekte/Praxis_Schmidt.ini"),
                            QStringLiteral("[Projektdaten]\nProjektname=Praxis Schmidt\nSatz=1.200,00\n"
                                           "Budget=70,00\nFest=1\nTeiler=1\n\n[Erfasst]\n"
                                           "20261204140000=20261204170000,D,0,,,\"Terminbuchung eingerichtet\"\n\n"));
    // There is no [Erfasst] section, so this project has no entries at all.
    testfiles::writeProject(root + QStringLiteral("/Projekte/Verein_Sonnenschein.ini"),
                            QStringLiteral("[Projektdaten]\nProjektname=Verein Sonnenschein\nSatz=60,00\n\n"));
}

} // namespace

int main(int argc, char *argv[])
{
    // Must come before the QApplication is constructed, because its constructor picks the platform
    // plugin. It replaces whatever the environment had set, so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Checked only after QApplication has taken Qt's own options out of argc and argv, so argv[1]
    // is the folder even if such options were passed. Wrong usage returns 2, later failures return
    // 1.
    if (argc < 2) {
        std::fputs("usage: manualpictures OUTPUT-FOLDER\n", stderr);
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(output);
    // Style and font are fixed before a widget exists, so the pictures do not follow the desktop
    // settings of the machine that makes them.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(9);
    QApplication::setFont(font);

    // Declared first and therefore destroyed last: the folder is removed only after the view, the
    // logic, the canvases and the platform are gone.
    QTemporaryDir demo;
    writeDemo(demo.path());
    ScriptedPlatform platform;
    // A fixed clock of 10:45 on 15 December 2026, 95 minutes after the open entry began at 09:10.
    // Moving the demo dates means moving this time too.
    platform.setNow(QStringLiteral("20261215104500"));
    RecordingCanvases canvases;
    mainwindow::tfprojekt logic(platform, records::DataFolder(demo.path()), QStringLiteral(HORALIS_VERSION), canvases);
    ui::MainWindowView view(logic);
    platform.visible = true;
    view.resize(ui::MainWindowView::designedSize());
    view.start();
    if (!QTest::qWaitForWindowExposed(&view))
        return 1;

    auto *tabs = view.findChild<QTabWidget *>(QStringLiteral("pcProjekt"));
    // Paired with the tabs by index, so the order must follow the tab order of pcProjekt. The loop
    // stops at the shorter of the two, and a seventh tab would get no picture.
    const QStringList names{QStringLiteral("projektdaten"), QStringLiteral("erfassung"),     QStringLiteral("status"),
                            QStringLiteral("berichte"),     QStringLiteral("konfiguration"), QStringLiteral("auto")};
    for (int i = 0; i < tabs->count() && i < names.size(); ++i) {
        tabs->setCurrentIndex(i);
        // Runs the event loop for 50 ms so that the page change and its layout are processed
        // before the grab.
        QTest::qWait(50);
        const QString path = output + QStringLiteral("/") + names.at(i) + QStringLiteral(".png");
        // The .png suffix selects the format. The first picture that cannot be saved ends the run
        // with 1, which also covers an output folder that could not be created.
        if (!view.grab().save(path)) {
            std::fprintf(stderr, "manualpictures: %s not written\n", qPrintable(path));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
    }
    return 0;
}
