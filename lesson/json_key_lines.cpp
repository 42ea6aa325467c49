/*
 * Finds the lines of object keys and array elements by running the text through nlohmann's SAX
 * parser and watching how far it has read. FindJsonKeyLines owns the counter: CountingIterator
 * writes it as the parser advances, and KeyLineHandler reads it when an event arrives. The handler
 * keeps a stack with one Container for each open object or array, from which it derives the path
 * of the next value. The values themselves are dropped.
 */
#include "json_key_lines.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>

namespace velox {
namespace {

// A pointer into the text that tells how far the parser has read: the SAX interface reports
// no positions, but the parser reads its input through this iterator, one character at a time
// and at most one beyond the token it reports.
struct CountingIterator {
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char* at = nullptr;
    const char* begin = nullptr;
    // A pointer, so that copies of the iterator made by the parser all update the one counter.
    std::size_t* read = nullptr;

    reference operator*() const { return *at; }
    CountingIterator& operator++() {
        ++at;
        *read = static_cast<std::size_t>(at - begin);
        return *this;
    }
    CountingIterator operator++(int) {
        CountingIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const CountingIterator& other) const { return at == other.at; }
};

// Returning true tells the parser to go on; only parse_error returns false. The counter and the
// result are held by reference and must outlive the handler.
class KeyLineHandler {
  public:
    using json = nlohmann::json;

    KeyLineHandler(std::string_view text, const std::size_t& read, JsonKeyLines& lines)
        : text_(text), read_(read), lines_(lines) {}

    bool null() { return Value(); }
    bool boolean(bool) { return Value(); }
    bool number_integer(json::number_integer_t) { return Value(); }
    bool number_unsigned(json::number_unsigned_t) { return Value(); }
    bool number_float(json::number_float_t, const json::string_t&) { return Value(); }
    bool string(json::string_t&) { return Value(); }
    bool binary(json::binary_t&) { return Value(); }
    bool start_object(std::size_t) { return Open(false); }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(true); }
    bool end_array() { return Close(); }
    // Called before the key's value is read, so current is ready when that value asks for its
    // path. In {"a": 1, "a": 2} the second "a" goes to duplicatePaths, and lineOf keeps the line
    // of the first.
    bool key(json::string_t& name) {
        Container& object = stack_.back();
        object.current = ChildPath(object.path, name);
        if (!object.keys.insert(name).second)
            lines_.duplicatePaths.push_back(object.current);
        else
            lines_.lineOf.emplace(object.current, LineAtOffset(text_, read_));
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
        return false;
    }

  private:
    struct Container {
        bool isArray = false;
        std::string path;
        std::size_t nextIndex = 0;
        std::string current;  // the path of the value being read
        std::set<std::string> keys;
    };

    // The path of the value about to be read, noting an array element's line.
    std::string NextPath() {
        if (stack_.empty()) return "";
        Container& parent = stack_.back();
        if (!parent.isArray) return parent.current;
        std::string path = ElementPath(parent.path, parent.nextIndex++);
        lines_.lineOf.emplace(path, LineAtOffset(text_, read_));
        return path;
    }
    bool Value() {
        // Called for its effect on an enclosing array, whose index must advance for plain values
        // too: in [1, {"a": 2}] the key's path is "[1].a", and would be "[0].a" if the 1 were not
        // counted.
        NextPath();
        return true;
    }
    bool Open(bool isArray) {
        Container container;
        container.isArray = isArray;
        // Must come before the push, since NextPath takes the top of the stack as the parent.
        container.path = NextPath();
        stack_.push_back(std::move(container));
        return true;
    }
    bool Close() {
        stack_.pop_back();
        return true;
    }

    std::string_view text_;
    const std::size_t& read_;
    JsonKeyLines& lines_;
    std::vector<Container> stack_;
};

}  // namespace

int JsonKeyLines::LineOf(std::string_view path) const {
    while (true) {
        if (const auto found = lineOf.find(path); found != lineOf.end()) return found->second;
        if (path.empty()) return 1;
        // Cuts off the last key or index: "steps[2].ask" becomes "steps[2]", then "steps", then
        // "". The path gets shorter each time, so the loop ends.
        const std::size_t cut = path.find_last_of(".[");
        path = path.substr(0, cut == std::string_view::npos ? 0 : cut);
    }
}

JsonKeyLines FindJsonKeyLines(std::string_view text) {
    JsonKeyLines lines;
    std::size_t read = 0;
    KeyLineHandler handler(text, read, lines);
    const CountingIterator first{text.data(), text.data(), &read};
    const CountingIterator last{text.data() + text.size(), text.data(), &read};
    // The result is not needed: after a syntax error, the lines noted up to there are still
    // returned.
    nlohmann::json::sax_parse(first, last, &handler);
    return lines;
}

int LineAtOffset(std::string_view text, std::size_t offset) {
    const std::string_view before = text.substr(0, std::min(offset, text.size()));
    return 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
}

std::string ChildPath(std::string_view path, std::string_view key) {
    std::string child(path);
    if (!child.empty()) child += '.';
    child += key;
    return child;
}

std::string ElementPath(std::string_view path, std::size_t index) {
    return std::string(path) + '[' + std::to_string(index) + ']';
}

std::string JsonParseReason(std::string_view what) {
    std::string_view message = what;
    const std::size_t reason = message.find(": ", message.find("parse error"));
    if (reason != std::string_view::npos) message = message.substr(reason + 2);
    return std::string(message);
}

}  // namespace velox
