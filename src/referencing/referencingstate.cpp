/*
 * Maps each referencing state to the operator's next step and a short description, written back
 * into the process. ReferencingProcess::referenceState() picks the object by state. The
 * description is set before the step, because setStep() may signal and a slot may then read the
 * matching text.
 */
#include "referencing/referencingstate.h"

#include "referencing/referencingprocess.h"

namespace referencing {

// The descriptions are for the log and service staff and stay English.

void ReferencingStateError::reference(ReferencingProcess *process)
{
    process->setDescriptionShort(QStringLiteral(
            "Error ocurred in referencing! RefStateFinish was reached before all elements were referenced"));
    process->setStep(RefState::StepError);
}

void ReferencingStateInit::reference(ReferencingProcess *process)
{
    process->setDescriptionShort(QStringLiteral("Close bending beam"));
    process->setStep(RefState::CloseBb);
}

void ReferencingStateCB::reference(ReferencingProcess *process)
{
    process->setDescriptionShort(QStringLiteral("Reference clamping beam"));
    process->setStep(RefState::ReferenceCb);
}

// The open bit chooses the step within one state: done bits 0x01 give ReferenceBbClosed, 0x21 give
// ReferenceBbOpen, so moving the beam changes the step without a state change.
void ReferencingStateBB::reference(ReferencingProcess *process)
{
    process->setDescriptionShort(QStringLiteral("Reference bending beam"));
    process->setStep(process->getBbOpen() ? RefState::ReferenceBbOpen : RefState::ReferenceBbClosed);
}

void ReferencingStateBG::reference(ReferencingProcess *process)
{
    process->setDescriptionShort(QStringLiteral("Start backgauge referencing"));
    process->setStep(RefState::StartBg);
}

void ReferencingStateFinished::reference(ReferencingProcess *process)
{
    process->setDescriptionShort(QStringLiteral("Referencing done"));
    process->setStep(RefState::Done);
}

} // namespace referencing
