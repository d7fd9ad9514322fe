#pragma once

namespace testsupport {

// From now on the calling process and whatever it starts are on a file
// system that cannot swap two names in one step, as a stick's FAT or a
// network folder: renameat2() with RENAME_EXCHANGE fails with EINVAL there,
// every other call works. It cannot be undone, so only a forked child calls
// it, before it starts any thread. False where it cannot be had (no
// seccomp, not Linux).
bool actAsFileSystemWithoutNameSwaps();

} // namespace testsupport
