#include "platform/paths.h"

#include <unistd.h>

#include <array>

namespace platform {

namespace fs = std::filesystem;

fs::path dataDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return fs::current_path() / "data";
    return exe.parent_path() / "data";
}

fs::path picturePath(const fs::path& data, const std::string& name) {
    for (const char* ext : {".jpg", ".bmp", ".png"}) {
        fs::path p = data / "pictures" / (name + ext);
        if (fs::exists(p)) return p;
    }
    return data / "pictures" / (name + ".jpg");
}

fs::path fontPath(const fs::path& data, bool bold, bool italic) {
    static const std::array<const char*, 4> files{"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf",
                                                  "LiberationSans-Italic.ttf", "LiberationSans-BoldItalic.ttf"};
    return data / "fonts" / files[(bold ? 1 : 0) + (italic ? 2 : 0)];
}

fs::path scriptFontPath(const fs::path& data) { return data / "fonts" / "Z003-MediumItalic.otf"; }

fs::path pointerPath(const fs::path& data, const char* pointer) {
    return data / "pictures" / (std::string(pointer) + ".png");
}

fs::path soundPath(const fs::path& data, std::string_view name) {
    // Only a bare file name is accepted: a name with a directory part never
    // reaches outside the two folders.
    fs::path bare(name);
    if (bare.has_parent_path() || bare.empty()) return {};
    if (fs::exists(bare)) return bare;
    return data / "sounds" / bare;
}

}  // namespace platform
