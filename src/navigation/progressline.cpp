#include "navigation/progressline.h"

#include "core/unittransformer.h"
#include "navigation/sidemenustyle.h"
#include "widgets/colorsvg.h"
#include "widgets/style.h"
#include "widgets/unknownvalue.h"

#include <QFontMetricsF>
#include <QGridLayout>
#include <QLabel>

namespace {

constexpr QSize c_iconSize{56, 56};
constexpr int c_condensedMargin = 2;

} // namespace

ProgressLine::ProgressLine(Icon::Name icon, bool small, QWidget *parent)
    : QWidget(parent)
    , _iconLabel(new QLabel(this))
    , _valueLabel(new QLabel(this))
    , _unitLabel(new QLabel(this))
    , _grid(new QGridLayout(this))
    , _picture(utils::ColorSvg(icon, Style::BLUE_5, QSize()).asPixmap())
    , _small(small)
{
    setAttribute(Qt::WA_StyledBackground);
    for (QLabel *label : {_iconLabel, _valueLabel, _unitLabel})
        label->setContentsMargins(0, 0, 0, 0);
    _valueLabel->setObjectName(QStringLiteral("value"));
    // Until the machine reports the value; a made-up number would read as
    // one it reported.
    _valueLabel->setText(widgets::unknownValue());
    _unitLabel->setObjectName(QStringLiteral("unit"));
    _margins = _grid->contentsMargins();
    updateStyle(false);
}

ProgressLine::~ProgressLine() = default;

void ProgressLine::setValue(const QString &value)
{
    _valueLabel->setText(value);
}

QString ProgressLine::value() const
{
    return _valueLabel->text();
}

void ProgressLine::setUnit(const QString &unit)
{
    _unitLabel->setText(unit);
    fitUnitColumn();
}

void ProgressLine::fitUnitColumn()
{
    // Measured in the size the unit's sheet gives it, which the label's own
    // font takes only at its next polish. Not polished here: polished before
    // the line stands under the screen's sheet, the label kept a plain
    // style's white background.
    QFont font = _unitLabel->font();
    font.setPixelSize(_unitFontSize);
    const QFontMetricsF metrics(font);
    _grid->setColumnMinimumWidth(2, int(metrics.horizontalAdvance(UnitTransformer::label())));
}

QString ProgressLine::unit() const
{
    return _unitLabel->text();
}

void ProgressLine::updateStyle(bool compact)
{
    _compact = compact;
    const bool minimum = _small;
    for (QWidget *label : {static_cast<QWidget *>(_iconLabel), static_cast<QWidget *>(_valueLabel),
                           static_cast<QWidget *>(_unitLabel)})
        _grid->removeWidget(label);
    _grid->setContentsMargins(
        _condensed ? QMargins(_margins.left(), c_condensedMargin, _margins.right(), c_condensedMargin) : _margins);
    if (_condensed && !compact) {
        setStyle(Style::ICON_SIZE_40, Style::FONTSIZE_24, Style::FONTSIZE_16, Style::FONTSIZE_24, Style::FONTSIZE_16);
        _grid->addWidget(_iconLabel, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
        _grid->addWidget(_valueLabel, 0, 1, Qt::AlignVCenter);
        _grid->addWidget(_unitLabel, 0, 2, Qt::AlignRight | Qt::AlignVCenter);
        return;
    }
    if (!compact) {
        setStyle(c_iconSize, Style::FONTSIZE_56, Style::FONTSIZE_44, Style::FONTSIZE_35, Style::FONTSIZE_24);
        _grid->addWidget(_iconLabel, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
        _grid->addWidget(_valueLabel, 0, 1, Qt::AlignVCenter);
        _grid->addWidget(_unitLabel, 0, 2, Qt::AlignRight | Qt::AlignVCenter);
        return;
    }
    setStyle(Style::ICON_SIZE_40, Style::FONTSIZE_20, Style::FONTSIZE_20, Style::FONTSIZE_20, Style::FONTSIZE_16);
    if (minimum) {
        // Too narrow for one row: the value goes below the picture.
        _grid->addWidget(_iconLabel, 0, 0, 2, 1, Qt::AlignLeft | Qt::AlignVCenter);
        _grid->addWidget(_valueLabel, 1, 0, 1, 3, Qt::AlignRight | Qt::AlignVCenter);
    } else {
        _grid->addWidget(_iconLabel, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
        _grid->addWidget(_valueLabel, 0, 1, Qt::AlignVCenter);
    }
    _grid->addWidget(_unitLabel, 0, 2, Qt::AlignRight | Qt::AlignVCenter);
}

void ProgressLine::setCondensed(bool condensed)
{
    if (condensed == _condensed)
        return;
    _condensed = condensed;
    updateStyle(_compact);
}

void ProgressLine::setStyle(QSize iconSize, int valueFont, int unitFont, int valueFontMinimum, int unitFontMinimum)
{
    const bool minimum = _small;
    _valueFontSize = minimum ? valueFontMinimum : valueFont;
    _unitFontSize = minimum ? unitFontMinimum : unitFont;
    _iconLabel->setPixmap(_picture.scaled(iconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    _valueLabel->setStyleSheet(QStringLiteral("QLabel { font-size: %1px; }").arg(_valueFontSize));
    _unitLabel->setStyleSheet(QStringLiteral("QLabel {font-size: %1px;}").arg(_unitFontSize));
    // The unit's column follows its font: kept at the large line's width, a
    // compact line left its value too little room for four digits.
    fitUnitColumn();
}
