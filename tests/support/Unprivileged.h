#pragma once

// Test support: runs a check in a child process without the power to write where its user may
// not, so that a read-only folder is read-only even when the tests run as root (root writes
// through any permission bits). The child returns 0 for success; the parent gets that code, or
// -1 when the child did not end normally.

#include <functional>

#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

inline int runUnprivileged(const std::function<int()>& check) {
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        // "nobody": owns nothing the test made.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(100);
        ::_exit(check());
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace testsupport
