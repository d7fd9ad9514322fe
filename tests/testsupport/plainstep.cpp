#include "testsupport/plainstep.h"

#include "core/backgauge.h"

namespace testsupport {

BendingStep plainStep(int stepNr)
{
    BendingStep step;
    step.setStepNr(stepNr);
    step.setBendingAngleEnd(90);
    step.setBackgaugeDistanceEnd(Backgauge(100 + stepNr, 100 + stepNr));
    step.setUpperBeamClearanceDefault(10, 10);
    step.setPiecesTotal(1);
    return step;
}

} // namespace testsupport
