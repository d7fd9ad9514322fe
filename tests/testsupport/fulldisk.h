#pragma once

#include <sys/resource.h>

namespace testsupport {

// A full disk while it lives: every write to a regular file beyond `bytes`
// fails, as on a disk with no space left. Works for root too, whom folder
// permissions would not stop.
class FullDisk
{
public:
    explicit FullDisk(rlim_t bytes = 1024);
    ~FullDisk();
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

private:
    rlimit _previous{};
};

} // namespace testsupport
