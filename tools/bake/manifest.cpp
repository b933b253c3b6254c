/*
 * Reads the picture manifests of a folder: every *.tsv file, in file-name order, is read line by
 * line, and each line that is not blank or a # comment is split on TABs and checked field by field
 * into an Entry. A line that fails any check is left out with one message naming its file and
 * line, and reading goes on, so one bad line never stops the others. read_manifests then drops any
 * later listing of a name already listed, keeping the first in file order.
 */
#include "manifest.hpp"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace bake {

const char* extension(Kind kind) {
    switch (kind) {
        case Kind::jpg: return "jpg";
        case Kind::bmp: return "bmp";
        case Kind::cursor: return "png";
    }
    // Reached only if kind holds a value outside the three enumerators.
    return "";
}

const char* kind_name(Kind kind) {
    switch (kind) {
        case Kind::jpg: return "jpg";
        case Kind::bmp: return "bmp";
        case Kind::cursor: return "cursor";
    }
    return "";
}

std::string Entry::where() const {
    return manifest.filename().string() + ":" + std::to_string(line);
}

namespace {

// Upper bound for every parsed number, sizes and positions alike.
constexpr int max_side = 16384;

std::string trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return std::string(s);
}

std::vector<std::string> split_tabs(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    // Empty fields are dropped after trimming, so "sky\t\tjpg\t800\t600" gives four fields, not
    // five; a missing column shifts the rest left rather than leaving a gap.
    while (std::getline(in, field, '\t')) {
        field = trim(field);
        if (!field.empty()) fields.push_back(field);
    }
    return fields;
}

std::optional<int> parse_int(const std::string& s, int lowest) {
    int value = 0;
    // The whole string must be digits: "32px" stops early and is rejected, and a value too large
    // for int sets ec and is rejected too.
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    // lowest is 1 for sizes and 0 for positions, so width "0" fails while x "0" passes.
    if (value < lowest || value > max_side) return std::nullopt;
    return value;
}

std::optional<Kind> parse_kind(const std::string& s) {
    if (s == "jpg") return Kind::jpg;
    if (s == "bmp") return Kind::bmp;
    if (s == "cursor") return Kind::cursor;
    return std::nullopt;
}

// A name becomes a file name: no folders, nothing hidden.
bool valid_name(const std::string& name) {
    // A leading dot rules out "." and ".." as well as hidden files; slashes and backslashes would
    // reach outside the folder.
    return !name.empty() && name.front() != '.' &&
           name.find_first_of("/\\") == std::string::npos;
}

}  // namespace

std::vector<fs::path> find_manifests(const fs::path& dir) {
    std::vector<fs::path> found;
    std::error_code ec;
    // With the error_code overload an unreadable folder yields no manifests instead of throwing.
    for (const auto& item : fs::directory_iterator(dir, ec)) {
        if (item.path().extension() == ".tsv" && item.is_regular_file()) found.push_back(item.path());
    }
    // Sorting fixes which listing counts as first when read_manifests finds a name twice.
    std::sort(found.begin(), found.end());
    return found;
}

Manifest read_manifest(const fs::path& path, std::vector<std::string>& errors) {
    Manifest manifest{path, {}};
    const std::string file = path.filename().string();

    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors.push_back("bake: cannot read manifest " + file);
        return manifest;
    }

    std::string raw;
    int line_number = 0;
    while (std::getline(in, raw)) {
        // Counts every raw line, skipped ones included, so messages point at the line as it stands
        // in the file.
        ++line_number;
        const std::string line = trim(raw);
        if (line.empty() || line.front() == '#') continue;

        const auto fail = [&](const std::string& why) {
            errors.push_back("bake: " + file + ":" + std::to_string(line_number) + ": " + why);
        };

        const std::vector<std::string> f = split_tabs(line);
        // Five or six fields are rejected: a placement needs all three of base, x and y.
        if (f.size() != 4 && f.size() != 7) {
            fail("expected 4 TAB-separated fields (name kind width height) or 7 (... base x y), found " +
                 std::to_string(f.size()));
            continue;
        }

        Entry entry;
        entry.manifest = path;
        entry.line = line_number;
        entry.name = f[0];
        if (!valid_name(entry.name)) {
            fail("\"" + f[0] + "\" cannot be a picture name");
            continue;
        }
        const auto kind = parse_kind(f[1]);
        if (!kind) {
            fail("unknown kind \"" + f[1] + "\" (expected jpg, bmp or cursor)");
            continue;
        }
        entry.kind = *kind;
        const auto width = parse_int(f[2], 1);
        const auto height = parse_int(f[3], 1);
        if (!width || !height) {
            fail("size \"" + f[2] + "\" x \"" + f[3] + "\" is not a pair of positive whole numbers");
            continue;
        }
        entry.width = *width;
        entry.height = *height;
        // Cursors are fixed at 32 by 32 whatever else the line says.
        if (entry.kind == Kind::cursor && (entry.width != 32 || entry.height != 32)) {
            fail("a cursor must be 32x32, not " + f[2] + "x" + f[3]);
            continue;
        }
        if (f.size() == 7) {
            const auto x = parse_int(f[5], 0);
            const auto y = parse_int(f[6], 0);
            if (!valid_name(f[4])) {
                fail("\"" + f[4] + "\" cannot be a base picture name");
                continue;
            }
            if (!x || !y) {
                fail("position \"" + f[5] + "\", \"" + f[6] + "\" is not a pair of whole numbers >= 0");
                continue;
            }
            // Composing a picture onto itself is rejected here.
            if (f[4] == entry.name) {
                fail("\"" + entry.name + "\" cannot be composed onto itself");
                continue;
            }
            entry.placement = Placement{f[4], *x, *y};
        }
        manifest.entries.push_back(std::move(entry));
    }
    return manifest;
}

std::vector<Manifest> read_manifests(const fs::path& dir, std::vector<std::string>& errors) {
    std::vector<Manifest> manifests;
    std::map<std::string, std::string> first_seen;  // name -> "file:line"
    for (const fs::path& path : find_manifests(dir)) {
        Manifest manifest = read_manifest(path, errors);
        std::vector<Entry> kept;
        for (Entry& entry : manifest.entries) {
            // emplace keeps the first "file:line" for a name; a second listing, in the same file
            // or a later one, is reported against that first place and not kept.
            const auto [it, fresh] = first_seen.emplace(entry.name, entry.where());
            if (!fresh) {
                errors.push_back("bake: " + entry.where() + ": picture \"" + entry.name +
                                 "\" is already listed at " + it->second);
                continue;
            }
            kept.push_back(std::move(entry));
        }
        manifest.entries = std::move(kept);
        manifests.push_back(std::move(manifest));
    }
    return manifests;
}

}  // namespace bake
