// The texts the player reads, written in English where they are used and translated when
// shown. The core has no toolkit: the window layer installs the function that looks a text up in
// the player's language, and until it does, every text stays English.
//
// lupdate collects the texts from the calls below: translated() and the TEXT_NOOP marker stand for
// Qt's translate() and QT_TRANSLATE_NOOP, and TEXT_N_NOOP for QT_TRANSLATE_N_NOOP, so the first
// argument names the context a translator sees ("Map", "Lookups", "Help") and the second is the
// English text itself, a literal.
//
// A text with a count ("%n positions") has as many forms as the player's language has for
// counts: one for 1 and one for the rest in English, three in Polish, and French takes its
// singular for 0 too. The translator picks the form by the count; counted() looks such a text up.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text in a table for translation; translated() translates it when it is shown.
#define TEXT_NOOP(context, source) source

// Marks a text with a count for translation, the English for every count but 1, with %n where
// the count stands ("%n positions"); counted() translates it.
#define TEXT_N_NOOP(context, source) source

namespace orvel {

// Looks an English text of a context up in the player's language; the text itself when there
// is no translation.
using Translator = std::string (*)(const char* context, const char* source);

// Looks a text with a count up in the player's language, in the form the language takes for
// `count`, with %n replaced by the count's digits; the source with %n replaced when there is no
// translation.
using CountTranslator = std::string (*)(const char* context, const char* source, int64_t count);

// Installs the translator for every later translated(); nullptr goes back to English.
void set_translator(Translator translator);

// Installs the translator for every later counted(); nullptr goes back to English.
void set_count_translator(CountTranslator translator);

// The text in the player's language.
std::string translated(const char* context, const char* source);

// The text for a count in the player's language, %n replaced by the count's digits. `many` is
// the text marked with TEXT_N_NOOP, the English for every count but 1 ("%n positions"); `one`
// the English for 1 ("1 position"), which the English alone reads.
std::string counted(const char* context, int64_t count, const char* one, const char* many);

// Fills a text's numbered places, %1 to %9, with the arguments in that order wherever they
// stand, so that a translation can put them in its own order. A place with no argument, and a
// '%' before anything but 1..9, stay as they are.
std::string filled(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace orvel
