/*
 * Installs a seccomp filter that makes renameat2() fail for one flag and lets all other calls
 * through.
 */
#include "testsupport/noswapfilesystem.h"

#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#endif

namespace testsupport {

bool actAsFileSystemWithoutNameSwaps()
{
#if defined(Q_OS_LINUX) && defined(SYS_renameat2) && defined(RENAME_EXCHANGE)
    // The flags are renameat2's fifth argument; the filter reads their low
    // half.
    constexpr unsigned flagsOffset = offsetof(seccomp_data, args) + 4 * sizeof(quint64)
#if Q_BYTE_ORDER == Q_BIG_ENDIAN
                                     + sizeof(quint32)
#endif
        ;
    // Jump counts start at the following instruction. Another system call skips three, to ALLOW;
    // renameat2 goes on to load its flags, and without RENAME_EXCHANGE skips one, also to ALLOW.
    // With the flag set it falls through to the EINVAL return.
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_renameat2, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, flagsOffset),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, RENAME_EXCHANGE, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EINVAL & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program = {static_cast<unsigned short>(sizeof filter / sizeof filter[0]), filter};
    // The kernel refuses a filter from an unprivileged process that has not first given up gaining
    // privileges.
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0
           && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program, 0, 0) == 0;
#else
    return false;
#endif
}

} // namespace testsupport
