#pragma once

#include <QSize>

// Constants and enumerations shared across the areas.
namespace Globals {

inline const QSize SIZE_MIN(1024, 768);
constexpr int NR_OF_PARAMETERS = 1000;
constexpr int NR_OF_PROCESSES_EC = 30;
constexpr int NR_OF_PROCESSES_SC = 6;
constexpr int NR_OF_SIGNALS = 100;
constexpr int NR_OF_INFOS = 50;
constexpr int NR_OF_MESSAGES = 10;
constexpr int SIZE_OF_JOB = 25;
constexpr int NR_OF_JOB_VALUES = 3001;

// The first value of a job vector: what the controller does with the steps.
enum JOB_MODE : int { JOB_SHEAR = 2, JOB_BEND = 3 };

// Which current job of the operating screens is selected.
enum EM_MODE : int { EM_NONE = 0, EM_BEND = 1, EM_SHEAR = 2 };

} // namespace Globals
