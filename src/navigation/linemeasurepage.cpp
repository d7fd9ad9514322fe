/*
 * Shows a line's length and a move offset as editable fields and reports accepted entries together
 * with the index of the line they belong to. The index is set by setLineLength or
 * focusMoveOffsetEditor and is -1 before that, so one of them has to run before a commit can name
 * a line. The length stays in its field after a commit, while the move field falls back to 0 each
 * time. Names and units are refreshed whenever the page is shown.
 */
#include "navigation/linemeasurepage.h"

#include "core/unittransformer.h"
#include "navigation/pagegrid.h"
#include "navigation/sidemenustyle.h"
#include "widgets/pavriktoolbutton.h"
#include "widgets/quantityedit.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>

#include <cmath>

namespace navigation {

namespace {

const QString c_zero = QStringLiteral("0");
constexpr double c_shortestLine = 1.0;
constexpr double c_longestLine = 10000.0;

} // namespace

LineMeasurePage::LineMeasurePage(bool small, QWidget *parent)
    : QWidget(parent)
    , _lengthEdit(new QuantityEdit(small, this))
    , _moveEdit(new QuantityEdit(small, this))
    , _pinButton(createPavrikToolButton(Icon::Pin, Qt::ToolButtonTextUnderIcon, this))
    , _length(_lengthEdit, QuantityField::Kind::Length)
{
    _lengthEdit->setObjectName(QStringLiteral("lengthQE"));
    _moveEdit->setObjectName(QStringLiteral("moveOffsetQE"));
    _pinButton->setObjectName(QStringLiteral("fixPointBtn"));

    QGridLayout *grid = createPageGrid(this, Qt::AlignTop | Qt::AlignLeft);
    const Qt::Alignment topLeft = Qt::AlignTop | Qt::AlignLeft;
    grid->addWidget(_lengthEdit, 0, 0, topLeft);
    grid->addWidget(_moveEdit, 0, 1, topLeft);
    grid->addWidget(_pinButton, 1, 0, topLeft);
    grid->addWidget(new QFrame(this), 1, 1, topLeft);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    setFocusProxy(_lengthEdit);

    connect(_lengthEdit, &QuantityEdit::valueCommitted, this, &LineMeasurePage::onLineLengthChanged);
    connect(_moveEdit, &QuantityEdit::valueCommitted, this, &LineMeasurePage::onMoveOffsetChanged);
    connect(_pinButton, &QToolButton::clicked, this, &LineMeasurePage::togglePinnedPoint);

    updateLineLength(0.0);
    _moveEdit->setValueString(c_zero);
    // The move field and the pin button start hidden and appear through setMoveEditorVisible and
    // setPinPointVisible.
    _moveEdit->hide();
    _pinButton->hide();
    setUnitResources();
}

LineMeasurePage::~LineMeasurePage() = default;

void LineMeasurePage::setLineLength(int lineIndex, double length)
{
    _lineIndex = lineIndex;
    updateLineLength(length);
}

// The offset is cleared on hiding as well as on showing, so an entry left uncommitted does not
// come back later.
void LineMeasurePage::setMoveEditorVisible(bool visible)
{
    _moveEdit->setValueString(c_zero);
    _moveEdit->setVisible(visible);
    if (visible)
        _moveEdit->selectEditField();
}

void LineMeasurePage::focusMoveOffsetEditor(int lineIndex)
{
    _lineIndex = lineIndex;
    resetMoveField();
}

void LineMeasurePage::setPinPointVisible(bool visible)
{
    _pinButton->setVisible(visible);
}

QString LineMeasurePage::lengthText() const
{
    return _lengthEdit->valueString();
}

void LineMeasurePage::setLengthText(const QString &text)
{
    _lengthEdit->setValueString(text);
    _lengthEdit->checkValueAndCommit();
}

// A refused commit ends here with no signal. An accepted one rewrites the field before the signal
// goes out, so a receiver that answers with setLineLength has the last word on what is shown.
void LineMeasurePage::onLineLengthChanged()
{
    if (!_length.commit())
        return;
    updateLineLength(_length.value());
    emit lineLengthChanged(_lineIndex, _length.value());
}

void LineMeasurePage::onMoveOffsetChanged()
{
    // The field has no validator; a text that is no number moves nothing.
    bool isNumber = false;
    const double typed = _moveEdit->valueString().toDouble(&isNumber);
    // The text has to be read before this reset, which overwrites it with 0. The reset runs for
    // refused texts too. With inches as the display unit, a typed 2 leaves as 50.8 while the field
    // is already back at 0.
    resetMoveField();
    if (!isNumber || !std::isfinite(typed))
        return;
    emit moveOffsetChanged(_lineIndex, UnitTransformer(typed).value(UnitTransformer::METRIC));
}

void LineMeasurePage::showEvent(QShowEvent *event)
{
    setLanguageResources();
    setUnitResources();
    QWidget::showEvent(event);
}

void LineMeasurePage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setLanguageResources();
    else
        QWidget::changeEvent(event);
}

void LineMeasurePage::setLanguageResources()
{
    _lengthEdit->setName(tr("Segment length"));
    _moveEdit->setName(tr("Move"));
    _pinButton->setText(tr("Pin point"));
}

void LineMeasurePage::setUnitResources()
{
    _length.setLimits(c_shortestLine, c_longestLine);
    _length.applyUnit();
}

// A disabled field takes the new value without being selected for input.
void LineMeasurePage::updateLineLength(double length)
{
    _length.setValue(length);
    if (_lengthEdit->isEnabled())
        _lengthEdit->selectEditField();
}

void LineMeasurePage::resetMoveField()
{
    _moveEdit->setValueString(c_zero);
    _moveEdit->selectEditField();
}

} // namespace navigation
