// The contact sheet: every baked picture of the manifests on one PNG, to look the whole
// game's art over at a glance.
#pragma once

#include <filesystem>

namespace bake {

// Tiles the pictures listed in the manifests of src_dir, read back from their baked files in
// out_dir, grouped by manifest, each labelled with its name, kind and size in the given font.
// Returns the process exit status.
int make_sheet(const std::filesystem::path& src_dir, const std::filesystem::path& out_dir,
               const std::filesystem::path& font, const std::filesystem::path& sheet);

}  // namespace bake
