#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace velox {
namespace {

// Where qt_add_translations embeds the compiled .qm files (see i18n/CMakeLists.txt).
const QString kResourceDir = QStringLiteral(":/i18n");

}  // namespace

Translations::Translations(const QStringList& uiLanguages) {
    for (const QString& uiLanguage : uiLanguages) {
        const QLocale candidate(uiLanguage);
        // The source texts are English: a user who puts English first gets them, even when a
        // language we translate comes later in the list.
        if (candidate.language() == QLocale::English) break;
        if (!program_.load(candidate, QStringLiteral("velox"), QStringLiteral("_"), kResourceDir))
            continue;
        QCoreApplication::installTranslator(&program_);
        language_ = program_.language();
        hasQt_ = qt_.load(candidate, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        if (hasQt_) QCoreApplication::installTranslator(&qt_);
        break;
    }
}

Translations::~Translations() {
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&program_);
}

}  // namespace velox
