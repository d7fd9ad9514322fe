#include "process/pipelineimpl.h"

// Manual steps (profiles entered step by step as back gauge and angle) and
// the runs of small bends of stamped steps and arcs.

int Pipeline::Impl::proposedStepIndex(int piece, int stepNr) const
{
    const StepReference previous = maxPreviousStep(piece, stepNr);
    return previous.index + stepNr - previous.step->stepNr();
}
