/*
 * Edits one bend angle through two linked fields, where an entry in either rewrites the other. The
 * setters split a signed angle into a magnitude for the fields and a sign kept in _direction. A
 * committed entry goes through normalizeAngle, which folds it to at most 180 and may flip
 * _direction; then both fields are rewritten and segmentAngleChanged carries the signed angle with
 * the stored point index.
 */
#include "navigation/anglemeasurepage.h"

#include "navigation/pagegrid.h"
#include "widgets/quantityedit.h"

#include <QEvent>
#include <QGridLayout>

#include <cmath>

namespace navigation {

namespace {

constexpr double c_straight = 180.0;
constexpr double c_fullTurn = 360.0;

} // namespace

AngleMeasurePage::AngleMeasurePage(bool small, QWidget *parent)
    : QWidget(parent)
    , _segmentEdit(new QuantityEdit(small, this))
    , _bendingEdit(new QuantityEdit(small, this))
    , _focusEdit(_segmentEdit)
    , _segment(_segmentEdit, QuantityField::Kind::Angle)
    , _bending(_bendingEdit, QuantityField::Kind::Angle)
{
    _segmentEdit->setObjectName(QStringLiteral("segmentAngleQE"));
    _bendingEdit->setObjectName(QStringLiteral("bendingAngleQE"));
    // A bend of 0 or 180 degrees is no bend.
    _segmentEdit->setInvalidEntries({0.0, c_straight});
    _bendingEdit->setInvalidEntries({0.0, c_straight});

    QGridLayout *grid = createPageGrid(this, Qt::AlignCenter);
    grid->addWidget(_segmentEdit, 0, 0, Qt::AlignTop | Qt::AlignLeft);
    grid->addWidget(_bendingEdit, 0, 1, Qt::AlignTop | Qt::AlignLeft);
    setFocusProxy(_focusEdit);

    connect(_segmentEdit, &QuantityEdit::valueCommitted, this, &AngleMeasurePage::onSegmentAngleChanged);
    connect(_bendingEdit, &QuantityEdit::valueCommitted, this, &AngleMeasurePage::onBendingAngleChanged);

    updateSegmentAngle(0.0, nullptr);
    setUnitResources();
}

AngleMeasurePage::~AngleMeasurePage() = default;

void AngleMeasurePage::setSegmentAngle(int pointIndex, double angle)
{
    // Enabled before the update, which selects the last used field only if it is enabled. An angle
    // of -135 gives direction -1, segment 135 and bending 45.
    _bendingEdit->setEnabled(true);
    _pointIndex = pointIndex;
    _direction = angle < 0.0 ? -1 : 1;
    updateSegmentAngle(std::abs(angle), nullptr);
}

void AngleMeasurePage::setMultiAngle(double angle)
{
    _bendingEdit->setEnabled(false);
    _pointIndex = -1;
    _direction = angle < 0.0 ? -1 : 1;
    updateSegmentAngle(std::abs(angle), nullptr);
}

QString AngleMeasurePage::segmentAngleText() const
{
    return _segmentEdit->valueString();
}

QString AngleMeasurePage::bendingAngleText() const
{
    return _bendingEdit->valueString();
}

void AngleMeasurePage::setSegmentAngleText(const QString &text)
{
    _segmentEdit->setValueString(text);
    _segmentEdit->checkValueAndCommit();
}

void AngleMeasurePage::setBendingAngleText(const QString &text)
{
    _bendingEdit->setValueString(text);
    _bendingEdit->checkValueAndCommit();
}

void AngleMeasurePage::onSegmentAngleChanged()
{
    if (!_segment.commit())
        return;
    // Entering 200 with direction 1 turns the direction to -1, shows 160 and 20, and emits -160.
    const double angle = normalizeAngle(_segment.value());
    updateSegmentAngle(angle, _segmentEdit);
    emit segmentAngleChanged(_pointIndex, angle);
}

void AngleMeasurePage::onBendingAngleChanged()
{
    if (!_bending.commit())
        return;
    // This must run before _direction is read below. With direction 1, an entry of 30 emits 150,
    // while an entry of 200 flips the direction, folds to 160 and emits -20.
    const double bending = normalizeAngle(_bending.value());
    const double angle = (c_straight - std::abs(bending)) * _direction;
    updateSegmentAngle(angle, _bendingEdit);
    emit segmentAngleChanged(_pointIndex, angle);
}

void AngleMeasurePage::showEvent(QShowEvent *event)
{
    setLanguageResources();
    setUnitResources();
    QWidget::showEvent(event);
}

void AngleMeasurePage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setLanguageResources();
    else
        QWidget::changeEvent(event);
}

void AngleMeasurePage::setLanguageResources()
{
    _segmentEdit->setName(tr("Segment angle"));
    _bendingEdit->setName(tr("Bending angle"));
}

void AngleMeasurePage::setUnitResources()
{
    // The range goes beyond 180 so that an entry can turn the bend round in normalizeAngle.
    _segment.setLimits(0.0, c_fullTurn);
    _bending.setLimits(0.0, c_fullTurn);
}

void AngleMeasurePage::updateSegmentAngle(double angle, QuantityEdit *field)
{
    const double segment = std::abs(angle);
    _segment.setValue(segment);
    _bending.setValue(c_straight - segment);
    // A null field, as passed by the setters, leaves the selection on the field used last.
    if (field)
        _focusEdit = field;
    if (_focusEdit->isEnabled())
        _focusEdit->selectEditField();
    update();
}

double AngleMeasurePage::normalizeAngle(double angle)
{
    // The flip works on the stored direction, so a second entry above 180 turns the bend back.
    // Within the fields' limits the magnitude ends between 0 and 180.
    if (angle >= c_straight) {
        _direction = -_direction;
        angle = c_fullTurn - angle;
    }
    return _direction * angle;
}

} // namespace navigation
