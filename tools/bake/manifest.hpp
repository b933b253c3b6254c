// Picture manifests: which pictures exist, what kind and size each one is baked to, and
// which of them are composed onto a part of another picture.
//
// One picture per line, fields separated by TABs (several TABs in a row count as one, so
// columns may be aligned):
//
//     name  kind  width  height                 a picture of its own
//     name  kind  width  height  base  x  y     drawn over base, cropped at (x, y)
//
// Lines starting with # and blank lines are skipped.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace bake {

enum class Kind { jpg, bmp, cursor };

const char* extension(Kind kind);  // "jpg", "bmp", "png"
const char* kind_name(Kind kind);  // "jpg", "bmp", "cursor"

struct Placement {
    std::string base;  // the picture beneath, by name (its source is base.svg)
    int x = 0;
    int y = 0;
};

struct Entry {
    std::string name;
    Kind kind = Kind::jpg;
    int width = 0;
    int height = 0;
    std::optional<Placement> placement;

    std::filesystem::path manifest;  // where it is listed
    int line = 0;

    // "town.tsv:12", for messages.
    std::string where() const;
};

struct Manifest {
    std::filesystem::path path;
    std::vector<Entry> entries;
};

// Every *.tsv in dir, sorted by file name.
std::vector<std::filesystem::path> find_manifests(const std::filesystem::path& dir);

// Reads one manifest. Lines that cannot be understood are left out and described in
// `errors`, one message per line.
Manifest read_manifest(const std::filesystem::path& path, std::vector<std::string>& errors);

// Reads every manifest of dir and reports a name listed twice (across all of them).
std::vector<Manifest> read_manifests(const std::filesystem::path& dir,
                                     std::vector<std::string>& errors);

}  // namespace bake
