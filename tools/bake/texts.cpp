/*
 * Reads the tab-separated text table into per-picture lists of swaps, and applies such a list to
 * SVG source by plain string search rather than XML parsing. read_texts collects every bad line in
 * errors and carries on, so one run reports them all. swap_texts applies the swaps in table order
 * to one working copy, so each swap sees the result of those before it.
 */
#include "texts.hpp"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace bake {

TextTable read_texts(const std::filesystem::path& file, std::vector<std::string>& errors) {
    TextTable table;
    std::ifstream in(file);
    if (!in) {
        errors.push_back("bake: cannot read " + file.string());
        return table;
    }
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        // Drops a trailing carriage return so files with CRLF line endings read the same.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::istringstream split(line);
        // getline yields no field after a trailing tab, so a row "p", "id" ending in a tab has two
        // fields; an empty text needs an attribute field after it.
        for (std::string f; std::getline(split, f, '\t');) fields.push_back(f);
        bool ok = (fields.size() == 3 || fields.size() == 4) && !fields[0].empty() && !fields[1].empty();
        TextSwap swap{ok ? fields[1] : "", ok ? fields[2] : "", {}};
        if (ok && fields.size() == 4) {
            std::istringstream words(fields[3]);
            for (std::string w; words >> w;) {
                std::size_t eq = w.find('=');
                // Attributes are split on whitespace; each needs a name before '=' and no double
                // quote, because swap_texts writes values inside double quotes.
                if (eq == 0 || eq == std::string::npos || w.find('"') != std::string::npos) ok = false;
                else swap.attributes.emplace_back(w.substr(0, eq), w.substr(eq + 1));
            }
        }
        if (!ok) {
            errors.push_back(file.string() + ":" + std::to_string(n) +
                             ": expected picture, id, text and optionally name=value attributes, separated by tabs");
            continue;
        }
        // Rows for one picture accumulate in file order, keyed by the first field.
        table[fields[0]].push_back(std::move(swap));
    }
    return table;
}

namespace {
// Only &, < and > are escaped, since the text lands in element content, not inside an attribute.
std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else out += c;
    }
    return out;
}
}  // namespace

std::string swap_texts(const std::string& svg, const std::vector<TextSwap>& swaps) {
    std::string out = svg;
    for (const TextSwap& swap : swaps) {
        const std::string attribute = "id=\"" + swap.id + "\"";
        // Only the first occurrence of the id attribute anywhere in the source is used.
        std::size_t at = out.find(attribute);
        std::size_t open = at == std::string::npos ? at : out.rfind('<', at);
        // The nearest '<' before the attribute must open "<text" followed by whitespace, so an
        // element like <textPath or <tspan with that id is refused.
        if (open == std::string::npos || out.compare(open, 5, "<text") != 0 ||
            std::string_view(" \t\r\n").find(out[open + 5]) == std::string_view::npos)
            throw std::runtime_error("no <text id=\"" + swap.id + "\">");
        std::size_t start = out.find('>', at);
        std::size_t end = start == std::string::npos ? start : out.find("</text>", start);
        if (end == std::string::npos) throw std::runtime_error("<text id=\"" + swap.id + "\"> is not closed");
        // Everything from the start tag's '>' to the first following </text> is replaced, nested
        // markup included.
        out.replace(start + 1, end - start - 1, escaped(swap.text));
        // Attributes go into the start tag, replacing the same ones.
        for (const auto& [name, value] : swap.attributes) {
            // The tag is located again for each attribute because the last replacement changed its
            // length; it excludes the closing '>'. A match needs a preceding space, so <text
            // id="t" x="4" given x=0 becomes <text id="t" x="0".
            std::size_t close = out.find('>', open);
            std::string tag = out.substr(open, close - open);
            std::size_t old = tag.find(" " + name + "=\"");
            if (old != std::string::npos) {
                std::size_t q = tag.find('"', old + name.size() + 3);
                tag.erase(old, q + 1 - old);
            }
            tag += " " + name + "=\"" + value + "\"";
            out.replace(open, close - open, tag);
        }
    }
    return out;
}

}  // namespace bake
