#include "platform/snapshot.h"

#include <cstdlib>
#include <string>

#ifdef _WIN32
#include "platform/win32.h"
#endif

namespace platform {

std::filesystem::path picturesFolder() {
#ifdef _WIN32
    return win32::knownFolder(win32::KnownFolder::Pictures);
#endif
    for (const char* var : {"XDG_PICTURES_DIR", "HOME"})
        if (const char* v = std::getenv(var); v && *v == '/') return v;
    return {};
}

std::filesystem::path snapshotFile(const std::filesystem::path& folder, const std::tm& when) {
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &when);
    std::string base = std::string("trovanka2-") + stamp;
    std::error_code ec;
    for (int n = 1;; ++n) {
        auto file = folder / (base + (n == 1 ? "" : "-" + std::to_string(n)) + ".png");
        if (!std::filesystem::exists(file, ec)) return file;
    }
}

}  // namespace platform
