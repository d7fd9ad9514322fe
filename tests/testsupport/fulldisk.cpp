#include "testsupport/fulldisk.h"

#include <csignal>

namespace testsupport {

FullDisk::FullDisk(rlim_t bytes)
{
    // The write fails with an error instead of ending the test.
    std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &_previous);
    rlimit full = _previous;
    full.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &full);
}

FullDisk::~FullDisk()
{
    ::setrlimit(RLIMIT_FSIZE, &_previous);
}

} // namespace testsupport
