#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

namespace fuzz {

// Sets up a headless Qt process whose home, settings and files lie in one
// temporary folder, which is also the working folder. The LLVMFuzzerInitialize
// of every target calls it.
void initialise(int *argc, char ***argv);

// The temporary folder of this process.
QString folder();

// Writes the input to the named file in the folder and returns its path.
QString writeInput(const uint8_t *data, size_t size, const QString &name);

// Ends the process with a report when a promise of the code under test does
// not hold, so that the fuzzer keeps the input.
[[noreturn]] void fail(const char *what);

} // namespace fuzz
