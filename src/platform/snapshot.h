#pragma once
// Screenshots: where F12 puts them, what they are called, and how every
// screenshot (F12's and the script mode's) is written.
#include <SDL.h>

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/files.h"

namespace platform {

// Where F12's screenshots go, found as the desktop's own xdg-user-dir does:
// XDG_PICTURES_DIR from the environment, then from
// $XDG_CONFIG_HOME/user-dirs.dirs (~/.config/user-dirs.dirs without it),
// then the home folder; on Windows the Pictures known folder. Without any of them `folder` is empty and `problem`
// says why.
struct PicturesFolder {
    std::filesystem::path folder;
    std::string problem;
};
PicturesFolder picturesFolder();

// trovanka2-2026-12-13-014502.png in `folder`, with -2, -3... added when a
// file of that name exists already (two screenshots in one second).
std::filesystem::path snapshotFile(const std::filesystem::path& folder, const std::tm& when);

// Encodes the surface as a PNG in memory and writes it whole
// (writeWholeFileOrDevice): a full disk leaves no file at all, and the reason
// is returned.
std::optional<WriteError> savePng(SDL_Surface* surface, const std::filesystem::path& file);

}  // namespace platform
