#include "windows/language.h"

#include <string>

#include <QCoreApplication>
#include <QTranslator>

#include "common/text.h"

namespace orvel {
namespace {

constexpr const char* kTranslations = ":/translations";

std::string qt_translated(const char* context, const char* source) {
    return QCoreApplication::translate(context, source).toStdString();
}

// Qt picks the form of a counted text by the count, with the rule of the translation's language.
std::string qt_counted(const char* context, const char* source, int64_t count) {
    return QCoreApplication::translate(context, source, nullptr, static_cast<int>(count))
        .toStdString();
}

// Installs the program's translation, Qt's own words (OK, Cancel, a text box's menu) in the same
// language where Qt has them, and the core's translator.
void install(QTranslator* program, const QLocale& language) {
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(language, "qtbase", "_", kTranslations)) {
        QCoreApplication::installTranslator(qt);
    } else {
        delete qt;
    }
    QCoreApplication::installTranslator(program);
    set_translator(qt_translated);
    set_count_translator(qt_counted);
}

// The language whose translation stands in for `language`: Portuguese from Portugal, or from
// anywhere, reads the Brazilian, the nearest the program has.
QLocale nearest_translated(const QLocale& language) {
    if (language.language() == QLocale::Portuguese) {
        return QLocale(QLocale::Portuguese, QLocale::Brazil);
    }
    return language;
}

}  // namespace

QString use_language(const QLocale& locale) {
    for (const QString& name : locale.uiLanguages()) {
        const QLocale language = nearest_translated(QLocale(name));
        // English is the language the program is written in: it needs no translation.
        if (language.language() == QLocale::English) {
            return {};
        }
        auto* program = new QTranslator(QCoreApplication::instance());
        if (program->load(language, "orvel-sewers", "_", kTranslations)) {
            install(program, language);
            return program->language();
        }
        delete program;
    }
    return {};
}

}  // namespace orvel
