#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace velox {

// Where the fields of a JSON text are, for messages that name a line: the line (1 for the
// first) of every object key and every array element, by its path ("steps[2].ask.answer").
// Read in a pass of its own, since the parsed value keeps no positions. Also notes the keys an
// object has twice, which a parsed value would silently keep only once.
struct JsonKeyLines {
    std::map<std::string, int, std::less<>> lineOf;
    std::vector<std::string> duplicatePaths;

    // The line of path, else of the nearest enclosing path that has one, else 1.
    int LineOf(std::string_view path) const;
};

// The lines of text, which must be JSON that parses; for text that does not, as far as it
// parses.
JsonKeyLines FindJsonKeyLines(std::string_view text);

// The line (1 for the first) of the byte at offset in text.
int LineAtOffset(std::string_view text, std::size_t offset);

// The reason in a JSON parser's message (what() of its parse_error), without the library's
// own identifier and position, which a message naming the line does not need.
std::string JsonParseReason(std::string_view what);

// path's child: "a.b" and "c" give "a.b.c"; "" and "c" give "c".
std::string ChildPath(std::string_view path, std::string_view key);
// path's element: "steps" and 2 give "steps[2]".
std::string ElementPath(std::string_view path, std::size_t index);

}  // namespace velox
