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

// Removes FILE.tmpPID files that a process killed while writing left behind,
// only those whose process is gone (another running game may be writing);
// for a link, beside the file it leads to.
void removeStaleTemporaries(const std::filesystem::path& file);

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
