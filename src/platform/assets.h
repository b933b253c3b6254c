#pragma once
#include <filesystem>

#include "forms/form.h"

namespace platform {

// Checks at start-up that every picture the form shows, every pointer and
// every font is there; throws MissingAsset naming the first missing file.
void checkAssets(const std::filesystem::path& data, const forms::Form& form);

}  // namespace platform
