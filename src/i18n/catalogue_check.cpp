#include "i18n/catalogue_check.h"

#include <cstdint>
#include <fstream>
#include <iterator>

namespace i18n {

namespace {
constexpr std::uint32_t kMoMagic = 0x950412de;
constexpr std::size_t kMoHeader = 28;  // magic, revision, N, O, T, S, H
// Far beyond any catalogue of the game: a larger file is not one.
constexpr std::uintmax_t kLargestCatalogue = 16u << 20;

// The file's 32-bit numbers, in whichever order it was written.
struct MoNumbers {
    std::string_view bytes;
    bool swapped = false;
    std::uint32_t at(std::uint64_t offset) const {
        auto b = [&](std::uint64_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[offset + i])); };
        return swapped ? b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3) : b(3) << 24 | b(2) << 16 | b(1) << 8 | b(0);
    }
};

std::string moCutShort(std::uint64_t has, std::uint64_t needs) {
    return "cut short: " + std::to_string(has) + " bytes where " + std::to_string(needs) + " are needed";
}

// String `i` of the table at `table` (a length and an offset each), which
// libintl reads up to and with its closing NUL; nullopt when it does not lie
// in the file.
std::optional<std::string_view> moText(const MoNumbers& n, std::uint64_t table, std::uint64_t i) {
    const std::uint64_t length = n.at(table + 8 * i), offset = n.at(table + 8 * i + 4);
    if (offset + length >= n.bytes.size() || n.bytes[offset + length] != '\0') return std::nullopt;
    return n.bytes.substr(offset, length);
}
}  // namespace

std::optional<std::string> catalogueDamage(std::string_view bytes, std::size_t messages) {
    if (bytes.size() < kMoHeader) return moCutShort(bytes.size(), kMoHeader);
    MoNumbers n{bytes};
    if (n.at(0) != kMoMagic) {
        n.swapped = true;
        if (n.at(0) != kMoMagic) return "not a message catalogue";
    }
    // Only revision 0 has no tables beyond these; msgfmt writes it for the game's texts.
    if (n.at(4) >> 16 != 0) return "an unknown revision of the format";
    const std::uint64_t count = n.at(8), originals = n.at(12), translations = n.at(16);
    const std::uint64_t hashSize = n.at(20), hashes = n.at(24);
    for (std::uint64_t table : {originals, translations})
        if (table + 8 * count > bytes.size()) return moCutShort(bytes.size(), table + 8 * count);
    std::optional<std::string_view> previous;
    for (std::uint64_t i = 0; i < count; ++i) {
        auto original = moText(n, originals, i), translation = moText(n, translations, i);
        if (!original || !translation) return "message " + std::to_string(i) + " runs outside the file";
        // Without the hash table libintl looks the texts up by halves.
        if (previous && *original <= *previous) return "the messages are out of order";
        if (translation->empty()) return "message " + std::to_string(i) + " has an empty translation";
        previous = original;
    }
    // libintl uses the hash table when it has more than two places; each
    // names a message or is empty, and an empty one ends every search.
    if (hashSize > 2) {
        if (hashes + 4 * hashSize > bytes.size()) return moCutShort(bytes.size(), hashes + 4 * hashSize);
        bool empty = false;
        for (std::uint64_t i = 0; i < hashSize; ++i) {
            const std::uint32_t entry = n.at(hashes + 4 * i);
            if (entry > count) return "its hash table names message " + std::to_string(entry - 1) + " of " + std::to_string(count);
            empty = empty || entry == 0;
        }
        if (!empty) return "its hash table is full";
    }
    if (count != messages)
        return std::to_string(count) + " messages where " + std::to_string(messages) + " are expected";
    return std::nullopt;
}

std::optional<std::string> catalogueFileDamage(const std::filesystem::path& file, std::size_t messages) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) return "cannot be read: " + ec.message();
    if (size > kLargestCatalogue) return "larger than any catalogue";
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in && !in.eof()) return "cannot be read";
    return catalogueDamage(bytes, messages);
}

}  // namespace i18n
