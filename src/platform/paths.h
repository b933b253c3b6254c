#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>

namespace platform {

// The folder with the baked pictures, fonts and sounds: `data` next to the
// executable, wherever the game is started from.
std::filesystem::path dataDir();

// A start-up failure that names the file at fault.
struct MissingAsset : std::runtime_error {
    explicit MissingAsset(const std::filesystem::path& file)
        : std::runtime_error("missing or unreadable file: " + file.string()) {}
};

// Resolves a picture name to its baked file (JPEG, BMP or PNG).
std::filesystem::path picturePath(const std::filesystem::path& data, const std::string& name);
std::filesystem::path fontPath(const std::filesystem::path& data, bool bold, bool italic);
// The italic script face that stands in for the classic calligraphic one.
std::filesystem::path scriptFontPath(const std::filesystem::path& data);
std::filesystem::path pointerPath(const std::filesystem::path& data, const char* pointer);
// A sound is looked up in the working directory first, then in the data folder.
std::filesystem::path soundPath(const std::filesystem::path& data, std::string_view name);

}  // namespace platform
