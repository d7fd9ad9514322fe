/*
 * Edits the four measures of an arc and reports each committed one with its own signal and the
 * arc's start index. setArc fills the fields from outside, while the slots take the user's
 * entries. The rise depends on radius and angle, so both paths work out its limit anew through
 * utils::arc::segmentHeight and set a rise beyond it to 0. The last field used is remembered and
 * made the focus proxy, so that the selection can return to it after an update.
 */
#include "navigation/arcmeasurepage.h"

#include "core/utils_geo.h"
#include "dialogs/confirmationdialog.h"
#include "navigation/pagegrid.h"
#include "widgets/quantityedit.h"

#include <QEvent>
#include <QGridLayout>

#include <cmath>

namespace navigation {

namespace {

constexpr double c_longest = 10000.0;

} // namespace

ArcMeasurePage::ArcMeasurePage(bool small, QWidget *parent)
    : QWidget(parent)
    , _segmentsEdit(new QuantityEdit(small, this))
    , _radiusEdit(new QuantityEdit(small, this))
    , _angleEdit(new QuantityEdit(small, this))
    , _riseEdit(new QuantityEdit(small, this))
    , _lastSelected(_segmentsEdit)
    , _segments(_segmentsEdit, QuantityField::Kind::Count)
    , _radius(_radiusEdit, QuantityField::Kind::Length)
    , _angle(_angleEdit, QuantityField::Kind::Angle)
    , _rise(_riseEdit, QuantityField::Kind::Length)
{
    _segmentsEdit->setObjectName(QStringLiteral("QEArcSegments"));
    _radiusEdit->setObjectName(QStringLiteral("QEArcRadius"));
    _angleEdit->setObjectName(QStringLiteral("QEArcAngle"));
    _riseEdit->setObjectName(QStringLiteral("QEArcRise"));

    QGridLayout *grid = createPageGrid(this, Qt::AlignCenter);
    const Qt::Alignment topLeft = Qt::AlignTop | Qt::AlignLeft;
    grid->addWidget(_segmentsEdit, 0, 0, topLeft);
    grid->addWidget(_radiusEdit, 0, 1, topLeft);
    grid->addWidget(_angleEdit, 1, 0, topLeft);
    grid->addWidget(_riseEdit, 1, 1, topLeft);
    setFocusProxy(_lastSelected);

    connect(_segmentsEdit, &QuantityEdit::valueCommitted, this, &ArcMeasurePage::onSegmentCountChanged);
    connect(_radiusEdit, &QuantityEdit::valueCommitted, this, &ArcMeasurePage::onArcRadiusChanged);
    connect(_angleEdit, &QuantityEdit::valueCommitted, this, &ArcMeasurePage::onArcAngleChanged);
    connect(_riseEdit, &QuantityEdit::valueCommitted, this, &ArcMeasurePage::onArcRiseChanged);
    // Gaining the focus also counts as use, so the next updateArc selects that field again if it
    // is enabled.
    for (QuantityEdit *field : {_segmentsEdit, _radiusEdit, _angleEdit, _riseEdit})
        connect(field, &QuantityEdit::focused, this, [this, field] { setLastSelected(field); });

    _segments.setLimits(3, 99);
    _radius.setLimits(0.0, c_longest);
    _angle.setLimits(-720.0, 720.0);
    // Only a first range: updateArc and setMinMaxRise replace it with the limit of the arc at
    // hand.
    _rise.setLimits(-c_longest, c_longest);
    for (QuantityField *value : {&_segments, &_radius, &_angle, &_rise})
        value->setValue(0.0);
    setUnitResources();
}

ArcMeasurePage::~ArcMeasurePage() = default;

void ArcMeasurePage::setArc(int arcStartIndex, int segments, double angle, double radius, double rise,
                            TaperedPointSet pointSet)
{
    _arcStartIndex = arcStartIndex;
    updateArc(segments, angle, radius, rise, pointSet);
}

void ArcMeasurePage::onSegmentCountChanged()
{
    if (!_segments.commit())
        return;
    select(_segmentsEdit);
    // The field's value is rounded to a whole count. The rise limit is not touched, as it comes
    // from radius and angle alone.
    emit arcSegmentCountChanged(_arcStartIndex, qRound(_segments.value()));
}

void ArcMeasurePage::onArcRadiusChanged()
{
    if (!_radius.commit())
        return;
    // Runs before the radius signal: if the new radius forces the rise back to 0, arcRiseChanged
    // goes out first and arcRadiusChanged after it.
    setMinMaxRise();
    select(_radiusEdit);
    emit arcRadiusChanged(_arcStartIndex, _radius.value());
}

void ArcMeasurePage::onArcAngleChanged()
{
    if (!_angle.commit())
        return;
    setMinMaxRise();
    select(_angleEdit);
    emit arcAngleChanged(_arcStartIndex, _angle.value());
}

void ArcMeasurePage::onArcRiseChanged()
{
    if (!_rise.commit())
        return;
    select(_riseEdit);
    emit arcRiseChanged(_arcStartIndex, _rise.value());
}

void ArcMeasurePage::showEvent(QShowEvent *event)
{
    setLanguageResources();
    setUnitResources();
    QWidget::showEvent(event);
}

void ArcMeasurePage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setLanguageResources();
    else
        QWidget::changeEvent(event);
}

void ArcMeasurePage::setLanguageResources()
{
    _segmentsEdit->setName(tr("Segments"));
    _radiusEdit->setName(tr("Radius"));
    _angleEdit->setName(tr("Arc angle"));
    _riseEdit->setName(tr("Rise"));
}

void ArcMeasurePage::setUnitResources()
{
    // The rise keeps the range its arc narrowed it to.
    for (QuantityField *value : {&_segments, &_radius, &_angle, &_rise})
        value->applyUnit();
}

void ArcMeasurePage::updateArc(int segments, double angle, double radius, double rise, TaperedPointSet pointSet)
{
    _segments.setValue(segments);
    _angle.setValue(angle);
    _radius.setValue(radius);

    // The limit ignores the sign of the angle, so -90 gives the same as 90.
    const double limit = utils::arc::segmentHeight(radius, std::abs(angle));
    // The range is set before the value. With a limit of 30, a rise of 45 or -45 becomes 0, and
    // one of 30 stays.
    _rise.setLimits(-limit, limit);
    const bool exceeds = std::abs(rise) > limit;
    _rise.setValue(exceeds ? 0.0 : rise);

    const bool onePointSet = pointSet == TaperedPointSet::MAIN || pointSet == TaperedPointSet::TAPERED;
    // Enabling comes before select, which ignores a disabled field.
    for (QuantityEdit *field : {_segmentsEdit, _angleEdit, _riseEdit})
        field->setEnabled(!onePointSet);
    select(onePointSet ? _radiusEdit : _lastSelected);
    update();

    // The message comes last, when the fields already show the new arc.
    if (exceeds) {
        ConfirmationDialog::message(
            tr("The rise value exceeds the limits for this arc.\n\nRise was reset to the possible maximum value."));
    }
}

void ArcMeasurePage::setMinMaxRise()
{
    const double limit = riseLimit();
    _rise.setLimits(-limit, limit);
    // A rise equal to the limit is kept. Beyond it, the 0 goes out through the signal before the
    // message appears.
    if (std::abs(_rise.value()) <= limit)
        return;
    _rise.setValue(0.0);
    emit arcRiseChanged(_arcStartIndex, 0.0);
    ConfirmationDialog::message(
        tr("The rise value exceeds the limits for this arc.\n\nRise was reset to the maximum possible value."));
}

void ArcMeasurePage::setLastSelected(QuantityEdit *field)
{
    // A disabled field must not become the focus proxy, as it cannot take the focus.
    if (!field->isEnabled())
        return;
    _lastSelected = field;
    setFocusProxy(field);
}

void ArcMeasurePage::select(QuantityEdit *field)
{
    if (!field->isEnabled())
        return;
    setLastSelected(field);
    field->selectEditField();
}

double ArcMeasurePage::riseLimit() const
{
    // Reads the fields' values, so a caller must commit a new radius or angle first.
    return utils::arc::segmentHeight(_radius.value(), std::abs(_angle.value()));
}

} // namespace navigation
