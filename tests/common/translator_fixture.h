// A fixture for tests that install a translator, and the translator that shows which words of a
// text went through translated() or counted(): it puts every word of a text between [ and ].
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/text.h"

namespace orvel {

inline constexpr char kOpenMark = '[';
inline constexpr char kCloseMark = ']';

inline bool is_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Goes back to English after each test, whatever translator the test installed.
class TranslatorTest : public ::testing::Test {
  protected:
    void TearDown() override {
        set_translator(nullptr);
        set_count_translator(nullptr);
    }

    // Installs the translators that mark every word of the texts of `context`, a run of letters
    // at a time ("can't" becomes "[can]'[t]"); the texts of any other context stay bare. A
    // counted text reads its count in place of %n ("%n hints" becomes "3 [hints]").
    static void mark_words_of(const char* context) {
        marked_context() = context;
        set_translator(&marked);
        set_count_translator(&marked_counted);
    }

  private:
    static std::string& marked_context() {
        static std::string context;
        return context;
    }

    static std::string marked(const char* context, const char* source) {
        const std::string_view text = source;
        if (context != marked_context()) {
            return std::string(text);
        }
        std::string result;
        for (size_t i = 0; i < text.size(); ++i) {
            const bool starts = is_letter(text[i]) && (i == 0 || !is_letter(text[i - 1]));
            const bool ends =
                is_letter(text[i]) && (i + 1 == text.size() || !is_letter(text[i + 1]));
            if (starts) {
                result += kOpenMark;
            }
            result += text[i];
            if (ends) {
                result += kCloseMark;
            }
        }
        return result;
    }

    static std::string marked_counted(const char* context, const char* source, int64_t count) {
        std::string text = marked(context, source);
        for (size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at)) {
            text.replace(at, 2, std::to_string(count));
        }
        return text;
    }
};

// The words (runs of letters) of a text that stand outside [ and ], leaving out the given names,
// which are written the same in every language.
inline std::vector<std::string> unmarked_words(std::string_view text,
                                               const std::set<std::string_view>& names) {
    std::vector<std::string> words;
    bool inside = false;
    std::string word;
    for (size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : ' ';
        if (!inside && is_letter(c)) {
            word += c;
            continue;
        }
        if (!word.empty() && !names.contains(word)) {
            words.push_back(word);
        }
        word.clear();
        inside = c == kOpenMark || (inside && c != kCloseMark);
    }
    return words;
}

}  // namespace orvel
