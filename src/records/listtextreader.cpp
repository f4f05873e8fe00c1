#include "listtextreader.h"

namespace records {

void ListTextReader::reset(QStringView text)
{
    m_text = text;
    m_pos = 0;
    m_finalEmpty = false;
    // room for every unquoted item of the text: appending then never moves
    // the buffer, so the items handed out before stay valid
    m_unquoted.resize(0);
    if (m_unquoted.capacity() < text.size())
        m_unquoted.reserve(text.size());
    skipBlanks();
}

void ListTextReader::skipBlanks()
{
    while (m_pos < m_text.size() && m_text.at(m_pos).unicode() <= 0x20)
        ++m_pos;
}

bool ListTextReader::next(QStringView &item)
{
    if (m_finalEmpty) {
        m_finalEmpty = false;
        item = QStringView();
        return true;
    }
    const qsizetype n = m_text.size();
    if (m_pos >= n)
        return false;

    if (m_text.at(m_pos) == u'"') {
        const qsizetype begin = ++m_pos;
        // a view of the text as long as no doubled quote needs undoing
        qsizetype end = begin;
        qsizetype copied = -1; // start of the item in m_unquoted once copied
        while (m_pos < n) {
            if (m_text.at(m_pos) == u'"') {
                if (m_pos + 1 < n && m_text.at(m_pos + 1) == u'"') {
                    if (copied < 0) {
                        copied = m_unquoted.size();
                        m_unquoted.append(m_text.sliced(begin, m_pos - begin));
                    }
                    m_unquoted.append(QLatin1Char('"'));
                    m_pos += 2;
                    continue;
                }
                ++m_pos;
                break;
            }
            if (copied >= 0)
                m_unquoted.append(m_text.at(m_pos));
            else
                end = m_pos + 1;
            ++m_pos;
        }
        if (copied >= 0)
            item = QStringView(m_unquoted).sliced(copied);
        else
            item = m_text.sliced(begin, end - begin);
    } else {
        const qsizetype begin = m_pos;
        while (m_pos < n && m_text.at(m_pos).unicode() > 0x20 && m_text.at(m_pos) != u',')
            ++m_pos;
        item = m_text.sliced(begin, m_pos - begin);
    }

    skipBlanks();
    if (m_pos < n && m_text.at(m_pos) == u',') {
        if (m_pos + 1 == n)
            m_finalEmpty = true;
        ++m_pos;
        skipBlanks();
    }
    return true;
}

} // namespace records
