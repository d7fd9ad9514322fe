#pragma once

#include <QProcessEnvironment>

namespace testsupport {

// The test's own program, run once more as the program starts on the
// panel, shows what the next start does with what a killed run left. The
// test names itself as the program (nameAsTheProgram()) before it writes
// the settings the start is to read, and its main() begins with
//     if (testsupport::isNextStart())
//         return testsupport::runAsNextStart(argc, argv);

// Named as the program names itself, so that the start reads the settings
// the test writes; in the standard paths of the test.
void nameAsTheProgram();

// Runs the start in a process of its own, with the test's environment and
// what extra adds; true when it ended by itself with exit code 0.
bool runNextStart(const QProcessEnvironment &extra = QProcessEnvironment());

// In main(): whether this process is such a start, and the start itself.
bool isNextStart();
int runAsNextStart(int &argc, char **argv);

} // namespace testsupport
