// A project file is parsed from its bytes line by line; it must read exactly
// as the whole decoded text does. Deleting keys and the look at some
// sections only.

#include "records/inifile.h"
#include "records/projectreadcache.h"
#include "records/textcodec.h"
#include "testfiles.h"

#include <QTemporaryDir>
#include <QTest>

using namespace records;

namespace {

// What a reader sees of the file: every section with its lines, in order.
QString contents(const IniFile &file)
{
    // Both sides of a comparison go through this one function, so a difference in the result comes
    // from the files' lines, their order or their section names. Sections are looked up again by
    // name, so it shows what a caller gets, not the raw layout; toText() is compared separately
    // for that.
    QString text;
    for (const QString &section : file.sections())
        text += QLatin1Char('[') + section + QStringLiteral("]\n") +
                file.readSectionValues(section).join(QLatin1Char('\n')) + QLatin1Char('\n');
    return text;
}

} // namespace

// Qt Test runs the private slots as tests; a slot ending in _data fills the rows for the slot of
// the same name. The tests share no members, and those that need a file make their own temporary
// directory, so their order does not matter.
class IniFileBytesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsAsTheDecodedText_data()
    {
        // A hex escape in a literal swallows all hex digits that follow it. A new row whose byte
        // is followed by 0-9 or a-f needs the literal split there, or the bytes change.
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("crlf with blanks and comments")
            << QByteArray("\xEF\xBB\xBFvorher=1\r\n[ Erfasst ]\r\n; Notiz\r\n  a = 1 \r\n\r\nb\r\n[x\r\nc==2\r\n");
        // The endings here are CR, LF, CR, CR, CRLF, and none after c=3. LF followed by CR is not
        // one ending, so an empty line lies between a=1 and b=2.
        QTest::newRow("lone cr and lf") << QByteArray("[S]\ra=1\n\rb=2\r\r\nc=3");
        // 0xC3 0xBC is ü in UTF-8, while 0xF6 followed by a plain letter is not valid UTF-8. One
        // file thus holds lines of both encodings, and the choice made for one line must not spoil
        // the other.
        QTest::newRow("a latin-1 line among utf-8 lines")
            << QByteArray("\xEF\xBB\xBF[Projektdaten]\r\nName=M\xC3\xBCller\r\nOrt=K\xF6ln \x80\r\n");
        // 0xE2 0x82 are the first two bytes of the three that make the euro sign, which stands
        // whole in the next line. The decoder must not take the CR after the cut sequence as its
        // third byte.
        QTest::newRow("a broken sequence at a line end") << QByteArray("[S]\r\nk=\xE2\x82\r\nl=\xE2\x82\xAC\r\n");
        QTest::newRow("second mark in a valid file") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF[S]\r\nk=v\r\n");
        // Same start as the row before, but 0xFF cannot occur in UTF-8, so the file as a whole is
        // not valid. The marks must still come out as they do from decodeText.
        QTest::newRow("second mark in a broken file") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF[S]\r\nk=\xFF\r\n");
        QTest::newRow("marks inside lines") << QByteArray("[S]\r\n \xEF\xBB\xBFk=\xEF\xBB\xBF\xEF\xBB\xBFv\r\n"
                                                          "\xEF\xBB\xBFl=1\r\n");
        // The 0xFF stands in a later line than the first marks, so what makes the file invalid is
        // not yet known when those lines are met.
        QTest::newRow("marks at line starts in a broken file")
            << QByteArray("[S]\r\n\xEF\xBB\xBFk=1\r\n \xEF\xBB\xBFl=2\r\nm=\xFF\r\n\xEF\xBB\xBF[T]\r\n");
        QTest::newRow("sections again in other case")
            << QByteArray("[Status]\r\naktiv=1\r\n[status]\r\nAktiv=2\r\nletzter=1\r\n[STATUS]\r\n");
        // 0xC2 0xA0 is the no-break space in UTF-8. Together with the tab and the control
        // characters it fixes what is trimmed around keys and values.
        QTest::newRow("controls and no-break spaces") << QByteArray("[S]\r\n\t\x01k\x02 =\xC2\xA0v\xC2\xA0\x1F\r\n");
        QTest::newRow("empty header and bracket lines") << QByteArray("[]\r\n[\r\n]\r\nk=v\r\n[ ]\r\nx=y");
        QTest::newRow("keys twice, without value, with = in the value")
            << QByteArray("[S]\r\nk=1\r\nK = 2\r\nnur\r\nu==x=\r\n=leer\r\n[s]\r\nk=3\r\n");
        // 0xF6 is ö in Windows-1252 and 0xC3 0x96 is Ö in UTF-8, so the first two keys differ in
        // bytes and length yet are the same name once decoded and folded. Comparing raw bytes
        // would miss that.
        QTest::newRow("latin-1 keys beside utf-8 keys")
            << QByteArray("[S]\r\nK\xF6ln=\x80\r\nK\xC3\x96LN=2\r\nz\xE4hl = \xE4\r\n");
    }

    // The same bytes take two ways: openProject reads them from the file, and decodeText followed
    // by fromText gives the reference.
    void readsAsTheDecodedText()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.ini"));
        testfiles::writeBytes(path, bytes);
        const IniFile read = IniFile::openProject(path);
        // The reference is built from the bytes in memory, so the later write to the path cannot
        // affect it.
        const IniFile decoded = IniFile::fromText(decodeText(bytes, TextEncoding::Utf8Bom).text, TextEncoding::Utf8Bom);
        QCOMPARE(contents(read), contents(decoded));
        QCOMPARE(read.toText(), decoded.toText());
        // and the bytes it writes are those of the text
        QVERIFY(read.updateFile());
        // Nothing was changed before updateFile(), so this also covers lines written out just as
        // they were read.
        QCOMPARE(testfiles::readBytes(path), encodeForWrite(decoded.toText(), TextEncoding::Utf8Bom));
    }

    // A large file goes out in pieces: runs of lines as read, broken where
    // a line was deleted, changed or stood otherwise than it is written.
    void writesALargeChangedFileAsItsText()
    {
        // The keys are plain integers counted up from 20240101000000 to 20240101009999; not all of
        // them are real times. The LL suffix is there because the number does not fit 32 bits.
        QByteArray bytes("\xEF\xBB\xBF[Erfasst]\r\n");
        for (int i = 0; i < 10000; ++i) {
            // i = 500, 1500 and so on up to 9500 end in a blank and a bare LF, which makes ten
            // lines that stand otherwise than they are written. i = 7, 1507 and so on get a second
            // equals sign inside the value.
            bytes += QByteArray::number(20240101000000LL + i) + "=Text " + QByteArray::number(i) +
                     (i % 1000 == 500 ? " \n" : i % 1500 == 7 ? " = x\r\n" : "\r\n");
        }
        // The last section has a bare LF after its header and no line end at all after its key.
        bytes += "[Status]\nAktiv=1";
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.ini"));
        testfiles::writeBytes(path, bytes);
        IniFile file = IniFile::openProject(path);
        // This is the line of i = 3000 and the next one changes that of i = 4000, both in the
        // middle of long runs. The key 20251231000000 lies beyond the generated range, so it is a
        // new line.
        file.deleteKey(QStringLiteral("Erfasst"), QStringLiteral("20240101003000"));
        file.writeString(QStringLiteral("Erfasst"), QStringLiteral("20240101004000"), QStringLiteral("geändert"));
        file.writeString(QStringLiteral("Erfasst"), QStringLiteral("20251231000000"), QStringLiteral("neu"));
        // Aktiv is the sole key of Status, so the section is left empty but is still part of the
        // text.
        file.deleteKey(QStringLiteral("Status"), QStringLiteral("Aktiv"));
        QVERIFY(file.updateFile());
        // The expected bytes come from the same object's toText(), so this ties the piecewise
        // writer to the text form; it does not check the edits themselves.
        QCOMPARE(testfiles::readBytes(path), encodeForWrite(file.toText(), TextEncoding::Utf8Bom));
        // Guards the size the test depends on: a line with a four-digit i has 14 + 1 + 9 + 2 = 26
        // bytes, about 259,000 for the whole input. Fewer or shorter lines could miss the writing
        // in pieces.
        QVERIFY(testfiles::readBytes(path).size() > 200000);
    }

    // A copy (as a read cache keeps one) stays as it was when the other is
    // changed, also for a section large enough to be copied in one go.
    void aChangedCopyLeavesTheOtherAsItWas()
    {
        QByteArray bytes("[Erfasst]\r\n");
        for (int i = 0; i < 40000; ++i)
            bytes += "k" + QByteArray::number(i) + "=" + QByteArray::number(i) + "\r\n";
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.ini"));
        testfiles::writeBytes(path, bytes);
        const IniFile kept = IniFile::openProject(path);
        // The copy must be taken before the changes, and kept must not be touched afterwards; the
        // checks below then show whether the two still share something that can be altered.
        IniFile changed = kept;
        changed.deleteKey(QStringLiteral("Erfasst"), QStringLiteral("k7"));
        changed.writeString(QStringLiteral("Erfasst"), QStringLiteral("k8"), QStringLiteral("acht"));
        changed.writeString(QStringLiteral("Erfasst"), QStringLiteral("neu"), QStringLiteral("1"));
        QCOMPARE(kept.readSection(QStringLiteral("Erfasst")).size(), 40000);
        QCOMPARE(kept.readString(QStringLiteral("Erfasst"), QStringLiteral("k7"), QString()), QStringLiteral("7"));
        QCOMPARE(kept.readString(QStringLiteral("Erfasst"), QStringLiteral("k8"), QString()), QStringLiteral("8"));
        QVERIFY(!kept.valueExists(QStringLiteral("Erfasst"), QStringLiteral("neu")));
        // One key deleted and one added gives 40000 again, so the count alone proves nothing; the
        // checks of k7 and k8 must stay beside it.
        QCOMPARE(changed.readSection(QStringLiteral("Erfasst")).size(), 40000);
        QVERIFY(!changed.valueExists(QStringLiteral("Erfasst"), QStringLiteral("k7")));
        QCOMPARE(changed.readString(QStringLiteral("Erfasst"), QStringLiteral("k8"), QString()), QStringLiteral("acht"));
        // k39999 stands behind the deleted line, so this finds out whether positions after a
        // deletion still lead to the right line.
        QCOMPARE(changed.readString(QStringLiteral("Erfasst"), QStringLiteral("k39999"), QString()),
                 QStringLiteral("39999"));
    }

    // A line put first: the former lines follow in their order, each key
    // once, the key's own lines gone; as emptying the section and writing
    // the new line and the former first lines again gives it.
    void writeFirst_asEmptyingAndWritingAgain_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("plain") << QByteArray("[E]\r\nb=2\r\na=1\r\n[S]\r\nx=1\r\n");
        // Both NEU and neu fold to the same name as the key written by the test, so neither may
        // survive: Neu=wert comes first, then b=2 and a=1.
        QTest::newRow("the key already there, in other case")
            << QByteArray("[E]\r\nb=2\r\nNEU=alt\r\na=1\r\nneu=alt2\r\n");
        // k stands three times and Köln twice, in differing case. The first of each is carried
        // over, so k keeps the value 1 and not 2 or 3.
        QTest::newRow("keys twice, a Windows-1252 line, blanks")
            << QByteArray("[E]\r\nk=1\r\n K = 2\r\nK\xF6ln=\x80\r\nk=3\r\nnur\r\nk\xF6ln=4\r\n");
        // The file has no [E], but the test writes eigen to it before calling writeFirst, so the
        // section then holds just that line.
        QTest::newRow("no section yet") << QByteArray("[S]\r\nx=1\r\n");
    }

    void writeFirst_asEmptyingAndWritingAgain()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.ini"));
        testfiles::writeBytes(path, bytes);
        // Lower case on purpose, while the file and the writes of eigen use E: the section has to
        // be found across case.
        const QString section = QStringLiteral("e");
        const QString key = QStringLiteral("Neu");
        IniFile expected = IniFile::openProject(path);
        // Written before the copy is made, so both files start with the same changed line; eigen
        // is written after it, to each file on its own. Lines read from the file and lines set by
        // a caller are thus both present.
        expected.writeString(QStringLiteral("S"), QStringLiteral("y"), QStringLiteral("owned"));
        IniFile file = expected;
        file.writeString(QStringLiteral("E"), QStringLiteral("eigen"), QStringLiteral("owned"));
        expected.writeString(QStringLiteral("E"), QStringLiteral("eigen"), QStringLiteral("owned"));
        QList<std::pair<QString, QString>> former;
        // Starting with the new key makes the loop skip its old lines in whatever case they stand,
        // so they do not come back when the former lines are written again.
        QStringList seen{key.toCaseFolded()};
        for (const QString &k : expected.readSection(section)) {
            if (seen.contains(k.toCaseFolded()))
                continue;
            seen.append(k.toCaseFolded());
            // The values have to be collected before the deletions below, since the same object is
            // emptied and refilled.
            former.append({k, expected.readString(section, k, QString())});
        }
        // deleteKey takes all lines of a key at once, so for a key that stands twice a further
        // call finds nothing left.
        for (const QString &k : expected.readSection(section))
            expected.deleteKey(section, k);
        expected.writeString(section, key, QStringLiteral("wert"));
        // The section is empty but for the new line, so each write appends and the order of former
        // becomes the order of the lines.
        for (const auto &[k, value] : std::as_const(former))
            expected.writeString(section, k, value);

        file.writeFirst(section, key, QStringLiteral("wert"));
        QCOMPARE(file.toText(), expected.toText());
        // A lookup after the lines have moved; in the rows without a k both sides give the
        // default.
        QCOMPARE(file.readString(section, QStringLiteral("k"), QString()),
                 expected.readString(section, QStringLiteral("k"), QString()));
        QVERIFY(file.updateFile());
        QCOMPARE(testfiles::readBytes(path), encodeForWrite(expected.toText(), TextEncoding::Utf8Bom));
    }

    // Every line of a key goes, also when the key stands several times;
    // what is written afterwards keeps the order of the rest and appends.
    void deletesEveryLineOfAKey()
    {
        IniFile file =
            IniFile::fromText(QStringLiteral("[S]\r\na=1\r\nb=2\r\nA=3\r\nc=4\r\na=5\r\n"), TextEncoding::Utf8Bom);
        // Removes a=1, A=3 and a=5 together, although both the section and one of the keys are
        // spelled in another case.
        file.deleteKey(QStringLiteral("s"), QStringLiteral("a"));
        QCOMPARE(file.readSection(QStringLiteral("S")), QStringList({QStringLiteral("b"), QStringLiteral("c")}));
        QVERIFY(!file.valueExists(QStringLiteral("S"), QStringLiteral("a")));
        file.writeString(QStringLiteral("S"), QStringLiteral("a"), QStringLiteral("6"));
        file.writeString(QStringLiteral("S"), QStringLiteral("b"), QStringLiteral("7"));
        // b is changed in its old place, while a, having lost all its lines, comes back behind c.
        // The text closes the section with an empty line.
        QCOMPARE(file.toText(), QStringLiteral("[S]\r\nb=7\r\nc=4\r\na=6\r\n\r\n"));
    }

    // Deleting most keys of a large section one by one, as a save does
    // with the entries it moves, leaves exactly the others.
    void deletesManyKeys()
    {
        QString text = QStringLiteral("[E]\r\n");
        // arg() replaces both %1 with the same number, so key k12 has the value 12.
        for (int i = 0; i < 5000; ++i)
            text += QStringLiteral("k%1=%1\r\n").arg(i);
        IniFile file = IniFile::fromText(text, TextEncoding::Utf8Bom);
        // Keeps the numbers that leave 3 when divided by 7: 3, 10, 17 and so on up to 4994 = 7 *
        // 713 + 3. That is 714 keys left and 4286 deleted.
        for (int i = 0; i < 5000; ++i) {
            if (i % 7 != 3)
                file.deleteKey(QStringLiteral("E"), QStringLiteral("k%1").arg(i));
        }
        QStringList kept;
        for (int i = 3; i < 5000; i += 7)
            kept.append(QStringLiteral("k%1").arg(i));
        QCOMPARE(file.readSection(QStringLiteral("E")), kept);
        // The last key left has thousands of deleted lines before it and five after it, so a
        // position not carried along would show here.
        QCOMPARE(file.readString(QStringLiteral("E"), QStringLiteral("k4994"), QString()), QStringLiteral("4994"));
        file.eraseSection(QStringLiteral("e"));
        QVERIFY(!file.sectionExists(QStringLiteral("E")));
    }

    // A section looked up often gets an index of its keys; every answer must
    // stay what a scan gives: keys folded across case, non-ASCII and lines
    // read in Windows-1252, the first of a key standing twice, deletions.
    void answersAlikeWithAndWithoutIndex()
    {
        QByteArray bytes("\xEF\xBB\xBF[S]\r\n");
        for (int i = 0; i < 40; ++i)
            bytes += "k" + QByteArray::number(i) + "=" + QByteArray::number(i) + "\r\n";
        bytes += "M\xC3\x9CLLER=utf8\r\nm\xFCller=latin\r\nK\xF6ln=1\r\nK5=twice\r\n\xEF\xBB\xBFmark=m\r\n";
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.ini"));
        testfiles::writeBytes(path, bytes);
        // mark, k40 and the empty key test misses: an index must not find more than a scan does.
        const QStringList keys = {
            QStringLiteral("k5"),         QStringLiteral("K39"),  QStringLiteral("müller"), QStringLiteral("KÖLN"),
            QStringLiteral("\uFEFFMARK"), QStringLiteral("mark"), QStringLiteral("k40"),    QStringLiteral("")};
        const IniFile once = IniFile::openProject(path);
        IniFile often = IniFile::openProject(path);
        // Repeated misses are enough to make the section one that is looked up often; the answers
        // are not needed.
        for (int round = 0; round < 10; ++round)
            often.valueExists(QStringLiteral("S"), QStringLiteral("none"));
        for (const QString &key : keys) {
            // Opened anew for each key, so that this file sees a single lookup and does not become
            // one looked up often itself.
            const IniFile scanned = IniFile::openProject(path);
            QCOMPARE(often.readString(QStringLiteral("s"), key, QStringLiteral("-")),
                     scanned.readString(QStringLiteral("s"), key, QStringLiteral("-")));
        }
        // Fixed values, since two files that are wrong in the same way would pass the comparison
        // above. Of two lines with the same key the first one answers.
        QCOMPARE(once.readString(QStringLiteral("S"), QStringLiteral("MÜLLER"), QString()), QStringLiteral("utf8"));
        QCOMPARE(once.readString(QStringLiteral("S"), QStringLiteral("k5"), QString()), QStringLiteral("5"));
        QCOMPARE(once.readString(QStringLiteral("S"), QStringLiteral("köln"), QString()), QStringLiteral("1"));

        // changes after the index is built: a key deleted, one written, one added
        IniFile scanned = IniFile::openProject(path);
        // The same edits go to a file with many lookups behind it and to a fresh one; an index not
        // kept up with the edits would make their texts differ.
        for (IniFile *file : {&often, &scanned}) {
            file->deleteKey(QStringLiteral("S"), QStringLiteral("müller"));
            file->writeString(QStringLiteral("S"), QStringLiteral("K5"), QStringLiteral("neu"));
            file->writeString(QStringLiteral("S"), QStringLiteral("köln"), QStringLiteral("2"));
            file->writeString(QStringLiteral("S"), QStringLiteral("Neu"), QStringLiteral("3"));
            // NEU must find the line Neu added just before and change 3 to 4 instead of adding a
            // second line.
            file->writeString(QStringLiteral("S"), QStringLiteral("NEU"), QStringLiteral("4"));
        }
        QCOMPARE(often.toText(), scanned.toText());
        // Both the UTF-8 and the Windows-1252 line must be gone; if one were left, this lookup
        // would find it.
        QVERIFY(!often.valueExists(QStringLiteral("S"), QStringLiteral("MüLLER")));
        QCOMPARE(often.readString(QStringLiteral("S"), QStringLiteral("neu"), QString()), QStringLiteral("4"));
        // Writing K5 changed the first of the two lines, in place and with the file's own spelling
        // k5. The line K5=twice stays, as the next check shows.
        QVERIFY(often.toText().contains(QStringLiteral("\r\nk5=neu\r\nk6=6\r\n")));
        QVERIFY(often.toText().contains(QStringLiteral("\r\nKöln=2\r\nK5=twice\r\n")));
    }

    // The lines (and the keys) of a section one by one, as read, changed and
    // deleted, with an early stop.
    void visitsTheLinesInOrder()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.ini"));
        testfiles::writeBytes(path, "[E]\r\na = 1\r\nb=K\xF6ln\r\nc\r\nd=\xC3\xA4\r\ne=5\r\n[F]\r\nf=6\r\n");
        IniFile file = IniFile::openProject(path);
        // c stands in the file without an equals sign; the write gives it a value and keeps its
        // lower case. With e deleted and g added, the visit meets lines read, changed, missing and
        // new.
        file.writeString(QStringLiteral("E"), QStringLiteral("C"), QStringLiteral("neu"));
        file.deleteKey(QStringLiteral("E"), QStringLiteral("e"));
        file.writeString(QStringLiteral("E"), QStringLiteral("g"), QStringLiteral("7"));
        QStringList seen;
        // Returning true asks for the next line. The views own no text, so what is to be kept is
        // copied with toString().
        const auto collect = [&seen](QStringView key, QStringView value) {
            seen.append(key.toString() + QLatin1Char('=') + value.toString());
            return true;
        };
        file.forEachLine(QStringLiteral("e"), collect);
        QCOMPARE(seen, file.readSectionValues(QStringLiteral("E")));
        QCOMPARE(seen, QStringList({QStringLiteral("a=1"), QStringLiteral("b=Köln"), QStringLiteral("c=neu"),
                                    QStringLiteral("d=ä"), QStringLiteral("g=7")}));
        QStringList keys;
        file.forEachKey(QStringLiteral("e"), [&keys](QStringView key) {
            keys.append(key.toString());
            return true;
        });
        QCOMPARE(keys, file.readSection(QStringLiteral("E")));
        int visited = 0;
        // Returns true for the first line and false for the second, so the visit must end at 2
        // although the section has five lines.
        file.forEachLine(QStringLiteral("E"), [&visited](QStringView, QStringView) { return ++visited < 2; });
        QCOMPARE(visited, 2);
        visited = 0;
        file.forEachKey(QStringLiteral("E"), [&visited](QStringView) { return ++visited < 3; });
        QCOMPARE(visited, 3);
        seen.clear();
        // For a section that does not exist the callback must not be called at all.
        file.forEachLine(QStringLiteral("nicht da"), collect);
        file.forEachKey(QStringLiteral("nicht da"), [&seen](QStringView key) {
            seen.append(key.toString());
            return true;
        });
        QVERIFY(seen.isEmpty());
    }

    // After its own write a command opens the file without reading it; what
    // it gets must be what reading the file gives, also where the written
    // key or value reads back otherwise.
    void opensWhatItWroteAsTheFileReads_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << QStringLiteral("k") << QStringLiteral("v");
        QTest::newRow("blank after the value") << QStringLiteral("k") << QStringLiteral("v ");
        QTest::newRow("blank before the value") << QStringLiteral("k") << QStringLiteral(" v");
        QTest::newRow("blank around the key") << QStringLiteral(" k ") << QStringLiteral("v");
        // The file just holds the line a=b=v, which does not tell that the key was a=b; what is
        // opened after the write must not know more than that.
        QTest::newRow("= in the key") << QStringLiteral("a=b") << QStringLiteral("v");
        QTest::newRow("comment key") << QStringLiteral(";k") << QStringLiteral("v");
        // Key and value join to the line [k=v], which has the form of a section header. The next
        // row gives [k=v, without the closing bracket.
        QTest::newRow("section-like line") << QStringLiteral("[k") << QStringLiteral("v]");
        QTest::newRow("bracket key") << QStringLiteral("[k") << QStringLiteral("v");
    }

    void opensWhatItWroteAsTheFileReads()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.ini"));
        testfiles::writeBytes(path, "[S]\r\nalt=1\r\n");
        // Not used by name; what counts is its lifetime. It has to exist before the file is opened
        // and written, and still when the file is opened again below.
        const ProjectReadCache cache;
        IniFile file = IniFile::openProject(path);
        file.writeString(QStringLiteral("S"), key, value);
        file.writeString(QStringLiteral("S"), QStringLiteral("alt"), QStringLiteral("2"));
        QVERIFY(file.updateFile());
        // The reference goes from the bytes on disk through decodeText and not through
        // openProject, so it does not depend on anything kept from the write.
        const IniFile reread = IniFile::fromText(decodeText(testfiles::readBytes(path), TextEncoding::Utf8Bom).text,
                                                 TextEncoding::Utf8Bom);
        const IniFile opened = IniFile::openProject(path);
        QVERIFY(opened.existed());
        QCOMPARE(contents(opened), contents(reread));
        // The odd line is appended after alt, so even when it reads as a header, alt still belongs
        // to S.
        QCOMPARE(opened.readString(QStringLiteral("S"), QStringLiteral("alt"), QString()), QStringLiteral("2"));
    }

    // A look at some sections passes over the others quickly; it must find
    // the same lines as reading the whole file does.
    void aLookAtSomeSectionsReadsThemAsTheWholeFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Of the places where [Status] occurs, the one standing alone on its line, with blanks
        // around and inside the brackets, is the header; the others are parts of values.
        QTest::newRow("brackets in other sections' lines")
            << QByteArray("vor=[Status]\r\n[Erfasst]\r\na=[x]\r\nb=Text [Status]\r\n  [ Status ]  \r\nc=1\r\n");
        // There is no LF in these bytes, so a search for headers after LF would find nothing. The
        // value of a also ends in a bracket right before the header line.
        QTest::newRow("CR alone ends a line") << QByteArray("[Erfasst]\ra=[\r[Status]\rc=2\r[x]\rd=3");
        QTest::newRow("mark before a later line, valid file")
            << QByteArray("\xEF\xBB\xBF[Erfasst]\r\nk=\xC3\xA4\r\n\xEF\xBB\xBF[Status]\r\nc=3\r\n[Status]\r\nd=4\r\n");
        // The 0xF6 stands in a section that is passed over, yet it makes the file as a whole
        // invalid UTF-8, which the look has to take into account as a full read does.
        QTest::newRow("mark before a later line, Windows-1252 elsewhere")
            << QByteArray("[Erfasst]\r\nk=K\xF6ln\r\n\xEF\xBB\xBF[Status]\r\nc=\xC3\xA4\r\n");
        QTest::newRow("second mark at the start")
            << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF[Status]\r\nc=5\r\n[Erfasst]\r\n[status]\r\nd=6");
    }

    void aLookAtSomeSectionsReadsThemAsTheWholeFile()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.ini"));
        testfiles::writeBytes(path, bytes);
        const IniFile whole = IniFile::openProject(path);
        const IniFile look = IniFile::openProjectSections(path, {QStringLiteral("status")});
        QString expected;
        // Filters the full read down to the wanted sections in the same form contents() gives,
        // with names compared across case as the lookup does.
        for (const QString &section : whole.sections()) {
            if (section.compare(QStringLiteral("status"), Qt::CaseInsensitive) == 0)
                expected += QLatin1Char('[') + section + QStringLiteral("]\n") +
                            whole.readSectionValues(section).join(QLatin1Char('\n')) + QLatin1Char('\n');
        }
        // Without this a row in which neither way finds the section would pass, comparing two
        // empty texts.
        QVERIFY(!expected.isEmpty());
        QCOMPARE(contents(look), expected);
    }

    void readsOnlyTheNamedSections()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.ini"));
        const QByteArray bytes("\xEF\xBB\xBF[Projektdaten]\r\nProjektname=P\r\n[Erfasst]\r\n20240101080000=x\r\n"
                               "[ status ]\r\naktiv=20240101090000\r\n[Erfasst]\r\n[x]\r\n");
        testfiles::writeBytes(path, bytes);
        const IniFile file =
            IniFile::openProjectSections(path, {QStringLiteral("projektdaten"), QStringLiteral("Status")});
        // The names come in the file's order and spelling, without the blanks inside the brackets:
        // Status was asked for, and [ status ] gives status.
        QCOMPARE(file.sections(), QStringList({QStringLiteral("Projektdaten"), QStringLiteral("status")}));
        QCOMPARE(file.readString(QStringLiteral("Status"), QStringLiteral("aktiv"), QString()),
                 QStringLiteral("20240101090000"));
        // it holds only part of the file and never replaces it
        QVERIFY(!file.updateFile());
        // A false result alone would not show that the file was left as it was, so the bytes are
        // compared too.
        QCOMPARE(testfiles::readBytes(path), bytes);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(IniFileBytesTest)
#include "inifilebytes_test.moc"
