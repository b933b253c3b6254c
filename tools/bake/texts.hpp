// The words painted in pictures, in another language: a table of picture,
// id, text and optionally attributes (`font-size=20 x=0`), one row a line,
// separated by tabs. Each row replaces the content of the SVG's
// <text id="ID"> element and sets the attributes given, so the English
// picture is baked from the same drawing with only its words changed (and,
// where a longer word needs it, a smaller size or another anchor).
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace bake {

struct TextSwap {
    std::string id;
    std::string text;
    std::vector<std::pair<std::string, std::string>> attributes;
};
// Picture name → the swaps in the order of the table.
using TextTable = std::map<std::string, std::vector<TextSwap>>;

// Reads the table; lines starting with # and blank lines are skipped. A line
// that is not three tab-separated fields is reported in `errors`.
TextTable read_texts(const std::filesystem::path& file, std::vector<std::string>& errors);

// The SVG source with the content of each <text id="ID"> replaced by the
// swap's text (markup such as <tspan> inside goes with it). Throws
// std::runtime_error naming the id when no such text element exists.
std::string swap_texts(const std::string& svg, const std::vector<TextSwap>& swaps);

}  // namespace bake
