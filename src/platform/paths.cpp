#include "platform/paths.h"

#include <array>
#include <fstream>

#ifdef _WIN32
#include "platform/win32.h"
#endif

// Set by the build from its install layout and the font packages it was configured with;
// the defaults are Debian's.
#ifndef TROVANKA_DATA_FROM_BIN
#define TROVANKA_DATA_FROM_BIN "../share/games/trovanka2"
#endif
#ifndef TROVANKA_SYSTEM_FONT_DIR
#define TROVANKA_SYSTEM_FONT_DIR "/usr/share/fonts/truetype/liberation2"
#endif
#ifndef TROVANKA_SYSTEM_SCRIPT_FONT
#define TROVANKA_SYSTEM_SCRIPT_FONT "/usr/share/fonts/opentype/urw-base35/Z003-MediumItalic.otf"
#endif

namespace platform {

namespace fs = std::filesystem;

std::string utf8(const fs::path& p) {
    std::u8string text = p.u8string();
    return {text.begin(), text.end()};
}

fs::path pathFromUtf8(std::string_view text) { return fs::path(std::u8string(text.begin(), text.end())); }

std::FILE* openFile(const fs::path& p, const char* mode) {
#ifdef _WIN32
    std::wstring wideMode(mode, mode + std::char_traits<char>::length(mode));
    return _wfopen(p.c_str(), wideMode.c_str());
#else
    return std::fopen(p.c_str(), mode);
#endif
}

fs::path dataDir() {
#ifdef _WIN32
    fs::path exe = win32::executableFile();
    return dataDirFor(exe.empty() ? fs::current_path() : exe.parent_path());
#elif defined(__EMSCRIPTEN__)
    return "/data";  // where the page puts the files it streams in
#else
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return dataDirFor(ec ? fs::current_path() : exe.parent_path());
#endif
}

fs::path dataDirFor(const fs::path& exeDir) {
    fs::path beside = exeDir / "data";
    std::error_code ec;
    if (fs::is_directory(beside, ec)) return beside;
    // Also when it is missing: the start-up check then names the installed file a
    // player has lost, not a build folder he never had.
    return (exeDir / TROVANKA_DATA_FROM_BIN).lexically_normal();
}

namespace {
// A copy in the data folder wins over the system's file.
fs::path fontFile(const fs::path& data, const fs::path& system) {
    fs::path copy = data / "fonts" / system.filename();
    return dataFileExists(copy) ? copy : system;
}
}  // namespace

fs::path picturePath(const fs::path& data, const std::string& name) {
    for (const char* ext : {".jpg", ".bmp", ".png"}) {
        fs::path p = data / "pictures" / pathFromUtf8(name + ext);
        if (dataFileExists(p)) return p;
    }
    return data / "pictures" / pathFromUtf8(name + ".jpg");
}

fs::path fontPath(const fs::path& data, bool bold, bool italic) {
    static const std::array<const char*, 4> files{"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf",
                                                  "LiberationSans-Italic.ttf", "LiberationSans-BoldItalic.ttf"};
    return fontFile(data, fs::path(TROVANKA_SYSTEM_FONT_DIR) / files[(bold ? 1 : 0) + (italic ? 2 : 0)]);
}

fs::path scriptFontPath(const fs::path& data) { return fontFile(data, TROVANKA_SYSTEM_SCRIPT_FONT); }

fs::path pointerPath(const fs::path& data, const char* pointer) {
    return data / "pictures" / pathFromUtf8(std::string(pointer) + ".png");
}

fs::path iconPath(const fs::path& data) { return data / "pictures" / "trovanka2.png"; }

fs::path soundPath(const fs::path& data, std::string_view name) {
    // Only a bare file name is accepted: a name with a directory part never
    // reaches outside the two folders.
    fs::path bare = pathFromUtf8(name);
    if (bare.has_parent_path() || bare.empty()) return {};
    if (fs::exists(bare)) return bare;
    return data / "sounds" / bare;
}

#ifndef __EMSCRIPTEN__
bool dataFileExists(const fs::path& file) {
    std::error_code ec;
    return fs::exists(file, ec);
}

bool dataFileNonEmpty(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return in && in.peek() != std::ifstream::traits_type::eof();
}

std::vector<fs::path> dataFilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file(ec)) files.push_back(entry.path());
    return files;
}

void fetchDataFile(const fs::path&) {}

bool dataFileReady(const fs::path&) { return true; }
#endif

}  // namespace platform
