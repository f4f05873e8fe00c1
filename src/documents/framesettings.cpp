/*
 * Turns the configuration file's keys into the plain settings structs from which the page frame
 * and the letterhead are drawn, so layout code never needs the key names. Each key is read afresh
 * on every call and nothing is cached, so a changed configuration takes effect with the next
 * document. The two text helpers at the end work on copies and only replace the "|" separators.
 */
#include "framesettings.h"

#include "configtext.h"
#include "records/configdefaults.h"

#include <QDir>

namespace documents {

namespace {

const QString kAllgemein = QStringLiteral("Allgemein");
const QString kRechnung = QStringLiteral("Rechnung");
const QString kStatus = QStringLiteral("Status");

} // namespace

FrameSettings frameSettings(const records::IniFile &config, const QString &fontFallback, const QString &ownerLine)
{
    FrameSettings settings;
    settings.family = config.readString(kRechnung, QStringLiteral("font"), fontFallback);
    settings.dinFolds = config.readBool(kAllgemein, QStringLiteral("dinfalz"), false);
    settings.pageWord = configText(config, kStatus, QStringLiteral("seite"));
    settings.ofWord = configText(config, kStatus, QStringLiteral("von"));
    settings.ownerLine = ownerLine;
    return settings;
}

QString ownerLine(const records::IniFile &config)
{
    return config.readString(kAllgemein, QStringLiteral("inhaber"), records::defaults::inhaber);
}

LetterheadSettings letterheadSettings(const records::IniFile &config, const QString &programFolder)
{
    LetterheadSettings settings;
    // The empty default stands for "no logo": `logoPath` then stays empty instead of becoming the
    // bare program folder.
    QString logo = config.readString(kRechnung, QStringLiteral("logopng"), QString());
    if (!logo.isEmpty()) {
        logo.replace(QLatin1Char('\\'), QLatin1Char('/'));
        // "img\logo.png" under "C:/App" gives "C:/App/img/logo.png"; cleanPath also resolves "."
        // and ".." parts and doubled slashes.
        settings.logoPath = QDir::cleanPath(programFolder + QLatin1Char('/') + logo);
    }
    settings.logoLeft = config.readInteger(kRechnung, QStringLiteral("logovonlinks"), 120);
    settings.logoWidth = config.readInteger(kRechnung, QStringLiteral("logobreite"), 15);
    settings.logoHeight = config.readInteger(kRechnung, QStringLiteral("logohoehe"), 45);
    settings.senderLine = configText(config, kRechnung, QStringLiteral("fensterbrief"));
    settings.briefkopf = configText(config, kRechnung, QStringLiteral("briefkopf"));
    return settings;
}

QString configLines(const QString &text)
{
    QString lines = text;
    lines.replace(QLatin1Char('|'), QLatin1Char('\n'));
    return lines;
}

QString configBullets(const QString &text)
{
    QString line = text;
    // The no-break spaces keep a line wrap from parting a bullet from its neighbours: "A|B"
    // becomes A, space, bullet, space, B.
    line.replace(QLatin1Char('|'), QStringLiteral("\u00a0\u2022\u00a0"));
    return line;
}

} // namespace documents
