// Any text in the two level boxes: Show and Where? always answer with a full caption.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/numbers.h"
#include "lookups/lookups.h"

namespace {

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool starts_with_then_more(const std::string& text, std::string_view prefix) {
    return text.size() > prefix.size() && text.starts_with(prefix);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const orvel::ShowCaptions show = orvel::show_captions(text);
    check(starts_with_then_more(show.mushrooms, "Mushrooms: "));
    check(starts_with_then_more(show.ratlings, "Level of Ratlings: "));

    const std::string advice = orvel::where_caption(text);
    const std::optional<double> level = orvel::read_number(text);
    check(level ? advice == orvel::advice_for_level(*level)
                : advice == "Type your character's level first.");
    check(advice.find("item") != std::string::npos || !level);
    return 0;
}
