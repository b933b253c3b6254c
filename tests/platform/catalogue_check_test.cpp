// The English catalogue is checked whole before libintl reads it: a file
// replaced, cut, or with one number wrong is named with what is wrong, and
// the one the build made passes with the number of messages it must hold.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "i18n/catalogue_check.h"
#include "i18n/i18n.h"

namespace {

// Every test here reads this one English catalogue, located by `catalogueFile` under the data
// folder's locale directory.
const std::filesystem::path kEnglish =
    i18n::catalogueFile(std::filesystem::path(TROVANKA_DATA_DIR) / "locale", i18n::Language::English);

// Reads the whole file as bytes. A missing file gives a short or empty string, which the
// `ASSERT_GT` size checks stop before any offset is read.
std::string moBytes() {
    std::ifstream in(kEnglish, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Reads the 32-bit little-endian word at byte `at`, starting from its highest byte: bytes 01 02 00
// 00 give 0x0201 = 513. Nothing is bounds-checked, so `at + 4` must lie within `b`.
std::uint32_t moNumber(const std::string& b, std::size_t at) {
    std::uint32_t n = 0;
    for (int i = 3; i >= 0; --i) n = n << 8 | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    return n;
}

// Writes `n` as `moNumber` reads it, lowest byte first: 513 becomes 01 02 00 00.
void setMoNumber(std::string& b, std::size_t at, std::uint32_t n) {
    for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<char>(n >> (8 * i) & 0xFF);
}

// Where the tables lie: the originals' and the translations' (a length and
// an offset for each message), and the hash table.
std::size_t originals(const std::string& b) { return moNumber(b, 12); }
// In the GNU .mo header, word 8 is the message count, 12 and 16 are these two tables' offsets, 20
// is the hash table's size and 24 is its offset. Each table entry is 8 bytes: a length, then an
// offset.
std::size_t translations(const std::string& b) { return moNumber(b, 16); }
std::size_t hashes(const std::string& b) { return moNumber(b, 24); }

}  // namespace

// Both checks must pass for the built count. Asking for one message more than the file holds must
// fail with a reason mentioning what is expected.
TEST(Catalogue, TheShippedOneIsWholeAndHoldsEveryMessage) {
    const std::string bytes = moBytes();
    ASSERT_GT(bytes.size(), 1000u) << kEnglish;
    EXPECT_EQ(i18n::catalogueDamage(bytes, TROVANKA_ENGLISH_MESSAGES), std::nullopt);
    EXPECT_EQ(i18n::catalogueFileDamage(kEnglish, TROVANKA_ENGLISH_MESSAGES), std::nullopt);
    auto fewer = i18n::catalogueDamage(bytes, TROVANKA_ENGLISH_MESSAGES + 1);
    ASSERT_TRUE(fewer) << "one from another version";
    EXPECT_NE(fewer->find("are expected"), std::string::npos) << *fewer;
}

// Each damage is applied to a fresh copy of the whole file. The reason returned must contain that
// damage's `said` fragment.
TEST(Catalogue, EveryDamageIsNamed) {
    struct Damage {
        const char* what;
        void (*apply)(std::string&);
        const char* said;  // part of the reason given
    };
    const Damage damages[] = {
        {"replaced by text", [](std::string& b) { b = "<html>404 Not Found</html>\n"; }, "cut short"},
        {"replaced by a longer text", [](std::string& b) { b = std::string(4000, 'x'); }, "not a message catalogue"},
        {"cut to half", [](std::string& b) { b.resize(b.size() / 2); }, "outside the file"},
        {"cut by its last bytes", [](std::string& b) { b.resize(b.size() - 3); }, "outside the file"},
        {"cut inside its tables", [](std::string& b) { b.resize(translations(b) + 40); }, "cut short"},
        {"an unknown revision", [](std::string& b) { setMoNumber(b, 4, 0x20000); }, "revision"},
        {"a translation far beyond the end",
         [](std::string& b) { setMoNumber(b, translations(b) + 8 * 5 + 4, 0x7FFFFFF0); }, "message 5 runs outside"},
        {"an original longer than the file",
         [](std::string& b) { setMoNumber(b, originals(b) + 8 * 7, 0xFFFFFF00); }, "message 7 runs outside"},
        {"a table beyond the end", [](std::string& b) { setMoNumber(b, 16, 0x7FFFFFF0); }, "cut short"},
        {"a text that runs on past its end",
         [](std::string& b) {
             // Message 3's translation entry: its offset plus its length lands on the text's
             // closing NUL, which is overwritten so the text never ends.
             const std::size_t entry = translations(b) + 8 * 3;
             b[moNumber(b, entry + 4) + moNumber(b, entry)] = 'x';  // its closing NUL
         },
         "message 3 runs outside"},
        {"an empty translation",
         [](std::string& b) {
             // The offset is moved onto the NUL before the length is zeroed, because the move
             // needs the old length. The translation becomes an empty, still terminated string.
             const std::size_t entry = translations(b) + 8 * 4;
             setMoNumber(b, entry + 4, moNumber(b, entry + 4) + moNumber(b, entry));  // onto its NUL
             setMoNumber(b, entry, 0);
         },
         "message 4 has an empty translation"},
        {"two messages swapped",
         [](std::string& b) {
             // Swaps the 8-byte entries of originals 10 and 11. `first` keeps entry 10 because the
             // first replace overwrites it. The originals table is then no longer in sorted order.
             const std::size_t at = originals(b) + 8 * 10;
             const std::string first = b.substr(at, 8);
             b.replace(at, 8, b.substr(at + 8, 8));
             b.replace(at + 8, 8, first);
         },
         "out of order"},
        {"a hash entry naming no message",
         [](std::string& b) { setMoNumber(b, hashes(b) + 4, moNumber(b, 8) + 7); }, "hash table names message"},
        {"a hash table without an empty place",
         [](std::string& b) {
             // Every empty (zero) slot, across the size held in word 20, is set to 1, so the hash
             // table has no empty place left.
             for (std::size_t i = 0; i < moNumber(b, 20); ++i)
                 if (moNumber(b, hashes(b) + 4 * i) == 0) setMoNumber(b, hashes(b) + 4 * i, 1);
         },
         "hash table is full"},
        {"a message fewer", [](std::string& b) { setMoNumber(b, 8, moNumber(b, 8) - 1); }, "hash table names"},
    };
    // Read once; each damage below works on its own copy, so no damage carries over into the next.
    const std::string whole = moBytes();
    ASSERT_GT(whole.size(), 1000u) << kEnglish;
    for (const Damage& d : damages) {
        std::string bytes = whole;
        d.apply(bytes);
        auto said = i18n::catalogueDamage(bytes, TROVANKA_ENGLISH_MESSAGES);
        ASSERT_TRUE(said) << d.what;
        EXPECT_NE(said->find(d.said), std::string::npos) << d.what << ": " << *said;
    }
}
