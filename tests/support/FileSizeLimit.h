#pragma once

#include <csignal>

#include <sys/resource.h>

// While it lives, no file of this process may grow beyond bytes; a write
// past the limit fails with EFBIG instead of raising SIGXFSZ, as on a disk
// that takes only part of a file.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        ok = ::getrlimit(RLIMIT_FSIZE, &previous) == 0;
        rlimit lowered = previous;
        lowered.rlim_cur = bytes;
        ok = ok && ::setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit()
    {
        if (ok)
            ::setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }
    bool isValid() const { return ok; }

private:
    rlimit previous {};
    void (*previousHandler)(int) = SIG_DFL;
    bool ok = false;
};
