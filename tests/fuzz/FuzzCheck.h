#pragma once

#include <cstdio>
#include <cstdlib>

// A failed check of a fuzz target: says which one, then crashes, so that
// libFuzzer keeps the input.
#define FUZZ_REQUIRE(condition) \
    ((condition) ? void(0) : fuzzcheck::fail(#condition, __FILE__, __LINE__))

namespace fuzzcheck {
[[noreturn]] inline void fail(const char *condition, const char *file, int line)
{
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition);
    std::abort();
}
}
