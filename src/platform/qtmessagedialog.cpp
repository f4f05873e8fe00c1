/*
 * Shows a message above a row of buttons placed by hand and turns the press into a result code.
 * The constructor builds icon and text, measures the captions, lets layoutButtonRow settle
 * positions and box width, then fixes the window size. m_kinds and m_buttons run in parallel, so
 * an index in one finds the entry in the other. A click, Esc on a set with a cancel button, or
 * closing the window ends in done(), whose code exec() returns.
 */
#include "qtmessagedialog.h"

#include <algorithm>
#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace platform {

namespace {

constexpr int kRowStart = 20;
constexpr int kButtonGap = 20;
constexpr int kCaptionPadding = 30;
constexpr int kButtonTop = 8;
constexpr int kButtonBottom = 14;

// The caption as the button shows it: "&" marks the Alt key, "&&" is one "&".
QString withoutMnemonic(const QString &caption)
{
    QString shown;
    shown.reserve(caption.size());
    // An "&" is skipped and the character after it taken as it is, so "&Ja" gives "Ja" and "A &&
    // B" gives "A & B"; an "&" at the very end stays.
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&' && i + 1 < caption.size())
            ++i;
        shown.append(caption.at(i));
    }
    return shown;
}

// The program breaks its messages with carriage returns.
QString messageLines(const QString &message)
{
    QString text = message;
    // Pairs go first; otherwise "\r\n" would become two line breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

QIcon typeIcon(MsgType type, const QStyle *style)
{
    switch (type) {
    case MsgType::Warning:
        return style->standardIcon(QStyle::SP_MessageBoxWarning);
    case MsgType::Error:
        return style->standardIcon(QStyle::SP_MessageBoxCritical);
    case MsgType::Information:
        return style->standardIcon(QStyle::SP_MessageBoxInformation);
    case MsgType::Confirmation:
        return style->standardIcon(QStyle::SP_MessageBoxQuestion);
    case MsgType::Custom:
        break;
    }
    // For a null icon the constructor leaves out the icon label.
    return {};
}

} // namespace

// Captions of 40 and 60 px give widths 70 and 90, lefts 20 and 110, and x ends at 220, the last
// gap serving as right margin. A 400 px box shifts both by (400 - 220) / 2 = 90, to 110 and 200; a
// 150 px box becomes 220 wide.
ButtonRow layoutButtonRow(const QList<int> &captionWidths, int boxWidth)
{
    ButtonRow row;
    int x = kRowStart;
    for (int captionWidth : captionWidths) {
        const int width = captionWidth + kCaptionPadding;
        row.lefts.append(x);
        row.widths.append(width);
        x += width + kButtonGap;
    }
    if (boxWidth < x) {
        row.boxWidth = x;
    } else {
        row.boxWidth = boxWidth;
        const int shift = (boxWidth - x) / 2;
        for (int &left : row.lefts)
            left += shift;
    }
    return row;
}

QPoint centredOver(const QRect &mainWindow, const QSize &box)
{
    // A 600 px box over a window 400 px wide gets the offset -100 and juts out equally on both
    // sides.
    return {mainWindow.left() + (mainWindow.width() - box.width()) / 2,
            mainWindow.top() + (mainWindow.height() - box.height()) / 2};
}

QString standardCaption(MsgButton button)
{
    switch (button) {
    case MsgButton::Yes:
        return QStringLiteral("&Ja");
    case MsgButton::No:
        return QStringLiteral("&Nein");
    case MsgButton::OK:
        return QStringLiteral("OK");
    case MsgButton::Cancel:
        return QStringLiteral("Abbrechen");
    case MsgButton::Abort:
        return QStringLiteral("Ab&brechen");
    case MsgButton::Retry:
        return QStringLiteral("&Wiederholen");
    case MsgButton::Ignore:
        return QStringLiteral("&Ignorieren");
    case MsgButton::All:
        return QStringLiteral("&Alle");
    case MsgButton::NoToAll:
        return QStringLiteral("N&ein für alle");
    case MsgButton::YesToAll:
        return QStringLiteral("J&a für alle");
    case MsgButton::Help:
        return QStringLiteral("&Hilfe");
    case MsgButton::Close:
        return QStringLiteral("&Schließen");
    }
    return {};
}

// Captions go by position in `buttons`, not by kind: Yes, No, Cancel with the one caption
// "Sichern" gives "Sichern", "&Nein", "Abbrechen". Surplus captions are dropped, and an empty one
// counts as given.
QStringList buttonCaptions(const QList<MsgButton> &buttons, const QStringList &captions)
{
    QStringList result;
    for (qsizetype i = 0; i < buttons.size(); ++i)
        result.append(i < captions.size() ? captions.at(i) : standardCaption(buttons.at(i)));
    return result;
}

QFont messageFont()
{
    QFont font = QApplication::font("QMessageBox");
    // A font holds its size in points or in pixels, and the unused one reads -1.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() + 1);
    else if (font.pixelSize() > 0)
        font.setPixelSize(font.pixelSize() + 1); // a font set in pixels: one pixel stands in for the point
    return font;
}

QtMessageDialog::QtMessageDialog(const QString &message, MsgType type, MsgButtons buttons, const QStringList &captions,
                                 const QString &caption, const QFont &buttonFont, QWidget *parent)
    : QDialog(parent), m_kinds(orderedButtons(buttons)), m_escape(escapeButton(buttons))
{
    setWindowTitle(caption);

    // icon and message
    auto *body = new QWidget(this);
    auto *bodyLayout = new QHBoxLayout(body);
    bodyLayout->setContentsMargins(20, 20, 20, 12);
    bodyLayout->setSpacing(16);
    const QIcon icon = typeIcon(type, style());
    if (!icon.isNull()) {
        const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        auto *iconLabel = new QLabel(body);
        iconLabel->setPixmap(icon.pixmap(size, size));
        bodyLayout->addWidget(iconLabel, 0, Qt::AlignTop);
    }
    m_text = new QLabel(body);
    m_text->setObjectName(QStringLiteral("message"));
    m_text->setTextFormat(Qt::PlainText); // names from files must never be read as markup
    m_text->setFont(messageFont());
    m_text->setText(messageLines(message));
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    bodyLayout->addWidget(m_text, 1, Qt::AlignVCenter);

    // the row of buttons in the fixed order, placed by hand
    auto *buttonArea = new QWidget(this);
    const QStringList texts = buttonCaptions(m_kinds, captions);
    const QFontMetrics metrics(buttonFont);
    QList<int> captionWidths;
    int buttonHeight = 0;
    for (qsizetype i = 0; i < m_kinds.size(); ++i) {
        auto *button = new QPushButton(texts.at(i), buttonArea);
        button->setFont(buttonFont);
        // Auto-default makes a button the default while it has the focus, so Enter follows the
        // focus.
        button->setAutoDefault(true);
        const int result = buttonResult(m_kinds.at(i));
        // The code is captured by value, since the loop variable is gone when the click comes.
        connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
        m_buttons.append(button);
        // Measured in the buttons' own font and without the mnemonic mark, which takes no room on
        // the button.
        captionWidths.append(metrics.horizontalAdvance(withoutMnemonic(texts.at(i))));
        buttonHeight = std::max(buttonHeight, button->sizeHint().height());
    }

    const ButtonRow row = layoutButtonRow(captionWidths, body->sizeHint().width());
    for (qsizetype i = 0; i < m_buttons.size(); ++i)
        m_buttons.at(i)->setGeometry(row.lefts.at(i), kButtonTop, row.widths.at(i), buttonHeight);
    const int areaHeight = kButtonTop + buttonHeight + kButtonBottom;
    buttonArea->setFixedHeight(areaHeight);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(body);
    outer->addWidget(buttonArea);
    // With no outer margins or spacing the two heights add up exactly; a 30 px button gives an
    // area of 8 + 30 + 14 = 52.
    setFixedSize(row.boxWidth, body->sizeHint().height() + areaHeight);

    // Enter presses the focused button, and the focus starts on the default one.
    QPushButton *first = nullptr;
    if (const auto kind = defaultButton(buttons))
        first = button(*kind);
    else if (!m_buttons.isEmpty())
        first = m_buttons.first();
    if (first) {
        first->setDefault(true);
        first->setFocus();
    }
}

QPushButton *QtMessageDialog::button(MsgButton kind) const
{
    const qsizetype index = m_kinds.indexOf(kind);
    return index < 0 ? nullptr : m_buttons.at(index);
}

// Replaces QDialog's own version, which would end exec() with 0 instead of mrCancel.
void QtMessageDialog::reject()
{
    // closed without a button
    done(mrCancel);
}

void QtMessageDialog::keyPressEvent(QKeyEvent *event)
{
    // Caught before QDialog, which would call reject() on Esc and so close even a set without a
    // cancel button. Going through click() gives the same result code as the mouse. m_escape must
    // be a kind that is also in m_kinds, as button() returns null otherwise.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Esc presses the cancel button; a set without one ignores it
        if (m_escape)
            button(*m_escape)->click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace platform
