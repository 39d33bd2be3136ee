// The player's language: the program speaks the first of the desktop's languages that it has a
// translation for, English when it has none.
#pragma once

#include <QLocale>
#include <QString>

namespace orvel {

// Installs the program's translation and Qt's own for the first of the locale's languages that
// the program speaks, and has the core's texts translated through them too; English, the
// program's own language, counts as one it speaks. The language installed ("de"); empty when
// English comes first or no language matches, and nothing is installed: the texts stay English.
// The translations come from the resources, never from a file.
QString use_language(const QLocale& locale);

}  // namespace orvel
