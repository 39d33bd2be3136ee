#include "common/text.h"

namespace orvel {
namespace {

Translator installed_translator = nullptr;

}  // namespace

void set_translator(Translator translator) {
    installed_translator = translator;
}

std::string translated(const char* context, const char* source) {
    return installed_translator ? installed_translator(context, source) : std::string(source);
}

std::string filled(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::string result;
    result.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        const bool place = pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
                           pattern[i + 1] <= '9';
        const size_t index = place ? static_cast<size_t>(pattern[i + 1] - '1') : args.size();
        if (index < args.size()) {
            result += *(args.begin() + index);
            ++i;
        } else {
            result += pattern[i];
        }
    }
    return result;
}

}  // namespace orvel
