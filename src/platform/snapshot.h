#pragma once
// F12's screenshots: where they go and what they are called.
#include <ctime>
#include <filesystem>

namespace platform {

// $XDG_PICTURES_DIR, else the home folder; empty when there is neither.
// On Windows the Pictures known folder.
std::filesystem::path picturesFolder();

// trovanka2-2026-12-13-014502.png in `folder`, with -2, -3... added when a
// file of that name exists already (two screenshots in one second).
std::filesystem::path snapshotFile(const std::filesystem::path& folder, const std::tm& when);

}  // namespace platform
