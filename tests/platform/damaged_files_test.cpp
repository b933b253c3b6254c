// A damaged picture or font is found at start-up from its header and its end,
// and named: a file replaced by text, cut to half or cut by its last bytes,
// for every kind the game reads.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/assets.h"

namespace fs = std::filesystem;

namespace {
std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
}  // namespace

TEST(DamagedFiles, EveryKindIsCaughtWhenReplacedOrCutAndPassesWhole) {
    const fs::path data = TROVANKA_DATA_DIR;
    const fs::path folder = fs::temp_directory_path() / ("trovanka-damaged-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    struct Damage {
        const char* what;
        std::string (*apply)(const std::string&);
        const char* said;  // part of the reason given
    };
    const Damage damages[] = {
        {"replaced by text", [](const std::string&) { return std::string("<html>404 Not Found</html>\n"); }, "not a"},
        {"cut to half", [](const std::string& b) { return b.substr(0, b.size() / 2); }, "cut short"},
        {"cut by its last bytes", [](const std::string& b) { return b.substr(0, b.size() - 16); }, "cut short"},
    };
    for (const fs::path& whole : {data / "pictures" / "bytclear.jpg", data / "2x" / "pictures" / "bytclear.jpg",
                                  data / "pictures" / "hand.png", data / "pictures" / u8"klíče.bmp",
                                  data / "fonts" / "LiberationSans-Bold.ttf", data / "fonts" / "Z003-MediumItalic.otf"}) {
        SCOPED_TRACE(whole.string());
        const std::string bytes = read(whole);
        ASSERT_GT(bytes.size(), 100u);
        EXPECT_EQ(platform::damage(whole), std::nullopt) << "the baked file is whole";
        for (const Damage& d : damages) {
            const fs::path copy = folder / whole.filename();
            std::ofstream(copy, std::ios::binary) << d.apply(bytes);
            auto said = platform::damage(copy);
            ASSERT_TRUE(said) << d.what;
            EXPECT_NE(said->find(d.said), std::string::npos) << d.what << ": " << *said;
        }
    }
    fs::remove_all(folder);
}
