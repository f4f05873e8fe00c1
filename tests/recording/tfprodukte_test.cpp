/*
 * Drives the products editor through its button handlers and checks the form, the key list and the
 * bytes of the configuration file. An Env writes a file into a temporary folder, FormShow loads it
 * into the editor's copy, and the tests then set form fields and call handlers in the order a user
 * would. Saving and deleting change the copy alone; btCloseClick writes it back, while FormClose
 * drops it. Messages collect in the scripted platform, so a test can tell a silent step from one
 * that complained.
 */
#include "recording/tfprodukte.h"
#include "records/datafolder.h"
#include "records/inifile.h"
#include "scriptedplatform.h"
#include "testfiles.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Expected from FormShow when the catalogue holds no product; deleting the last product must not
// bring it up.
const QString kEmpty = QStringLiteral("Keine Produkte gefunden!");
// Expected once for each product shown whose values cannot be read as five leading fields with
// proper flags, so the damaged catalogues below count it.
const QString kOldFormat = QStringLiteral("Altes Datenformat!\r\rAktion abbrechen und Konfiguration manuell "
                                          "bearbeiten.\r\rDetails im Handbuch→Konfiguration→Produkte.");

// A configuration file as the program writes it, in the 8-bit code page
// (no byte-order mark), with sections before and after the catalogue.
QByteArray catalogue(const QByteArray &products)
{
    // The byte F6 is ö in Windows-1252 and, followed by r, not valid UTF-8, so the file cannot be
    // taken for UTF-8. A C++ hex escape swallows every hex digit after it; this one ends because r
    // is none. The products bring their own line ends, and the extra CR LF is the empty line that
    // closes a section.
    return "[Aussehen]\r\nmode=2\r\n\r\n"
           "[Kategorien]\r\nZ=Zubeh\xf6r\r\n\r\n"
           "[Produkte]\r\n" +
           products +
           "\r\n"
           "[Window]\r\nTop=100\r\n\r\n";
}

// Five quoted values come first: category, price, amount, the append flag and the keep-time flag,
// with -1 for set. What follows is the description, one field for each line, quoted only where
// needed: Zwei stands bare, "Zeile zwei" has a blank. Gamma ends in a comma, which is an empty
// description.
const QByteArray kThree = "Alpha=\"S\",\"1,00\",\"1\",\"0\",\"0\",Eins\r\n"
                          "Beta=\"A\",\"2,00\",\"2\",\"-1\",\"0\",Zwei,\"Zeile zwei\"\r\n"
                          "Gamma=\"\",\"3,00\",\"3\",\"0\",\"-1\",\r\n";

// Decodes as UTF-8 so that names with umlauts, such as Käsebrot, match the editor's keys.
QStringList list(std::initializer_list<const char *> items)
{
    QStringList result;
    for (const char *item : items)
        result.append(QString::fromUtf8(item));
    return result;
}

// Gives each test, and each data row, a folder and an editor of its own, so no change carries
// over.
class Env final
{
public:
    // The editor is built in the initializer list, before the body writes the file, so it can see
    // the content only from a later call such as FormShow.
    explicit Env(const QByteArray &config = catalogue(kThree)) : editor(platform, records::DataFolder(dir.path()))
    {
        // A null array means no file at all; an empty array that is not null would create a file
        // of zero bytes, which is a different case.
        if (!config.isNull())
            testfiles::writeBytes(path(), config);
    }
    // The temporary folder goes with the Env that owns it, and QTemporaryDir cannot be copied
    // either.
    Env(const Env &) = delete;
    Env &operator=(const Env &) = delete;

    // Built by DataFolder, so the test reads and writes the file under the name the editor's own
    // folder object gives it.
    QString path() const { return records::DataFolder(dir.path()).configPath(); }
    QByteArray bytes() const { return testfiles::readBytes(path()); }
    forms::ProdukteForm &form() { return editor.form(); }

    // Members are built in this order and destroyed in reverse: the editor needs the folder's path
    // and the platform at construction, and the folder must outlive it.
    QTemporaryDir dir;
    ScriptedPlatform platform;
    recording::TfProdukte editor;
};

} // namespace

// The products editor: stepping through the catalogue, new, save, rename and
// delete in its copy of the configuration, and one write when it closes.
class TfProdukteTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void walk_newSaveRenameDeleteClose_writesCatalogueOnly()
    {
        Env env;
        forms::ProdukteForm &form = env.form();

        env.editor.FormShow();
        QCOMPARE(form.Counter.text, QStringLiteral("0"));
        QCOMPARE(form.edMenuName.text, QStringLiteral("Alpha"));
        QCOMPARE(form.edKategorie.text, QStringLiteral("S"));
        QCOMPARE(form.edPreis.text, QStringLiteral("1,00"));
        QCOMPARE(form.edAnzahl.text, QStringLiteral("1"));
        QCOMPARE(form.edBeschreibung.text, QStringLiteral("Eins"));

        // step down and rename: the old key goes, the new one is appended
        env.editor.btrunterClick();
        QCOMPARE(form.edMenuName.text, QStringLiteral("Beta"));
        // Beta's fourth value is -1, which ticks the append box; its two description fields are
        // joined with a line break.
        QVERIFY(form.cbAppend.checked);
        QCOMPARE(form.edBeschreibung.text, QStringLiteral("Zwei\nZeile zwei"));
        form.edMenuName.text = QStringLiteral("Käsebrot");
        form.edPreis.text = QStringLiteral("2,50");
        env.editor.btSpeichernClick();
        // Beta sat at index 1. Its line is removed, Gamma moves up into that place and Käsebrot
        // goes to the end, while the counter keeps its 1.
        QCOMPARE(env.editor.keys(), list({"Alpha", "Gamma", "Käsebrot"}));
        QCOMPARE(form.Counter.text, QStringLiteral("1"));

        // a new product with quotes and an empty line in its text
        env.editor.btNeuClick();
        // A new product starts from blank fields, amount 1 and both flags off, whatever was shown
        // before.
        QCOMPARE(form.edMenuName.text, QString());
        QCOMPARE(form.edAnzahl.text, QStringLiteral("1"));
        QVERIFY(!form.cbAppend.checked && !form.cbKeepTime.checked);
        form.edMenuName.text = QStringLiteral("Delta");
        form.edKategorie.text = QStringLiteral("D");
        form.edPreis.text = QStringLiteral("4");
        form.cbKeepTime.checked = true;
        // Covers three ways a line is encoded: quotes are doubled inside a quoted field, the empty
        // line becomes nothing between two commas, and Letzte stays bare.
        form.edBeschreibung.text = QStringLiteral("Mit \"Zitat\"\n\nLetzte");
        env.editor.btSpeichernClick();

        // delete the first: nothing above it, so the new first one shows
        env.editor.setCounter(QStringLiteral("0"));
        // With the counter at 0 the delete takes Alpha; Gamma slides to index 0, so the counter
        // stays and only the fields change.
        env.editor.btLoeschenClick();
        QCOMPARE(form.edMenuName.text, QStringLiteral("Gamma"));
        QCOMPARE(form.Counter.text, QStringLiteral("0"));

        // nothing is written before the editor closes with OK
        QCOMPARE(env.bytes(), catalogue(kThree));
        QVERIFY(env.editor.btCloseClick());
        QVERIFY(env.editor.accepted());
        // Käsebrot kept Beta's category, amount, flags and description, since only name and price
        // were typed over. The ä is the single byte E4: the file stays in its code page, and the
        // sections around the catalogue are unchanged.
        QCOMPARE(env.bytes(), catalogue("Gamma=\"\",\"3,00\",\"3\",\"0\",\"-1\",\r\n"
                                        "K\xe4sebrot=\"A\",\"2,50\",\"2\",\"-1\",\"0\",Zwei,\"Zeile zwei\"\r\n"
                                        "Delta=\"D\",\"4\",\"1\",\"0\",\"-1\",\"Mit \"\"Zitat\"\"\",,Letzte\r\n"));
        QVERIFY(env.platform.messages.isEmpty());
    }

    void close_withoutUpdate_leavesFileAsItWas()
    {
        Env env;
        env.editor.FormShow();
        env.form().edPreis.text = QStringLiteral("9,99");
        // Both a save and a delete are pending when the window closes, so the test covers each
        // kind of change being dropped.
        env.editor.btSpeichernClick();
        env.editor.btLoeschenClick();
        env.editor.FormClose();
        QVERIFY(!env.editor.accepted());
        QCOMPARE(env.bytes(), catalogue(kThree));
    }

    void step_beyondEitherEnd_disablesWithoutMoving()
    {
        Env env;
        forms::ProdukteForm &form = env.form();
        env.editor.FormShow();
        env.editor.bthochClick();
        QVERIFY(!form.bthoch.enabled);
        QCOMPARE(form.Counter.text, QStringLiteral("0"));
        env.editor.btrunterClick();
        env.editor.btrunterClick();
        QCOMPARE(form.edMenuName.text, QStringLiteral("Gamma"));
        // Reaching index 2, the last of three, disables nothing, and the up button disabled
        // earlier is enabled again. Only the next step, which has nowhere to go, switches the down
        // button off.
        QVERIFY(form.btrunter.enabled && form.bthoch.enabled);
        env.editor.btrunterClick();
        QVERIFY(!form.btrunter.enabled);
        QCOMPARE(form.Counter.text, QStringLiteral("2"));
        QCOMPARE(form.edMenuName.text, QStringLiteral("Gamma"));
    }

    void empty_catalogue_firstProductSavedDirectly_data()
    {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QByteArray>("written");
        // A file created from nothing starts with the UTF-8 mark, while the existing one in the
        // next row keeps going without.
        QTest::newRow("no configuration file") << QByteArray()
                                               << QByteArray("\xef\xbb\xbf[Produkte]\r\nEins=\"\",\"\","
                                                             "\"1\",\"0\",\"0\",\r\n\r\n");
        QTest::newRow("no catalogue section") << QByteArray("[Aussehen]\r\nmode=1\r\n\r\n")
                                              << QByteArray("[Aussehen]\r\nmode=1\r\n\r\n[Produkte]\r\nEins=\"\",\"\","
                                                            "\"1\",\"0\",\"0\",\r\n\r\n");
    }
    void empty_catalogue_firstProductSavedDirectly()
    {
        QFETCH(QByteArray, config);
        QFETCH(QByteArray, written);
        Env env(config);
        env.editor.FormShow();
        QCOMPARE(env.platform.messageTexts(), QStringList{kEmpty});
        QCOMPARE(env.form().Counter.text, QStringLiteral("-1"));
        // The name is typed without btNeuClick, so the save must cope with the counter at -1 and
        // take amount 1 and both flags from the form as it stands.
        env.form().edMenuName.text = QStringLiteral("Eins");
        env.editor.btSpeichernClick();
        QVERIFY(env.editor.btCloseClick());
        QCOMPARE(env.bytes(), written);
    }

    void delete_lastProduct_emptiesFields()
    {
        Env env(catalogue("Alpha=\"S\",\"1,00\",\"1\",\"0\",\"0\",Eins\r\n"));
        env.editor.FormShow();
        env.editor.btLoeschenClick();
        QVERIFY(env.editor.keys().isEmpty());
        QCOMPARE(env.form().edMenuName.text, QString());
        // The form ends up as after btNeuClick, and no loaded name is left over for a later save
        // to treat as a rename.
        QCOMPARE(env.form().edAnzahl.text, QStringLiteral("1"));
        QVERIFY(env.editor.loadedName().isEmpty());
        QVERIFY(env.platform.messages.isEmpty());
    }

    void save_nameTheFileCannotHold_refused_data()
    {
        QTest::addColumn<QString>("name");
        // Written as a key, this would be split at its first equals sign and come back as a.
        // Likewise ;alt would be read as a comment, and the leading blank of " Alpha" would be
        // trimmed away.
        QTest::newRow("equals sign") << QStringLiteral("a=b");
        QTest::newRow("section header") << QStringLiteral("[Window]");
        QTest::newRow("comment") << QStringLiteral(";alt");
        QTest::newRow("leading blank") << QStringLiteral(" Alpha");
        QTest::newRow("tab inside") << QStringLiteral("a\tb");
    }
    void save_nameTheFileCannotHold_refused()
    {
        QFETCH(QString, name);
        Env env;
        env.editor.FormShow();
        // Comparing the whole text of the copy also catches a refusal that had already removed the
        // old key.
        const QString before = env.editor.copyText();
        env.form().edMenuName.text = name;
        env.editor.btSpeichernClick();
        QCOMPARE(env.editor.copyText(), before);
        QCOMPARE(env.platform.messages.size(), 1);
        QCOMPARE(env.platform.lastMessage()->caption, QStringLiteral("Generelles Problem"));
    }

    // Lines damaged by hand are shown as far as they can be read; stepping
    // over them and saving another product keeps every one of them.
    void damaged_catalogue_showsAllKeepsOthers_data()
    {
        QTest::addColumn<QByteArray>("products");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("oldFormat");
        // Kurz has two fields, Leer none and Nur Name not even an equals sign: three complaints,
        // and only Gut passes.
        QTest::newRow("too few fields, no value, no equals sign")
            << QByteArray("Kurz=\"S\",\"1,00\"\r\nLeer=\r\nNur Name\r\nGut=\"S\",\"1\",\"1\",\"0\",\"0\",Text\r\n")
            << list({"Kurz", "Leer", "Nur Name", "Gut"}) << 3;
        QTest::newRow("old flag values")
            << QByteArray("Alt=S,1,1,Text eins,Text zwei\r\nGut=\"S\",\"1\",\"1\",\"0\",\"0\",Text\r\n")
            << list({"Alt", "Gut"}) << 1;
        QTest::newRow("odd names")
            << QByteArray("Ein \"Name\"=\"S\",\"1\",\"1\",\"0\",\"0\",x\r\n=\"A\",\"1\",\"1\",\"0\",\"0\",leer\r\n"
                          "gut=\"S\",\"1\",\"1\",\"0\",\"0\",klein\r\nGut=\"S\",\"1\",\"1\",\"0\",\"0\",Text\r\n")
            << list({"Ein \"Name\"", "", "gut", "Gut"}) << 0;
        // The quote left open spoils its own line alone; Gut on the next line is still read whole.
        QTest::newRow("unterminated quote")
            << QByteArray("Offen=\"S\",\"1\",\"1\",\"0\",\"0,x\r\nGut=\"S\",\"1\",\"1\",\"0\",\"0\",Text\r\n")
            << list({"Offen", "Gut"}) << 1;
    }
    void damaged_catalogue_showsAllKeepsOthers()
    {
        QFETCH(QByteArray, products);
        QFETCH(QStringList, names);
        QFETCH(int, oldFormat);
        Env env(catalogue(products));
        forms::ProdukteForm &form = env.form();

        env.editor.FormShow();
        // FormShow already shows the first name, so n names take n - 1 steps and the loop never
        // runs past the end.
        QStringList shown{form.edMenuName.text};
        for (int i = 1; i < names.size(); ++i) {
            env.editor.btrunterClick();
            shown.append(form.edMenuName.text);
        }
        QCOMPARE(shown, names);
        QCOMPARE(env.platform.messageTexts().count(kOldFormat), oldFormat);

        // a new product saved beside them leaves them all in place
        env.editor.btNeuClick();
        form.edMenuName.text = QStringLiteral("Neu");
        env.editor.btSpeichernClick();
        QVERIFY(env.editor.btCloseClick());
        const records::IniFile written = records::IniFile::openConfig(env.path());
        QCOMPARE(written.readSection(QStringLiteral("Produkte")), names + list({"Neu"}));
        const records::IniFile before =
            records::IniFile::fromText(QString::fromLatin1(catalogue(products)), records::TextEncoding::Windows1252);
        // Compares parsed lines instead of bytes and cuts off the new product, which stands last.
        QCOMPARE(written.readSectionValues(QStringLiteral("Produkte")).mid(0, names.size()),
                 before.readSectionValues(QStringLiteral("Produkte")));
    }
};

// The forms are plain data, so an application object without a GUI is enough. The moc output is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TfProdukteTest)
#include "tfprodukte_test.moc"
