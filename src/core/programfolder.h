#pragma once

#include <QString>

namespace utils {

// The program's own folder when it is writable, else the application's data
// folder (created when missing): where the program writes the files meant to
// sit beside it (licence notice, parameter file, secure storage).
QString writableProgramFolder();

} // namespace utils
