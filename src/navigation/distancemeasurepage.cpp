/*
 * Shows a distance without its sign, so -25 appears as 25, and reports a committed entry through
 * distanceChanged.
 */
#include "navigation/distancemeasurepage.h"

#include "widgets/quantityedit.h"

#include <cmath>

namespace navigation {

DistanceMeasurePage::DistanceMeasurePage(bool small, QWidget *parent)
    : SingleValuePage(QStringLiteral("distanceQE"), QuantityField::Kind::Length, 1.0, 10000.0, QT_TR_NOOP("Distance"),
                      small, parent)
{
    connect(value().edit(), &QuantityEdit::valueCommitted, this, &DistanceMeasurePage::onDistanceChanged);
}

DistanceMeasurePage::~DistanceMeasurePage() = default;

void DistanceMeasurePage::setDistance(double distance)
{
    updateValue(std::abs(distance));
}

void DistanceMeasurePage::onDistanceChanged()
{
    // Without a successful commit nothing is redrawn or emitted.
    if (!value().commit())
        return;
    // Redrawn before the signal, so receivers find the page up to date.
    updateValue(value().value());
    emit distanceChanged(value().value());
}

} // namespace navigation
