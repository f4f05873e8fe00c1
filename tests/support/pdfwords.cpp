/*
 * Turns the output of command-line PDF tools into words with positions that a test can compare.
 * read runs pdftotext through runTool and walks its markup; find and findNear then search the
 * finished list, so one run of the tool serves many lookups.
 */
#include "pdfwords.h"

#include <QProcess>
#include <QRegularExpression>
#include <QtMath>

namespace pdfwords {

namespace {

// pdftotext reports points, 72 to the inch: 72 points become 25.4 mm.
constexpr double kMmPerPoint = 25.4 / 72;

} // namespace

ToolRun runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A tool that cannot start, crashes or takes over two minutes gives exit code -1 and no
    // output; a tool that ends with an error keeps its own code and messages.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return ToolRun{};
    return ToolRun{process.exitCode(),
                   QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError())};
}

QList<Word> read(const QString &pdf)
{
    const ToolRun result = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    QList<Word> list;
    int page = 0;
    static const QRegularExpression pattern(QStringLiteral(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    for (auto it = pattern.globalMatch(result.out); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.captured(0).startsWith(QLatin1String("<page"))) {
            // Page tags come before their words, so the count is right for each word that follows.
            ++page;
            continue;
        }
        QString text = match.captured(5);
        text.replace(QLatin1String("&amp;"), QLatin1String("&"));
        list.append(Word{page, text, match.captured(1).toDouble() * kMmPerPoint,
                         match.captured(2).toDouble() * kMmPerPoint, match.captured(3).toDouble() * kMmPerPoint,
                         match.captured(4).toDouble() * kMmPerPoint});
    }
    return list;
}

Word find(const QList<Word> &words, int page, const QString &text)
{
    for (const Word &word : words) {
        if (word.page == page && word.text == text)
            return word;
    }
    return Word{};
}

Word findNear(const QList<Word> &words, int page, const QString &text, double near)
{
    for (const Word &word : words) {
        if (word.page == page && word.text == text && qAbs(word.top - near) < 3)
            return word;
    }
    return Word{};
}

} // namespace pdfwords
