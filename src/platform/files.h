#pragma once
// Writing and reading the few files the game keeps (the settings, the
// screenshots) so that nothing is ever half-written or silently lost, and
// reading never waits on something that is not a plain file.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

// Why a file could not be written: the system's reason, and a message that
// names the file the player knows, never a temporary one.
struct WriteError {
    std::error_code code;
    std::string message;  // "cannot write FILE: REASON"
};

// Writes the whole of `bytes` to a temporary file beside `file`, flushes it
// to the disk and renames it over `file`: either the new contents are there
// in full, or the old file (or none) stays and the temporary is removed. A
// full disk is a failure, never an empty or truncated file. A symbolic link
// is written through: the file it leads to is replaced, beside itself.
std::optional<WriteError> writeWholeFile(const std::filesystem::path& file, std::string_view bytes);

// Writes `bytes` to FILE as the same function does, except that a device or
// a FIFO named on purpose (/dev/null, /dev/stdout) takes them directly, as
// there is nothing to rename over it. For what a user names, never for the
// game's own files.
std::optional<WriteError> writeWholeFileOrDevice(const std::filesystem::path& file, std::string_view bytes);

// The file a symbolic link leads to, through every link on the way; the
// path itself when it is no link. A player who keeps a file elsewhere and
// links to it has it written there, and the link stays.
std::filesystem::path throughLinks(const std::filesystem::path& file);

// The temporary name writeWholeFile uses: FILE.tmpPID.
std::filesystem::path temporaryFile(const std::filesystem::path& file);

// Writes the whole of `bytes` into a new file beside `file` that is this
// write's alone, FILE.tmpPID-RANDOM, and flushes it to the disk: another game
// writing the same file at the same moment has a name of its own, and a link
// planted at the name is never followed (the file is made with O_EXCL and
// O_NOFOLLOW). `path` is then renamed over `file` (renameOver) or removed;
// on failure nothing is left and `error` names `file`.
struct Temporary {
    std::filesystem::path path;
    std::optional<WriteError> error;
};
Temporary writeTemporary(const std::filesystem::path& file, std::string_view bytes);

// Makes `path` a new file holding `bytes`, flushed to the disk, where
// nothing was: an existing file or link there is an error (EEXIST, ELOOP)
// and is left as it is. A failed write removes what it made.
std::optional<std::error_code> writeNewFile(const std::filesystem::path& path, std::string_view bytes);

// Renames `from` over `to`, replacing it on Windows as on POSIX; the
// system's reason when it cannot.
std::optional<std::error_code> renameOver(const std::filesystem::path& from, const std::filesystem::path& to);
void removeFile(const std::filesystem::path& file);
// Flushes the names in `folder` (its renames) to the disk; Windows' renames
// write through by themselves.
void syncFolder(const std::filesystem::path& folder);

// Removes FILE.tmpPID and FILE.tmpPID-RANDOM files that a process killed
// while writing left behind, only those whose process is gone (another
// running game may be writing); for a link, beside the file it leads to.
void removeStaleTemporaries(const std::filesystem::path& file);

// Why a file could not be written, as a notice tells the player: a short
// reason of the catalogue, to go into a message of its own.
const char* czechWriteReason(std::error_code code);

// A path as a notice shows it: the home folder as ~, and a long path cut
// at its start so that the end (the file's name) stays.
std::string shownPath(const std::filesystem::path& path);

// A small regular file's contents, read without ever blocking: a FIFO, a
// device or a folder in its place is refused with the reason, as is a file
// larger than `limit`. A missing file gives ENOENT.
struct ReadResult {
    std::string text;
    std::error_code error;
    std::string problem;  // what is wrong, for a message; empty when read
};
ReadResult readRegularFile(const std::filesystem::path& file, std::size_t limit);

}  // namespace platform
