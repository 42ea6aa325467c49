#pragma once

#include <QLocale>
#include <QStringList>
#include <QTranslator>

namespace velox {

// The program's texts in the user's language, and Qt's own standard texts (OK, Cancel, file
// dialogs) in the same language, for as long as this object lives. Needs the application object.
//
// The language is the first of the user's languages (for the system locale: LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG, as Qt reads them) that Velox has a translation for; English met first, or
// a list with no translated language, leaves every text as written in the source. Qt's texts
// come from the system's Qt translations when they are installed, and only along with ours, so
// that a window never mixes two languages other than English.
class Translations {
  public:
    // uiLanguages: BCP 47 names in the user's order of preference, e.g. {"fr-CA", "de"}.
    explicit Translations(const QStringList& uiLanguages = QLocale::system().uiLanguages());
    ~Translations();

    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The language shown, e.g. "de"; empty while the program speaks English.
    QString Language() const { return language_; }
    bool HasQtTranslation() const { return hasQt_; }

  private:
    QTranslator program_;
    QTranslator qt_;
    QString language_;
    bool hasQt_ = false;
};

}  // namespace velox
