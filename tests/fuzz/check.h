// What every fuzz target does when an oracle disagrees with the code: say which rule broke and
// abort, so that libFuzzer reports the finding and saves the input that caused it.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace orvel::fuzz {

inline void check(bool holds, const char* rule) {
    if (!holds) {
        std::fprintf(stderr, "Broken rule: %s\n", rule);
        std::abort();
    }
}

}  // namespace orvel::fuzz
