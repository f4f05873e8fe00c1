/*
 * Loads a finished PDF into one qpdf object, changes it there and writes it out again in memory.
 * The info dictionary and the XMP packet are filled from the same texts, creation time and
 * producer, because PDF/A wants the two to agree; a field added to one needs its counterpart in
 * the other. The font names are changed after that, and the writer's settings keep the result
 * within PDF/A-1. An exception from any step ends in an empty array.
 */
#include "pdfdocumentinfo.h"

#include <exception>
#include <QCryptographicHash>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>
#include <QTimeZone>
#include <string>

namespace platform {

namespace {

std::string utf8(const QString &text)
{
    return text.toStdString();
}

// "+01'00'" in the document info, "+01:00" in XMP; "Z" for UTC.
QString offsetText(const QDateTime &time, bool xmp)
{
    const int offset = time.offsetFromUtc();
    if (offset == 0)
        return QStringLiteral("Z");
    // The sign is split off so that the divisions work on a positive number: 19800 seconds are 330
    // minutes, giving 05 and 30, and -12600 seconds give 03 and 30 with a minus.
    const int minutes = std::abs(offset) / 60;
    const QString hours = QStringLiteral("%1").arg(minutes / 60, 2, 10, QLatin1Char('0'));
    const QString rest = QStringLiteral("%1").arg(minutes % 60, 2, 10, QLatin1Char('0'));
    const QString sign = offset < 0 ? QStringLiteral("-") : QStringLiteral("+");
    if (xmp)
        return sign + hours + QLatin1Char(':') + rest;
    return sign + hours + QLatin1Char('\'') + rest + QLatin1Char('\'');
}

// A time of 14:07:09 one hour ahead of UTC ends in `140709+01'00'` here and in `T14:07:09+01:00`
// in xmpDate. Both print the local time and add its offset, so they name the same moment.
QString pdfDate(const QDateTime &time)
{
    return QStringLiteral("D:") + time.toString(QStringLiteral("yyyyMMddHHmmss")) + offsetText(time, false);
}

QString xmpDate(const QDateTime &time)
{
    return time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + offsetText(time, true);
}

// XMP holds titles and descriptions as language alternatives, so even a single text needs the list
// with its x-default entry. The escaping keeps '<' or '&' in a text from breaking the XML.
QString alt(const QString &text)
{
    return QStringLiteral("<rdf:Alt><rdf:li xml:lang=\"x-default\">") + text.toHtmlEscaped() +
           QStringLiteral("</rdf:li></rdf:Alt>");
}

// The XMP packet that says what the document info says.
QByteArray xmpPacket(const documents::DocumentInfo &info, const QDateTime &created, const QString &producer)
{
    // Empty texts are left out here just as setInfoText removes their keys, so neither place has a
    // field that the other lacks.
    QString dc;
    dc += QStringLiteral("<dc:format>application/pdf</dc:format>");
    if (!info.title.isEmpty())
        dc += QStringLiteral("<dc:title>") + alt(info.title) + QStringLiteral("</dc:title>");
    // The names cross over: Author in the document info is dc:creator in XMP, an ordered list,
    // while Creator in the document info is xmp:CreatorTool.
    if (!info.author.isEmpty())
        dc += QStringLiteral("<dc:creator><rdf:Seq><rdf:li>") + info.author.toHtmlEscaped() +
              QStringLiteral("</rdf:li></rdf:Seq></dc:creator>");
    if (!info.subject.isEmpty())
        dc += QStringLiteral("<dc:description>") + alt(info.subject) + QStringLiteral("</dc:description>");
    QString xmp;
    if (!info.creator.isEmpty())
        xmp +=
            QStringLiteral("<xmp:CreatorTool>") + info.creator.toHtmlEscaped() + QStringLiteral("</xmp:CreatorTool>");
    xmp += QStringLiteral("<xmp:CreateDate>") + xmpDate(created) + QStringLiteral("</xmp:CreateDate>");
    QString pdf;
    if (!producer.isEmpty())
        pdf = QStringLiteral("<pdf:Producer>") + producer.toHtmlEscaped() + QStringLiteral("</pdf:Producer>");

    // The packet replaces the old one whole, so it has to repeat the PDF/A claim: part 1 with
    // conformance B. Without it the file would no longer declare itself PDF/A-1b.
    const QString packet =
        QStringLiteral("<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
                       "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
                       "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
                       "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">") +
        dc +
        QStringLiteral("</rdf:Description>\n"
                       "<rdf:Description rdf:about=\"\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\">") +
        xmp +
        QStringLiteral("</rdf:Description>\n"
                       "<rdf:Description rdf:about=\"\" xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\">") +
        pdf +
        QStringLiteral("</rdf:Description>\n"
                       "<rdf:Description rdf:about=\"\" xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\">"
                       "<pdfaid:part>1</pdfaid:part><pdfaid:conformance>B</pdfaid:conformance>"
                       "</rdf:Description>\n"
                       "</rdf:RDF>\n"
                       "</x:xmpmeta>\n"
                       "<?xpacket end='w'?>");
    return packet.toUtf8();
}

// An empty text removes the key, so a value already in the file does not survive. newUnicodeString
// takes UTF-8 and chooses an encoding valid for PDF text, which keeps umlauts intact.
void setInfoText(QPDFObjectHandle &dictionary, const char *key, const QString &text)
{
    if (text.isEmpty())
        dictionary.removeKey(key);
    else
        dictionary.replaceKey(key, QPDFObjectHandle::newUnicodeString(utf8(text)));
}

// Six capital letters made from the embedded font program, as subset tags are.
std::string subsetTag(QPDFObjectHandle fontFile)
{
    // The stream is hashed as stored, without decoding; all the tag needs is that equal font
    // programs give equal letters.
    const std::shared_ptr<Buffer> data = fontFile.getRawStreamData();
    const QByteArray digest = QCryptographicHash::hash(
        QByteArrayView(reinterpret_cast<const char *>(data->getBuffer()), qsizetype(data->getSize())),
        QCryptographicHash::Sha1);
    std::string tag;
    // Each byte picks one letter: 0 gives A, 27 gives B, 255 gives V. The cast matters, since a
    // negative char would leave a negative remainder and a character before 'A'.
    for (int i = 0; i < 6; ++i)
        tag += char('A' + static_cast<unsigned char>(digest.at(i)) % 26);
    return tag;
}

// A simple font holds its descriptor itself, a composite font holds it in its descendant. Null
// means that neither was found, and tagSubsets then leaves the font alone.
QPDFObjectHandle fontDescriptor(QPDFObjectHandle font)
{
    if (font.hasKey("/FontDescriptor"))
        return font.getKey("/FontDescriptor");
    QPDFObjectHandle descendants = font.getKey("/DescendantFonts");
    if (descendants.isArray() && descendants.getArrayNItems() > 0)
        return descendants.getArrayItem(0).getKey("/FontDescriptor");
    return QPDFObjectHandle::newNull();
}

// The key depends on the format of the font program: FontFile2 for TrueType, FontFile for Type 1,
// FontFile3 for compact formats. Null means the font is not embedded, so a subset tag would be
// untrue.
QPDFObjectHandle fontFile(QPDFObjectHandle descriptor)
{
    for (const char *key : {"/FontFile2", "/FontFile", "/FontFile3"}) {
        if (descriptor.hasKey(key) && descriptor.getKey(key).isStream())
            return descriptor.getKey(key);
    }
    return QPDFObjectHandle::newNull();
}

// Gives every embedded font without a subset tag one: the font's BaseFont,
// its descendant's and its descriptor's FontName.
void tagSubsets(QPDF &pdf)
{
    // A composite font and its descendant can both turn up here, in either order. Both lead to the
    // same font file and so to the same tag, which keeps their names equal whichever comes first.
    for (QPDFObjectHandle object : pdf.getAllObjects()) {
        if (!object.isDictionary() || !object.getKey("/Type").isNameAndEquals("/Font") ||
            !object.getKey("/BaseFont").isName())
            continue;
        const std::string name = object.getKey("/BaseFont").getName();
        // The name includes its slash, so in `/ABCDEF+Arial` the plus stands at index 7. Such a
        // font keeps its tag and is not given a second one.
        if (name.size() > 8 && name.at(7) == '+')
            continue;
        QPDFObjectHandle descriptor = fontDescriptor(object);
        if (!descriptor.isDictionary())
            continue;
        QPDFObjectHandle file = fontFile(descriptor);
        if (file.isNull())
            continue;
        // appended piece by piece: GCC 12 warns falsely on chained string additions
        std::string tagged(1, '/');
        tagged.append(subsetTag(file));
        tagged.push_back('+');
        // Starts after the old name's slash, as `tagged` already has one: `/Arial` becomes
        // `/ABCDEF+Arial`.
        tagged.append(name, 1, std::string::npos);
        object.replaceKey("/BaseFont", QPDFObjectHandle::newName(tagged));
        descriptor.replaceKey("/FontName", QPDFObjectHandle::newName(tagged));
        QPDFObjectHandle descendants = object.getKey("/DescendantFonts");
        if (descendants.isArray()) {
            for (int i = 0; i < descendants.getArrayNItems(); ++i)
                descendants.getArrayItem(i).replaceKey("/BaseFont", QPDFObjectHandle::newName(tagged));
        }
    }
}

} // namespace

QByteArray completePdf(const QByteArray &bytes, const documents::DocumentInfo &info, QString *error)
{
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        // qpdf reads from this memory without copying it and may fetch stream data as late as the
        // final write, so `bytes` must stay unchanged while `pdf` lives.
        pdf.processMemoryFile("document", bytes.constData(), size_t(bytes.size()));

        QPDFObjectHandle trailer = pdf.getTrailer();
        QPDFObjectHandle documentInfo = trailer.getKey("/Info");
        if (!documentInfo.isDictionary()) {
            // The trailer must refer to the document info indirectly, so the new dictionary
            // becomes an object of its own.
            documentInfo = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
            trailer.replaceKey("/Info", documentInfo);
        }
        // The producer stays as the file has it and is only read, for the XMP packet to repeat.
        const QString producer = documentInfo.getKey("/Producer").isString()
                                     ? QString::fromStdString(documentInfo.getKey("/Producer").getUTF8Value())
                                     : QString();
        // Taken once for both places; two readings of the clock could differ by a second.
        const QDateTime created = info.creationDate.isValid() ? info.creationDate : QDateTime::currentDateTime();
        setInfoText(documentInfo, "/Title", info.title);
        setInfoText(documentInfo, "/Author", info.author);
        setInfoText(documentInfo, "/Subject", info.subject);
        setInfoText(documentInfo, "/Creator", info.creator);
        documentInfo.replaceKey("/CreationDate", QPDFObjectHandle::newString(utf8(pdfDate(created))));
        // The XMP packet carries no modification date, so the document info must not have one
        // either.
        documentInfo.removeKey("/ModDate");

        QPDFObjectHandle root = pdf.getRoot();
        const QByteArray xmp = xmpPacket(info, created, producer);
        const std::string xmpData(xmp.constData(), size_t(xmp.size()));
        QPDFObjectHandle metadata = root.getKey("/Metadata");
        if (metadata.isStream()) {
            // The stream keeps its dictionary with type and subtype. The null filter and
            // parameters mark the new data as uncompressed, as PDF/A-1 demands for metadata.
            metadata.replaceStreamData(xmpData, QPDFObjectHandle::newNull(), QPDFObjectHandle::newNull());
        } else {
            metadata = pdf.makeIndirectObject(QPDFObjectHandle::newStream(&pdf, xmpData));
            metadata.getDict().replaceKey("/Type", QPDFObjectHandle::newName("/Metadata"));
            metadata.getDict().replaceKey("/Subtype", QPDFObjectHandle::newName("/XML"));
            root.replaceKey("/Metadata", metadata);
        }

        tagSubsets(pdf);

        QPDFWriter writer(pdf);
        writer.setOutputMemory();
        // PDF/A-1 builds on PDF 1.4, which has no object streams.
        writer.setObjectStreamMode(qpdf_o_disable);
        // Streams go out encoded as they are, so the metadata stays uncompressed.
        writer.setStreamDataMode(qpdf_s_preserve);
        // PDF/A wants a line end before every "endstream"
        writer.setNewlineBeforeEndstream(true);
        writer.write();
        // The buffer is available only after write; the returned array is a copy, since the buffer
        // is released with `out`.
        const std::shared_ptr<Buffer> out = writer.getBufferSharedPointer();
        return QByteArray(reinterpret_cast<const char *>(out->getBuffer()), qsizetype(out->getSize()));
    } catch (const std::exception &failure) {
        if (error)
            *error = QStringLiteral("Das PDF-Dokument konnte nicht vervollständigt werden (") +
                     QString::fromLocal8Bit(failure.what()) + QStringLiteral(").");
        // The empty array is the sign of failure that PdfCanvas::save tests for; `error` may be
        // null.
        return QByteArray();
    }
}

} // namespace platform
