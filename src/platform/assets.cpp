/*
 * Start-up checks that the game's fonts, pointers and pictures are present and whole. checkAssets
 * gathers them in a fixed order, fonts first, and passes each to require, which throws
 * MissingAsset at the first failure. On desktop builds require also calls damage. damage picks a
 * check by the file's extension and reads only a header and a tail through File.
 */
#include "platform/assets.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>
#include <vector>

#include "platform/paths.h"

namespace platform {

namespace fs = std::filesystem;

namespace {
using Bytes = std::vector<unsigned char>;

// Opened in binary mode; size comes from seeking to the end and stays 0 when opening fails.
struct File {
    std::ifstream in;
    std::uint64_t size = 0;
    explicit File(const fs::path& path) : in(path, std::ios::binary) {
        in.seekg(0, std::ios::end);
        size = in ? static_cast<std::uint64_t>(in.tellg()) : 0;
    }
    Bytes read(std::uint64_t at, std::size_t n) {
        Bytes b(n);
        // Clears the eof or fail state an earlier short read left, which would otherwise make the
        // seek fail.
        in.clear();
        in.seekg(static_cast<std::streamoff>(at));
        in.read(reinterpret_cast<char*>(b.data()), static_cast<std::streamsize>(n));
        // Keeps only what arrived: asking for 10 bytes at offset 95 of a 100-byte file gives 5.
        b.resize(in ? n : static_cast<std::size_t>(in.gcount()));
        return b;
    }
    Bytes head(std::size_t n) { return read(0, static_cast<std::size_t>(std::min<std::uint64_t>(n, size))); }
    // Empty when the file is shorter than n, so the end-marker comparisons fail instead of reading
    // before the start.
    Bytes tail(std::size_t n) { return size < n ? Bytes{} : read(size - n, n); }
};

bool startsWith(const Bytes& b, std::initializer_list<unsigned char> prefix) {
    return b.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), b.begin());
}
std::uint32_t le32(const Bytes& b, std::size_t at) {
    // The top byte is widened before the 24-bit shift, which as an int could overflow; bytes 36 00
    // 00 00 give 54.
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint32_t be32(const Bytes& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) << 24 | b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3];
}
std::string cutShort(std::uint64_t has, std::uint64_t needs) {
    return "cut short: " + std::to_string(has) + " bytes where " + std::to_string(needs) + " are needed";
}

// A JPEG starts with its SOI marker and ends with EOI.
std::optional<std::string> jpegDamage(File& f) {
    if (!startsWith(f.head(3), {0xFF, 0xD8, 0xFF})) return "not a JPEG picture";
    if (f.tail(2) != Bytes{0xFF, 0xD9}) return "cut short: no JPEG end marker";
    return std::nullopt;
}

// A PNG starts with its signature and ends with the IEND chunk.
std::optional<std::string> pngDamage(File& f) {
    if (!startsWith(f.head(8), {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'})) return "not a PNG picture";
    if (f.tail(12) != Bytes{0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82}) return "cut short: no PNG end chunk";
    return std::nullopt;
}

// A BMP says how large it is, and its pixels must fit.
std::optional<std::string> bmpDamage(File& f) {
    Bytes h = f.head(54);
    if (h.size() < 54 || !startsWith(h, {'B', 'M'})) return "not a BMP picture";
    std::uint32_t declared = le32(h, 2), offset = le32(h, 10), compression = le32(h, 30);
    if (declared > f.size) return cutShort(f.size, declared);
    auto width = static_cast<std::int32_t>(le32(h, 18)), height = static_cast<std::int32_t>(le32(h, 22));
    int bits = h[28] | h[29] << 8;
    // Uncompressed rows are padded to four bytes.
    if (compression == 0 || compression == 3) {
        // Bits per row are rounded up to whole 32-bit words: 101 pixels at 24 bits is 2424 bits,
        // padded to 76 words, 304 bytes.
        std::uint64_t row = (static_cast<std::uint64_t>(std::abs(static_cast<std::int64_t>(width))) * bits + 31) / 32 * 4;
        std::uint64_t needs = offset + row * static_cast<std::uint64_t>(std::abs(static_cast<std::int64_t>(height)));
        if (needs > f.size) return cutShort(f.size, needs);
    } else if (offset >= f.size) {
        return cutShort(f.size, offset + 1);
    }
    return std::nullopt;
}

// A TrueType or OpenType font lists its tables; every one must lie inside the file.
std::optional<std::string> fontDamage(File& f) {
    Bytes h = f.head(12);
    if (!(startsWith(h, {0, 1, 0, 0}) || startsWith(h, {'O', 'T', 'T', 'O'}) || startsWith(h, {'t', 'r', 'u', 'e'})) ||
        h.size() < 12)
        return "not a font";
    // The table count is big-endian at byte 4; each directory record is 16 bytes, with the table's
    // offset at 8 and its length at 12.
    std::size_t tables = static_cast<std::size_t>(h[4] << 8 | h[5]);
    Bytes directory = f.read(12, 16 * tables);
    if (tables == 0 || directory.size() < 16 * tables) return "not a font";
    for (std::size_t i = 0; i < tables; ++i) {
        // Summed in 64 bits, so a huge offset plus length cannot wrap back inside the file.
        std::uint64_t end = static_cast<std::uint64_t>(be32(directory, 16 * i + 8)) + be32(directory, 16 * i + 12);
        if (end > f.size) return cutShort(f.size, end);
    }
    return std::nullopt;
}

void require(const fs::path& file) {
#ifdef __EMSCRIPTEN__
    // The page streams the data in while the game runs: a file is checked
    // against the page's list here, and its contents when it is drawn.
    if (!dataFileNonEmpty(file)) throw MissingAsset(file);
#else
    std::error_code ec;
    // Any filesystem error counts as missing, as does an empty file; damage runs only on a
    // regular, non-empty one.
    if (!fs::is_regular_file(file, ec) || fs::file_size(file, ec) == 0 || ec) throw MissingAsset(file);
    if (auto what = damage(file)) throw MissingAsset(file, *what);
#endif
}

// A picture of the small set, and of the large one where the build made it.
void requirePicture(const fs::path& data, const std::function<fs::path(const fs::path&)>& in) {
    require(in(data));
    fs::path large = in(data / "2x");
    // The 2x picture is checked only when it is present; its absence is no error.
    if (dataFileExists(large)) require(large);
}
}  // namespace

std::optional<std::string> damage(const fs::path& file) {
    File f(file);
    if (!f.in) return "cannot be read";
    std::string ext = file.extension().string();
    // Extensions are compared exactly as written; any other type passes unchecked.
    if (ext == ".jpg" || ext == ".jpeg") return jpegDamage(f);
    if (ext == ".png") return pngDamage(f);
    if (ext == ".bmp") return bmpDamage(f);
    if (ext == ".ttf" || ext == ".otf") return fontDamage(f);
    return std::nullopt;
}

void checkAssets(const fs::path& data, const forms::Form& form) {
    // All four combinations of weight and slant of the body font.
    for (bool bold : {false, true})
        for (bool italic : {false, true}) require(fontPath(data, bold, italic));
    require(scriptFontPath(data));
    for (auto p : {forms::Pointer::Hand, forms::Pointer::Eye, forms::Pointer::Legs, forms::Pointer::Talk,
                   forms::Pointer::Buy})
        requirePicture(data, [p](const fs::path& d) { return pointerPath(d, forms::pointerName(p)); });
    // The set drops duplicates, so a picture shown by several boxes is checked once, in name
    // order.
    std::set<std::string> names;
    if (!form.icon.empty()) names.insert(form.icon);
    for (const forms::Control* c : form.declared())
        if (c->kind() == forms::Control::Kind::PictureBox) {
            const auto& name = static_cast<const forms::PictureBox*>(c)->picture();
            if (!name.empty()) names.insert(name);
        }
    for (const std::string& name : names)
        requirePicture(data, [&name](const fs::path& d) { return picturePath(d, name); });
}

}  // namespace platform
