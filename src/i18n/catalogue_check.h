#pragma once
// A compiled catalogue (GNU gettext's .mo) is read by libintl as it lies on
// the disk, trusting every number in it: a damaged one reads wherever its
// offsets point (a crash), a cut one reads past its end (blank buttons). It
// is checked whole before it is used, as the pictures are.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace i18n {

// What is wrong with the catalogue `bytes`: not a catalogue, a table or a
// text lying outside it, a hash entry naming no message, an empty
// translation, or not `messages` messages (the header counted). Nothing
// when it is whole.
std::optional<std::string> catalogueDamage(std::string_view bytes, std::size_t messages);
// The same for the file; one that cannot be read is damaged too.
std::optional<std::string> catalogueFileDamage(const std::filesystem::path& file, std::size_t messages);

}  // namespace i18n
