#include "widgets/quantityedit.h"

#include "core/globals.h"
#include "core/unittransformer.h"
#include "widgets/doublevalidator.h"
#include "widgets/intvalidator.h"
#include "widgets/pavriklabel.h"
#include "widgets/signallineedit.h"
#include "widgets/style.h"

#include <QFontInfo>
#include <QGridLayout>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace {

const int c_tileHeight = Style::BUTTON_SIZE_SIDEMENU_LARGE.height();
// The size of the name and the unit in the edit's style sheet.
constexpr int c_captionFontSize = 16;
// A name too long for its place is set in smaller steps of its font down to
// this one before it is elided: still read at arm's length.
constexpr int c_smallestNameFontSize = 12;

QString quantityEditStyle(bool small)
{
    const int valueFontSize = small ? Style::FONTSIZE_26 : Style::FONTSIZE_32;
    return QStringLiteral("QWidget#bgQuantityEdit { background-color: %1; border: none; }\n"
                          "QLineEdit#value:enabled { background-color: %1; color: %2; font-size: %4px; "
                          "border: none; }\n"
                          "QLineEdit#value:!enabled { background-color: %1; color: %3; font-size: %4px; "
                          "border: none; }\n"
                          "QLabel#name:enabled, QLabel#unit:enabled { background-color: %1; color: %2; "
                          "font-size: 16px; border: none; }\n"
                          "QLabel#name:!enabled, QLabel#unit:!enabled { background-color: %1; color: %3; "
                          "font-size: 16px; border: none; }\n")
        .arg(Style::BLUE_2.name(), Style::WHITE.name(), Style::BLUE_3.name(), QString::number(valueFontSize));
}

// Whether the value is the entry or a whole-number multiple of it.
bool refuses(double entry, double value)
{
    if (qFuzzyIsNull(entry))
        return qFuzzyIsNull(value);
    const double k = std::trunc(value / entry);
    if (k == 0.0 || k < std::numeric_limits<int>::min() || k > std::numeric_limits<int>::max())
        return false;
    return qFuzzyCompare(value / k, entry);
}

} // namespace

QuantityEdit::QuantityEdit(bool small, QWidget *parent)
    : QWidget(parent, Qt::WindowFlags())
    , _small(small)
    , _grid(new QGridLayout)
    , _name(new PavrikLabel(this))
    , _value(new SignalLineEdit(this))
    , _unit(new PavrikLabel(this))
{
    setStyleSheet(quantityEditStyle(_small));

    _name->setObjectName(QStringLiteral("name"));
    _name->setSmallestFontSize(c_smallestNameFontSize);
    // The top row is tall enough for two lines at the smallest size: a name
    // that does not fit one ("Подъем прижимной балки") is read whole on two.
    _name->setTwoLinesWhenLong(true);
    _name->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    _value->setObjectName(QStringLiteral("value"));
    // The field takes its whole row, so a finger on the lower part of the
    // tile still reaches it; its text stays centred where it was.
    _value->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    _value->setAlignment(Qt::AlignRight);
    _value->setFocusPolicy(Qt::StrongFocus);
    _unit->setObjectName(QStringLiteral("unit"));
    setFocusProxy(_value);

    _grid->setContentsMargins(8, 0, 8, 0);
    // The rows lie close; the unit keeps the gap from the caption beside it.
    _grid->setHorizontalSpacing(Style::TEXT_GAP);
    _grid->setVerticalSpacing(2);
    _grid->addWidget(_name, 0, 0, Qt::AlignLeft);
    _grid->addWidget(_unit, 0, 1, Qt::AlignRight);
    _grid->addWidget(_value, 1, 0, 1, 2);
    _grid->setRowMinimumHeight(0, c_tileHeight / 3);
    _grid->setRowMinimumHeight(1, c_tileHeight * 2 / 3);

    auto *background = new QWidget(this);
    background->setObjectName(QStringLiteral("bgQuantityEdit"));
    background->setContentsMargins(0, 0, 0, 0);
    background->setLayout(_grid);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(background);

    setFixedHeight(c_tileHeight);

    connect(_value, &QLineEdit::returnPressed, this, &QuantityEdit::checkValueAndCommit);
    connect(_value, &SignalLineEdit::digitPadRequested, this, &QuantityEdit::digitPadRequested);
    connect(_value, &SignalLineEdit::focused, this, &QuantityEdit::focused);
}

QuantityEdit::~QuantityEdit() = default;

void QuantityEdit::setName(const QString &name)
{
    // Measured with the unit in the caption's full size, so that a shorter
    // name after a long one still leaves the unit its room.
    showUnitAt(c_captionFontSize);
    _name->setFixedWidth(nameLabelWidth());
    _name->setText(name, -1);
    // A long caption set a step smaller takes its unit along: the two read
    // as one line, not as a caption beside a larger word.
    showUnitAt(QFontInfo(_name->shownFont()).pixelSize());
}

void QuantityEdit::showUnitAt(int fontSize)
{
    _unit->setText(_unit->text(), fontSize);
    // The label keeps the width of the unit in the caption's full size, so
    // the name's width taken beside it stays true.
    if (fontSize == c_captionFontSize)
        _unit->setFixedWidth(_unit->textLength());
}

int QuantityEdit::nameLabelWidth() const
{
    const QMargins margins = _grid->contentsMargins();
    return width() - _unit->width() - _grid->horizontalSpacing() - margins.left() - margins.right();
}

void QuantityEdit::setUnit(const QString &unit)
{
    _unit->setText(unit, -1);
    _unit->setFixedWidth(_unit->textLength());
}

void QuantityEdit::setValueString(const QString &value)
{
    _value->setValueText(UnitTransformer::trimDotZeros(value));
}

QString QuantityEdit::valueString() const
{
    return _value->text();
}

void QuantityEdit::setValueRange(double lowest, double highest, int decimals)
{
    const QValidator *old = _value->validator();
    _value->setValidator(nullptr);
    delete old;
    if (decimals != 0)
        _value->setValidator(new DoubleValidator(lowest, highest, decimals, _value));
    else
        _value->setValidator(new IntValidator(qRound(lowest), qRound(highest), _value));
}

void QuantityEdit::setInvalidEntries(QVector<double> entries)
{
    _invalidEntries = std::move(entries);
}

void QuantityEdit::selectEditField()
{
    _value->setFocus();
    _value->selectAll();
}

void QuantityEdit::checkValueAndCommit()
{
    // A field without a validator commits any text; one that is no number
    // is no multiple of anything, least of all of 0.
    bool isNumber = false;
    const double value = std::abs(_value->text().toDouble(&isNumber));
    for (const double entry : qAsConst(_invalidEntries)) {
        if (isNumber && refuses(entry, value)) {
            _value->setText(_value->textOnEntry());
            break;
        }
    }
    emit valueCommitted();
}

void QuantityEdit::resizeEvent(QResizeEvent *event)
{
    setStyleSheet(quantityEditStyle(_small));
    QWidget::resizeEvent(event);
}
