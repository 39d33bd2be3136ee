/*
 * Keeps the installed translators in two file-level function pointers, where null means English,
 * and routes translated() and counted() through them. Without a count translator, counted() picks
 * `one` for a count of 1 and `many` otherwise, and replaces %n itself; filled() replaces %1 to %9
 * by position in the argument list.
 */
#include "common/text.h"

namespace orvel {
namespace {

Translator installed_translator = nullptr;
CountTranslator installed_count_translator = nullptr;

// The text with each %n replaced by the count's digits.
std::string with_count(std::string_view text, int64_t count) {
    const std::string digits = std::to_string(count);
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        // A '%' at the very end, or followed by anything but 'n', is copied as it is.
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == 'n') {
            result += digits;
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

}  // namespace

void set_translator(Translator translator) {
    installed_translator = translator;
}

void set_count_translator(CountTranslator translator) {
    installed_count_translator = translator;
}

std::string translated(const char* context, const char* source) {
    return installed_translator ? installed_translator(context, source) : std::string(source);
}

std::string counted(const char* context, int64_t count, const char* one, const char* many) {
    if (installed_count_translator) {
        // The translator gets only `many`; `one` is read only by the English fallback.
        return installed_count_translator(context, many, count);
    }
    return with_count(count == 1 ? one : many, count);
}

std::string filled(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::string result;
    result.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        const bool place = pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
                           pattern[i + 1] <= '9';
        // args.size() marks "not a place", so "%3" with two arguments copies both characters as
        // they are.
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
