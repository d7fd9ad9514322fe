#include "widgets/textshifter.h"

#include "widgets/quantityedit.h"

#include <QFontMetrics>
#include <QTimer>
#include <QToolButton>

namespace utils {

namespace {

constexpr int c_shiftInterval = 200;

} // namespace

TextShifter::TextShifter() = default;

TextShifter::~TextShifter() = default;

void TextShifter::setButtonText(QToolButton *button, const QString &text)
{
    const QFontMetrics metrics(button->font());
    const QString elided = metrics.elidedText(text, Qt::ElideRight, button->width());
    const QMargins margins = button->contentsMargins();
    if (button->width() - margins.left() - margins.right() < metrics.tightBoundingRect(text).width()) {
        button->setText(elided);
        QTimer::singleShot(c_shiftInterval, button,
                           [button, rest = text.mid(1)] { TextShifter().setButtonText(button, rest); });
        return;
    }
    button->setText(elided);
}

void TextShifter::setQuantityEditText(QuantityEdit *edit, const QString &text)
{
    const QFontMetrics metrics(edit->font());
    const int width = edit->nameLabelWidth();
    if (width < metrics.tightBoundingRect(text).width()) {
        edit->setName(metrics.elidedText(text, Qt::ElideRight, width));
        QTimer::singleShot(c_shiftInterval, edit,
                           [edit, rest = text.mid(1)] { TextShifter().setQuantityEditText(edit, rest); });
        return;
    }
    edit->setName(text);
}

} // namespace utils
