#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "forms/form.h"

namespace platform {

// Checks at start-up that every picture the form shows, its icon, every
// pointer and every font is there and whole; throws MissingAsset naming the
// first file that is missing or damaged. The pictures drawn at twice the
// size are checked where they exist (without one the small one is drawn).
void checkAssets(const std::filesystem::path& data, const forms::Form& form);

// What is wrong with a picture (JPEG, PNG or BMP) or a font file, judged
// from its header and its end alone, so that the check costs a few reads:
// a file replaced by something else, or cut short. Nothing when it looks whole.
std::optional<std::string> damage(const std::filesystem::path& file);

}  // namespace platform
