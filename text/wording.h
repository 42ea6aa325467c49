#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace velox {

// What a text built by toolkit-free code needs from the user's language: the translation of each
// of its English texts (found by lupdate in QT_TRANSLATE_NOOP) and the language's numbers. The
// desktop answers with Qt's translator and QLocale, the page with its catalogue and its decimal
// point, so that both show the same words from the same code.
class Wording {
  public:
    virtual ~Wording() = default;
    // source (English, UTF-8) of a translation context, in the user's language (UTF-8).
    virtual std::string Translate(const char* context, const char* source) const = 0;
    // value with exactly decimals digits after the separator, without grouping.
    virtual std::string Number(double value, int decimals) const = 0;
};

// pattern with %1 to %9 replaced by args in one pass, as QString::arg with several arguments
// does: a marker inside an argument stays as it is, one with no argument too.
std::string ArgText(std::string_view pattern, std::initializer_list<std::string_view> args);

// A wording from a table of translations and a decimal separator: English with a point when the
// table is empty. Numbers are C-locale fixed decimals with the separator put in.
class TableWording final : public Wording {
  public:
    void SetDecimalSeparator(std::string separator) { separator_ = std::move(separator); }
    void Add(std::string context, std::string source, std::string shown);
    void Clear() { table_.clear(); }

    std::string Translate(const char* context, const char* source) const override;
    std::string Number(double value, int decimals) const override;

  private:
    std::map<std::pair<std::string, std::string>, std::string, std::less<>> table_;
    std::string separator_ = ".";
};

}  // namespace velox
