#pragma once

namespace process {

// The profile-wide values every step takes as its defaults and corrections.
// The screens set them from machine parameters and their own controls; they
// stay when the Pipeline takes another profile.
struct StepDefaults
{
    double automaticUp = 0.0;
    double hemGapUp = 0.0;
    double retreat = 0.0;
    double materialCorrection = 0.0;
    double maximumAngle = 135.0;
    double backgaugeHeight = 0.0;
    double clearanceAdditional = 0.0;
    double clearanceHemAdditional = 0.0;
};

} // namespace process
