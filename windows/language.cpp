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

}  // namespace

QString use_language(const QLocale& locale) {
    auto* program = new QTranslator(QCoreApplication::instance());
    if (!program->load(locale, "orvel-sewers", "_", kTranslations)) {
        delete program;
        return {};
    }
    // Qt's own words (OK, Cancel, a text box's menu) in the language the program's translation
    // is in.
    const QLocale language(program->language());
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(language, "qtbase", "_", kTranslations)) {
        QCoreApplication::installTranslator(qt);
    } else {
        delete qt;
    }
    QCoreApplication::installTranslator(program);
    set_translator(qt_translated);
    return program->language();
}

}  // namespace orvel
