#pragma once
// Saved games on disk: one JSON file per slot in the saves folder, written
// whole beside the old one and renamed over it, the previous whole version
// kept as SLOT.json.bak. A file that cannot be used is reported, never
// changed, and never waited on.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

namespace core {

// The layout of the file; a newer one is refused rather than half read.
// Format 2 holds the game's state only; format 1 (every control's
// properties) is read through a migration.
constexpr int kSaveFormat = 2;

struct SaveError : std::runtime_error {
    enum class Kind { Missing, Folder, Unreadable, Damaged, Newer, Unwritable, BadName };
    SaveError(Kind k, const std::string& what, std::error_code c = {}) : std::runtime_error(what), kind(k), code(c) {}
    Kind kind;
    std::error_code code;  // the system's reason, when it gave one
};

// A damaged save (not a missing, unreadable or newer one) may be stood in
// for by its backup, the slot's last whole save.
bool backupMayStandIn(const SaveError& e);

// What the menu shows of a save, beside the game itself.
struct SaveInfo {
    std::string gameVersion;
    std::string date;   // UTC, ISO 8601
    std::string place;  // the place's name as a player knows it
    std::int32_t money = 0;
    std::string thumbnail;  // PNG bytes, 160 × 120
    bool finished = false;  // saved at an ending: nothing to continue
};

// A save's date as the list of saves shows it: in the player's own time
// zone, to the minute ("2026-05-01 14:03"). A date that is not in the form
// the game writes is shown as it stands.
std::string localDate(const std::string& utc);

struct SavedGame {
    SaveInfo info;
    nlohmann::json state;
    int format = kSaveFormat;  // as read; encodeSave writes the current one
};

// Slot names are short words of letters, digits, '-' and '_', and none of
// the names Windows keeps for its devices (con, nul, com1...).
bool validSlotName(const std::string& name);

// The whole file's text, and back; parseSave throws SaveError and never
// returns a half-read game.
std::string encodeSave(const SavedGame& game);
SavedGame parseSave(std::string_view text);

class SaveFolder {
public:
    explicit SaveFolder(std::filesystem::path dir) : dir_(std::move(dir)) {}
    const std::filesystem::path& dir() const { return dir_; }
    std::filesystem::path file(const std::string& slot) const;

    std::filesystem::path backupFile(const std::string& slot) const;

    // Writes atomically: the slot holds the old save or the new one at every
    // moment, even when the process is killed or another game saves the
    // same slot at once. The save it replaces becomes the backup, unless it
    // was damaged. Throws SaveError.
    void write(const std::string& slot, const SavedGame& game) const;
    SavedGame read(const std::string& slot) const;  // throws SaveError
    SavedGame readBackup(const std::string& slot) const;  // throws SaveError
    // Puts the backup, when it is whole, back into the slot; throws SaveError.
    void restoreBackup(const std::string& slot) const;
    bool exists(const std::string& slot) const;

private:
    void keepBackup(const std::string& slot) const;
    std::filesystem::path dir_;
};

std::string base64Encode(std::string_view bytes);
std::optional<std::string> base64Decode(std::string_view text);

}  // namespace core
