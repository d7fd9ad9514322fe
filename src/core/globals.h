#pragma once

#include <QSize>

// Constants and enumerations shared across the areas.
namespace Globals {

inline const QSize SIZE_MIN(1024, 768);
// Whether a panel of this size is the smallest one, which has compact
// variants of many screens.
inline bool isSmallPanel(const QSize &panel)
{
    return panel == SIZE_MIN;
}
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

// The task an explorer, its tile grid or a file dialog is built for, fixed
// for the object's life. 0 and 1 browse the profile store (profile tiles);
// 2 to 7 browse mounted volumes (file tiles): 2 to 6 through the file dialog,
// 7 as the file manager of the program settings.
enum EXPLORER_MODE : int {
    OPEN_PROFILE = 0,
    SAVE_PROFILE_AS = 1,
    EXPORT_PROFILES = 2,
    IMPORT_PROFILES = 3,
    SELECT_DIRECTORY = 4,
    SELECT_FILE = 5,
    SELECT_FILES = 6,
    FILE_MANAGER = 7
};

} // namespace Globals
