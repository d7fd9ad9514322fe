#pragma once

namespace machine {

// One step as the simulator plays it, decoded from a step block of the job
// vector; lengths in mm, angles in degrees. A stamped step is played as one
// such record per stroke.
struct ProcessStep
{
    int stepNumber = 0;
    int stampIndex = 0;
    int teachIn = 0;
    int stamping = 0;
    int stampRepetitions = 0;
    double startBackgaugeLeft = 0.0;
    double startBackgaugeRight = 0.0;
    double targetBackgaugeLeft = 0.0;
    double targetBackgaugeRight = 0.0;
    double bendingAngle = 0.0;
    double startClearance = 0.0;
    double clearance = 0.0;
    double hemGap = 0.0;
    double clampingPosition = 0.0;
    double stampStepLeft = 0.0;
    double stampStepRight = 0.0;
    double stampAngle = 0.0;
    int piecesTotal = 0;
    int pieceNumber = 0;
};

} // namespace machine
