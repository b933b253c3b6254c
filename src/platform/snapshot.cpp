/*
 * Finds the folder for screenshots, picks a free file name in it and writes a surface there as a
 * PNG. On Windows picturesFolder asks only for the Pictures known folder and returns from inside
 * the #ifdef. Elsewhere it tries, in order, the environment's XDG_PICTURES_DIR, the same key in
 * user-dirs.dirs, and then the home folder. savePng encodes the whole picture into memory first
 * and hands the finished bytes to writeWholeFileOrDevice, so a failed encoding never touches the
 * target file.
 */
#include "platform/snapshot.h"

#include <SDL_image.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/paths.h"
#ifdef _WIN32
#include "platform/win32.h"
#endif

namespace platform {

namespace fs = std::filesystem;

namespace {
// Only a value starting with '/' counts, so an unset, empty or relative variable gives nothing.
std::optional<fs::path> absoluteFromEnvironment(const char* variable) {
    const char* v = std::getenv(variable);
    if (v && *v == '/') return fs::path(v);
    return std::nullopt;
}

// A value of user-dirs.dirs: "$HOME/Pictures" or "/absolute", quoted, with
// backslash escapes; anything else is ignored, as the desktop's tools do.
std::optional<fs::path> userDirsValue(std::string value, const std::optional<fs::path>& home) {
    // Quotes are stripped only when both ends carry one. After that, a backslash makes the next
    // character literal, and a lone backslash at the end is kept.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    std::string plain;
    for (std::size_t i = 0; i < value.size(); ++i) plain += value[i] == '\\' && i + 1 < value.size() ? value[++i] : value[i];
    // "$HOME/Pictures" becomes home/Pictures, and "$HOME" alone gives the home folder itself.
    // "$HOMEfoo" is rejected because what follows $HOME must start with '/'.
    if (plain.starts_with("$HOME")) {
        std::string rest = plain.substr(5);
        if (!home || (!rest.empty() && rest[0] != '/')) return std::nullopt;
        return rest.find_first_not_of('/') == std::string::npos ? *home : *home / rest.substr(1);
    }
    if (plain.starts_with('/')) return fs::path(plain);
    return std::nullopt;
}

std::optional<fs::path> fromUserDirs(const std::optional<fs::path>& home) {
    std::optional<fs::path> config = absoluteFromEnvironment("XDG_CONFIG_HOME");
    // An XDG_CONFIG_HOME that is not absolute falls back to ~/.config; with neither, there is no
    // file to read.
    if (!config && home) config = *home / ".config";
    if (!config) return std::nullopt;
    // The file is small and written by the desktop; it is read, never run.
    std::ifstream in(*config / "user-dirs.dirs");
    std::optional<fs::path> found;
    std::string line;
    while (std::getline(in, line)) {
        std::size_t start = line.find_first_not_of(" \t");
        // Blank lines and # comments are skipped, and leading spaces or tabs are dropped before
        // the key is matched.
        if (start == std::string::npos || line[start] == '#') continue;
        line.erase(0, start);
        if (!line.starts_with("XDG_PICTURES_DIR=")) continue;
        // 17 is the length of "XDG_PICTURES_DIR=". Trailing spaces, tabs and a \r from CRLF
        // endings are trimmed, and a value that is all blanks becomes empty and is then rejected.
        std::string value = line.substr(17);
        value.erase(value.find_last_not_of(" \t\r") + 1);
        if (auto folder = userDirsValue(value, home)) found = folder;  // the last one counts
    }
    return found;
}
}  // namespace

PicturesFolder picturesFolder() {
#ifdef _WIN32
    fs::path known = win32::knownFolder(win32::KnownFolder::Pictures);
    if (known.empty()) return {{}, "no folder for screenshots: Windows names no Pictures folder for this user"};
    return {known, {}};
#endif
    if (auto folder = absoluteFromEnvironment("XDG_PICTURES_DIR")) return {*folder, {}};
    std::optional<fs::path> home = absoluteFromEnvironment("HOME");
    if (auto folder = fromUserDirs(home)) return {*folder, {}};
    if (home) return {*home, {}};
    return {{}, "no folder for screenshots: XDG_PICTURES_DIR is not an absolute path and HOME is not set"};
}

fs::path snapshotFile(const fs::path& folder, const std::tm& when) {
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &when);
    std::string base = std::string("trovanka2-") + stamp;
    std::error_code ec;
    // The first try has no suffix; if trovanka2-…-014502.png exists, the next try is
    // …-014502-2.png, and so on. An error while checking counts as "does not exist", so that name
    // is returned.
    for (int n = 1;; ++n) {
        auto file = folder / (base + (n == 1 ? "" : "-" + std::to_string(n)) + ".png");
        if (!fs::exists(file, ec)) return file;
    }
}

std::optional<WriteError> savePng(SDL_Surface* surface, const fs::path& file) {
    std::vector<unsigned char> png;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return WriteError{std::make_error_code(std::errc::not_enough_memory), "cannot draw: " + std::string(SDL_GetError())};
    // An SDL stream that appends to the byte vector.
    rw->hidden.unknown.data1 = &png;
    // Each write appends to the vector and reports every item as written.
    rw->write = [](SDL_RWops* ctx, const void* ptr, size_t size, size_t num) -> size_t {
        auto* out = static_cast<std::vector<unsigned char>*>(ctx->hidden.unknown.data1);
        const auto* p = static_cast<const unsigned char*>(ptr);
        out->insert(out->end(), p, p + size * num);
        return num;
    };
    rw->size = [](SDL_RWops* ctx) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::vector<unsigned char>*>(ctx->hidden.unknown.data1)->size());
    };
    // Whatever offset is asked for, seek answers with the current size, so the stream always stays
    // at its end.
    rw->seek = [](SDL_RWops* ctx, Sint64, int) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::vector<unsigned char>*>(ctx->hidden.unknown.data1)->size());
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    // IMG_SavePNG_RW is called with freedst set to 1 and closes the stream itself, which frees the
    // RWops; the vector lives on for the write below.
    rw->close = [](SDL_RWops* ctx) -> int {
        SDL_FreeRW(ctx);
        return 0;
    };
    if (IMG_SavePNG_RW(surface, rw, 1) != 0)
        return WriteError{std::make_error_code(std::errc::io_error), "cannot write " + utf8(file) + ": " + IMG_GetError()};
    return writeWholeFileOrDevice(file, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
}

}  // namespace platform
