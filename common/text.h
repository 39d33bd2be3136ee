// The texts the player reads, written in English where they are used and translated when
// shown. The core has no toolkit: the window layer installs the function that looks a text up in
// the player's language, and until it does, every text stays English.
//
// lupdate collects the texts from the calls below: translated() and the TEXT_NOOP marker stand for
// Qt's translate() and QT_TRANSLATE_NOOP, so the first argument names the context a translator
// sees ("Map", "Lookups", "Help") and the second is the English text itself, a literal.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text in a table for translation; translated() translates it when it is shown.
#define TEXT_NOOP(context, source) source

namespace orvel {

// Looks an English text of a context up in the player's language; the text itself when there
// is no translation.
using Translator = std::string (*)(const char* context, const char* source);

// Installs the translator for every later translated(); nullptr goes back to English.
void set_translator(Translator translator);

// The text in the player's language.
std::string translated(const char* context, const char* source);

// Fills a text's numbered places, %1 to %9, with the arguments in that order wherever they
// stand, so that a translation can put them in its own order. A place with no argument, and a
// '%' before anything but 1..9, stay as they are.
std::string filled(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace orvel
