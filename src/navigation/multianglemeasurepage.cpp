/*
 * Shows one angle and reports it again after a successful commit in the edit field.
 */
#include "navigation/multianglemeasurepage.h"

#include "widgets/quantityedit.h"

#include <cmath>

namespace navigation {

MultiAngleMeasurePage::MultiAngleMeasurePage(bool small, QWidget *parent)
    : SingleValuePage(QStringLiteral("multiAngleQE"), QuantityField::Kind::Angle, 0.0, 360.0, QT_TR_NOOP("Angle"),
                      small, parent)
{
    connect(value().edit(), &QuantityEdit::valueCommitted, this, &MultiAngleMeasurePage::onAngleChanged);
}

MultiAngleMeasurePage::~MultiAngleMeasurePage() = default;

void MultiAngleMeasurePage::setAngle(double angle)
{
    // Drops the sign, so -90 is shown as 90.
    updateValue(std::abs(angle));
}

void MultiAngleMeasurePage::onAngleChanged()
{
    // A refused entry ends here, without a signal.
    if (!value().commit())
        return;
    // The page is refreshed before listeners hear of the angle.
    updateValue(value().value());
    emit angleChanged(value().value());
}

} // namespace navigation
