#pragma once
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The game's own strings are UTF-8. A path's native form is UTF-16 on Windows,
// where std::string conversions would go through the ANSI code page and lose
// every Czech letter, so paths cross between the two only through these.
std::string utf8(const std::filesystem::path& p);
std::filesystem::path pathFromUtf8(std::string_view text);
// std::fopen for a path with any letters in it (_wfopen on Windows).
std::FILE* openFile(const std::filesystem::path& p, const char* mode);

// The folder with the baked pictures and sounds, found from where the executable
// lies, wherever the game is started from.
std::filesystem::path dataDir();
// The same for an executable in EXE_DIR: `data` beside it (the build folder), else
// the installed data folder relative to it (../share/games/trovanka2 for
// /usr/games), so an installed tree works under any prefix.
std::filesystem::path dataDirFor(const std::filesystem::path& exeDir);

// A picture or font that cannot be used, naming the file at fault: found at
// start-up, or (a damage the start-up check could not see) when it is drawn.
struct MissingAsset : std::runtime_error {
    explicit MissingAsset(const std::filesystem::path& file)
        : std::runtime_error("missing or unreadable file: " + utf8(file)) {}
    MissingAsset(const std::filesystem::path& file, const std::string& damage)
        : std::runtime_error("damaged file: " + utf8(file) + " (" + damage + ")") {}
};

// Resolves a picture name to its baked file (JPEG, BMP or PNG).
std::filesystem::path picturePath(const std::filesystem::path& data, const std::string& name);
// The fonts come from DATA/fonts when the build copied them there, otherwise from
// the system's font packages (the installed game carries no fonts of its own).
std::filesystem::path fontPath(const std::filesystem::path& data, bool bold, bool italic);
// The italic script face that stands in for the classic calligraphic one.
std::filesystem::path scriptFontPath(const std::filesystem::path& data);
std::filesystem::path pointerPath(const std::filesystem::path& data, const char* pointer);
// The window's icon: the program's own, baked from the same art at 64 pixels.
std::filesystem::path iconPath(const std::filesystem::path& data);
// A sound is looked up in the working directory first, then in the data folder.
std::filesystem::path soundPath(const std::filesystem::path& data, std::string_view name);

// Data files that may still be on their way: in the browser the page streams
// them in while the game runs. On the desktop every file is there at once and
// these are plain file-system calls.
//
// Whether the game ships the file (it may not have arrived yet).
bool dataFileExists(const std::filesystem::path& file);
// Whether the file is shipped and not empty, as the start-up check wants it.
bool dataFileNonEmpty(const std::filesystem::path& file);
// The files the game ships in `folder` (not below it), arrived or not.
std::vector<std::filesystem::path> dataFilesIn(const std::filesystem::path& folder);
// Waits until the file can be opened; the game goes on drawing meanwhile.
void fetchDataFile(const std::filesystem::path& file);
// Whether the file can be opened now, without waiting; when not, it is asked
// for ahead of the rest.
bool dataFileReady(const std::filesystem::path& file);

}  // namespace platform
