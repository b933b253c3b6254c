// The picture baker, run as the build runs it, on small pictures written by each test.

#include "support.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>

namespace fs = std::filesystem;
using namespace tools_test;
using namespace std::chrono_literals;

namespace {

// Channels are plain ints from 0 to 255, so the differences taken in `near` can go below zero
// without unsigned wrap-around.
struct Pixel {
    int r, g, b, a;
};

// Lets googletest print a pixel as rgba(r, g, b, a) when an EXPECT_PRED3 check on `near` fails.
std::ostream& operator<<(std::ostream& out, const Pixel& p) {
    return out << "rgba(" << p.r << ", " << p.g << ", " << p.b << ", " << p.a << ")";
}

// True when every channel is within `tolerance` of the expected one.
bool near(const Pixel& p, const Pixel& q, int tolerance) {
    return std::abs(p.r - q.r) <= tolerance && std::abs(p.g - q.g) <= tolerance &&
           std::abs(p.b - q.b) <= tolerance && std::abs(p.a - q.a) <= tolerance;
}

// A picture file loaded back with SDL2_image, as the game loads it.
class Image {
public:
    // If SDL2_image cannot read the file, `pixels_` stays null and only `loaded()` may be called.
    // `has_alpha_` is taken from the file's own pixel format before conversion, because the RGBA32
    // copy always has an alpha channel. A JPEG therefore reports false, and a PNG with
    // transparency reports true.
    explicit Image(const fs::path& file) {
        SDL_Surface* loaded = IMG_Load(file.c_str());
        if (!loaded) return;
        has_alpha_ = SDL_ISPIXELFORMAT_ALPHA(loaded->format->format);
        // RGBA32 stores the bytes of each pixel in R, G, B, A order in memory, which is the order
        // `at` reads them in. If the conversion fails, the result is null and `loaded()` is false.
        pixels_.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
        SDL_FreeSurface(loaded);
    }
    bool loaded() const { return pixels_ != nullptr; }
    bool has_alpha() const { return has_alpha_; }
    int width() const { return pixels_->w; }
    int height() const { return pixels_->h; }
    Pixel at(int x, int y) const {
        // Rows are `pitch` bytes apart, which can be more than width × 4. There is no bounds
        // check, so x and y must lie inside width() and height().
        const auto* p = static_cast<const unsigned char*>(pixels_->pixels) + y * pixels_->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }

private:
    // This deleter makes the unique_ptr release the converted surface with SDL_FreeSurface.
    struct Free {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    std::unique_ptr<SDL_Surface, Free> pixels_;
    bool has_alpha_ = false;
};

// The width and height equal the viewBox, so one user unit is one pixel. These width and height
// attributes are what the baker compares with the manifest's size.
std::string svg(int w, int h, const std::string& body) {
    const std::string sw = std::to_string(w), sh = std::to_string(h);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + sw + "\" height=\"" + sh +
           "\" viewBox=\"0 0 " + sw + " " + sh + "\">" + body + "</svg>\n";
}

// `extra` is pasted into the tag verbatim, for example fill-opacity="0.5".
std::string rect(int x, int y, int w, int h, const std::string& fill, const std::string& extra = "") {
    return "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" + std::to_string(w) +
           "\" height=\"" + std::to_string(h) + "\" fill=\"" + fill + "\" " + extra + "/>";
}

// These colours match the fills the tests draw: #ff0000, #00a000 (160 green) and #0000c8 (200
// blue).
const Pixel white{255, 255, 255, 255};
const Pixel red{255, 0, 0, 255};
const Pixel green{0, 160, 0, 255};
const Pixel blue{0, 0, 200, 255};

// Each test gets a fresh TempDir. Sources are written under src and the baker writes into out, and
// the whole folder is removed when the test ends.
class Bake : public ::testing::Test {
protected:
    fs::path src() const { return dir_ / "src"; }
    fs::path out() const { return dir_ / "out"; }

    void file(const std::string& name, const std::string& text) { write_file(src() / name, text); }

    // Returns the baker's exit status and its captured standard output and standard error.
    Result bake() { return run(BAKE_EXE, {src().string(), out().string()}); }

    TempDir dir_;
};

TEST_F(Bake, PlainJpgHasTheListedSizeAndIsFlattenedOnWhite) {
    // Czech letters in the name, columns aligned with several TABs.
    file("scéna.svg", svg(80, 60, rect(0, 0, 40, 60, "#ff0000")));
    // Manifest rows name the picture without ".svg". The row here gives kind jpg and size 80x60,
    // so the baker reads scéna.svg and writes scéna.jpg.
    file("místa.tsv", "# name\tkind\tw\th\n\nscéna\t\tjpg\t80\t60\n");

    const Result r = bake();
    ASSERT_EQ(r.status, 0) << r.errors;
    // Every JPEG starts with the bytes FF D8 FF.
    EXPECT_EQ(read_file(out() / "scéna.jpg").substr(0, 3), "\xFF\xD8\xFF") << "not a JPEG file";
    const Image image(out() / "scéna.jpg");
    ASSERT_TRUE(image.loaded());
    EXPECT_EQ(image.width(), 80);
    EXPECT_EQ(image.height(), 60);
    // The tolerance of 12 allows for JPEG compression error. The left half is red, and the undrawn
    // right half is white because JPEG has no alpha.
    EXPECT_PRED3(near, image.at(10, 30), red, 12);
    EXPECT_PRED3(near, image.at(70, 30), white, 6);  // nothing drawn there
}

// okno's drawing is one pixel too wide and dveře's manifest row is one pixel too tall, while stůl
// matches. The run exits 1 but still bakes stůl.
TEST_F(Bake, RefusesEverySvgWhoseSizeDiffersFromTheManifest) {
    file("okno.svg", svg(81, 60, rect(0, 0, 10, 10, "#000")));
    file("dveře.svg", svg(30, 30, rect(0, 0, 10, 10, "#000")));
    file("stůl.svg", svg(20, 10, rect(0, 0, 10, 10, "#000")));
    file("a.tsv", "okno\tjpg\t80\t60\ndveře\tbmp\t30\t31\nstůl\tjpg\t20\t10\n");

    const Result r = bake();
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.errors.find("bake: okno.svg is 81x60, expected 80x60\n"), std::string::npos) << r.errors;
    EXPECT_NE(r.errors.find("bake: dveře.svg is 30x30, expected 30x31\n"), std::string::npos) << r.errors;
    EXPECT_FALSE(fs::exists(out() / "okno.jpg"));
    EXPECT_FALSE(fs::exists(out() / "dveře.bmp"));
    EXPECT_TRUE(fs::exists(out() / "stůl.jpg")) << "a good picture is baked despite the others";
}

TEST_F(Bake, ComposedPictureShowsTheBaseWhereItDrawsNothing) {
    // The base: blue, with a green square at (40, 30)-(60, 50). It is not in any manifest.
    file("ulice.svg", svg(100, 80, rect(0, 0, 100, 80, "#0000c8") + rect(40, 30, 20, 20, "#00a000")));
    // The overlay covers (35, 25)-(65, 45) of the base and draws only its left third.
    file("pes.svg", svg(30, 20, rect(0, 0, 10, 20, "#ff0000")));
    // The three extra fields name a base picture and the overlay's position in it. Output pixel
    // (15, 10), for example, shows base pixel (35 + 15, 25 + 10) = (50, 35).
    file("a.tsv", "pes\tbmp\t30\t20\tulice\t35\t25\n");

    const Result r = bake();
    ASSERT_EQ(r.status, 0) << r.errors;
    // Naming ulice as a base counts as listing it, so no "not listed" warning mentions ulice.svg.
    EXPECT_EQ(r.errors.find("ulice.svg"), std::string::npos) << "a base is not unlisted: " << r.errors;

    const std::string bmp = read_file(out() / "pes.bmp");
    ASSERT_GT(bmp.size(), 30u);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    // Byte 28 is the low byte of the bits-per-pixel field in the BMP info header. A value of 24
    // means RGB with no alpha channel. The size check of more than 30 bytes guarantees that this
    // byte exists.
    EXPECT_EQ(static_cast<unsigned char>(bmp[28]), 24) << "bits per pixel";

    const Image image(out() / "pes.bmp");
    ASSERT_TRUE(image.loaded());
    ASSERT_EQ(image.width(), 30);
    ASSERT_EQ(image.height(), 20);
    struct Probe {
        int x, y;  // in the composed picture
        Pixel expected;
        const char* what;
    };
    const Probe probes[] = {
        {5, 10, red, "drawn by the overlay"},
        {15, 10, green, "base (50, 35): inside the green square"},
        {20, 15, green, "base (55, 40): inside the green square"},
        {28, 2, blue, "base (63, 27): outside the green square"},
        {15, 2, blue, "base (50, 27): above the green square"},
    };
    // BMP is lossless, so a tolerance of 2 is enough.
    for (const Probe& p : probes) EXPECT_PRED3(near, image.at(p.x, p.y), p.expected, 2) << p.what;
}

// The top-left quarter is half-opaque red, the bottom-right quarter is opaque black, and the other
// two quarters have nothing drawn.
TEST_F(Bake, CursorKeepsItsTransparency) {
    file("ruka.svg", svg(32, 32,
                         rect(0, 0, 16, 16, "#ff0000", "fill-opacity=\"0.5\"") + rect(16, 16, 16, 16, "#000000")));
    file("pointers.tsv", "ruka\tcursor\t32\t32\n");

    const Result r = bake();
    ASSERT_EQ(r.status, 0) << r.errors;
    // The eight-byte PNG signature.
    EXPECT_EQ(read_file(out() / "ruka.png").substr(0, 8), "\x89PNG\r\n\x1a\n");
    const Image image(out() / "ruka.png");
    ASSERT_TRUE(image.loaded());
    EXPECT_TRUE(image.has_alpha());
    EXPECT_EQ(image.width(), 32);
    EXPECT_EQ(image.height(), 32);
    EXPECT_EQ(image.at(24, 8).a, 0) << "nothing drawn: fully transparent";
    EXPECT_PRED3(near, image.at(24, 24), (Pixel{0, 0, 0, 255}), 0);
    // Half-transparent pure red stays pure red (colour not left multiplied by alpha).
    EXPECT_PRED3(near, image.at(8, 8), (Pixel{255, 0, 0, 128}), 2);
}

// An SVG that no manifest names makes the baker print a warning on standard error, but the exit
// status stays 0.
TEST_F(Bake, SvgInNoManifestIsOnlyAWarning) {
    file("hrnek.svg", svg(10, 10, rect(0, 0, 10, 10, "#000")));
    file("navíc.svg", svg(10, 10, rect(0, 0, 10, 10, "#000")));
    file("a.tsv", "hrnek\tjpg\t10\t10\n");

    const Result r = bake();
    EXPECT_EQ(r.status, 0) << r.errors;
    EXPECT_NE(r.errors.find("warning: navíc.svg is not listed in any manifest"), std::string::npos) << r.errors;
    // A listed picture that bakes cleanly is not mentioned on standard error at all.
    EXPECT_EQ(r.errors.find("hrnek.svg"), std::string::npos) << r.errors;
    EXPECT_TRUE(fs::exists(out() / "hrnek.jpg"));
}

// Every kind of broken manifest or source is refused with exit 1 and a message that says
// where the problem is.
struct Broken {
    // `title` names the test case, `files` maps names under src to their contents, and `message`
    // must appear somewhere in standard error.
    const char* title;
    std::map<std::string, std::string> files;
    const char* message;
};

// googletest calls this to print the parameter by its title instead of dumping its bytes.
void PrintTo(const Broken& b, std::ostream* out) { *out << b.title; }

// A test name from a case's title: "missing svg" -> "missing_svg".
std::string identifier(std::string title) {
    // googletest accepts only letters, digits and underscores in test names, so "svg that is not
    // SVG" becomes "svg_that_is_not_SVG".
    for (char& c : title)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return title;
}

class BakeRefuses : public Bake, public ::testing::WithParamInterface<Broken> {};

TEST_P(BakeRefuses, WithExitOneNamingTheFileAndLine) {
    // Writes every file of the case into src before baking.
    for (const auto& [name, text] : GetParam().files) file(name, text);
    const Result r = bake();
    EXPECT_EQ(r.status, 1) << r.errors;
    EXPECT_NE(r.errors.find(GetParam().message), std::string::npos)
        << "expected \"" << GetParam().message << "\" in:\n" << r.errors;
}

// A 10x10 drawing that matches the "10\t10" size in the manifest rows below.
const std::string tiny = svg(10, 10, rect(0, 0, 5, 5, "#000"));

// Line numbers count comments and blank lines too, as the "m.tsv:3" and "n.tsv:2" cases show.
// Fields separated by spaces count as one field. The crop case fails because 15 + 10 exceeds the
// base's width of 20.
INSTANTIATE_TEST_SUITE_P(
    Problems, BakeRefuses,
    ::testing::Values(
        Broken{"too few fields", {{"a.svg", tiny}, {"m.tsv", "a\tjpg\t10\n"}}, "bake: m.tsv:1: expected 4"},
        Broken{"fields separated by spaces", {{"a.svg", tiny}, {"m.tsv", "a jpg 10 10\n"}}, "m.tsv:1: expected 4"},
        Broken{"unknown kind", {{"a.svg", tiny}, {"m.tsv", "a\tgif\t10\t10\n"}}, "m.tsv:1: unknown kind \"gif\""},
        Broken{"size not a number after comments and blank lines",
               {{"a.svg", tiny}, {"m.tsv", "# pictures\n\na\tjpg\tten\t10\n"}}, "m.tsv:3: size"},
        Broken{"negative position",
               {{"a.svg", tiny}, {"b.svg", svg(20, 20, "")}, {"m.tsv", "a\tjpg\t10\t10\tb\t-1\t0\n"}},
               "m.tsv:1: position"},
        Broken{"cursor not 32x32", {{"a.svg", tiny}, {"m.tsv", "a\tcursor\t10\t10\n"}},
               "m.tsv:1: a cursor must be 32x32"},
        Broken{"missing svg", {{"m.tsv", "\nnic\tjpg\t10\t10\n"}}, "bake: m.tsv:2: nic.svg not found"},
        Broken{"missing base", {{"a.svg", tiny}, {"m.tsv", "a\tjpg\t10\t10\tzeď\t0\t0\n"}},
               "m.tsv:1: base picture zeď.svg not found"},
        Broken{"crop outside the base",
               {{"a.svg", tiny}, {"b.svg", svg(20, 20, "")}, {"m.tsv", "a\tjpg\t10\t10\tb\t15\t0\n"}},
               "m.tsv:1: a (10x10 at 15,0) does not fit inside b.svg (20x20)"},
        Broken{"same name in two manifests",
               {{"a.svg", tiny}, {"m.tsv", "a\tjpg\t10\t10\n"}, {"n.tsv", "# again\na\tbmp\t10\t10\n"}},
               "bake: n.tsv:2: picture \"a\" is already listed at m.tsv:1"},
        Broken{"svg that is not SVG", {{"a.svg", "this is not xml"}, {"m.tsv", "a\tjpg\t10\t10\n"}}, "bake: a.svg: "},
        Broken{"svg without a pixel size",
               {{"a.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\"/>"},
                {"m.tsv", "a\tjpg\t10\t10\n"}},
               "bake: a.svg has no width and height"}),
    [](const ::testing::TestParamInfo<Broken>& info) { return identifier(info.param.title); });

// Incremental baking: after a full bake, only the pictures made from something newer than
// their output are baked again.
struct Change {
    // The title is used as the test name.
    const char* title;
    const char* touched;  // a source file made newer than every output, or "-" + an output to delete
    // The outputs that must be written again; every other output must keep its time.
    std::vector<std::string> rebaked;
};

void PrintTo(const Change& c, std::ostream* out) { *out << c.title; }

class BakeAgain : public Bake, public ::testing::WithParamInterface<Change> {};

// After a first full bake, sources are dated 100 s ahead and outputs 200 s ahead, so everything is
// up to date. Then one change is applied, dated 300 s ahead.
TEST_P(BakeAgain, RebakesOnlyWhatChanged) {
    file("pokoj.svg", svg(40, 30, rect(0, 0, 40, 30, "#804000")));
    // The lamp draws its shade from a drawing of its own, as the shelf bottles reuse the items.
    file("lampa.svg", svg(10, 10, rect(2, 2, 6, 6, "#ffff00") + "<use href=\"stínidlo.svg#stínidlo\"/>"));
    file("stínidlo.svg", svg(10, 10, "<g id=\"stínidlo\">" + rect(2, 0, 6, 2, "#008000") + "</g>"));
    file("ruka.svg", svg(32, 32, rect(0, 0, 8, 8, "#000")));
    // lampa is composed on pokoj at (5, 5), so a change to pokoj.svg rebakes both pictures.
    file("byt.tsv", "pokoj\tjpg\t40\t30\nlampa\tbmp\t10\t10\tpokoj\t5\t5\n");
    file("ukazatele.tsv", "ruka\tcursor\t32\t32\n");
    ASSERT_EQ(bake().status, 0);

    // Times in the future keep the baker's own (past) build time out of the way.
    const auto now = fs::file_time_type::clock::now();
    const auto sources = now + 100s, baked = now + 200s, changed = now + 300s;
    for (const char* s : {"pokoj.svg", "lampa.svg", "stínidlo.svg", "ruka.svg", "byt.tsv", "ukazatele.tsv"})
        fs::last_write_time(src() / s, sources);
    const std::vector<std::string> outputs{"pokoj.jpg", "lampa.bmp", "ruka.png"};
    for (const std::string& o : outputs) fs::last_write_time(out() / o, baked);

    const std::string touched = GetParam().touched;
    // A leading '-' deletes that output, the word "nothing" changes nothing, and any other value
    // makes that source newer than every output.
    if (touched.front() == '-')
        fs::remove(out() / touched.substr(1));
    else if (touched != "nothing")
        fs::last_write_time(src() / touched, changed);

    const Result r = bake();
    ASSERT_EQ(r.status, 0) << r.errors;
    for (const std::string& o : outputs) {
        const bool expected = std::find(GetParam().rebaked.begin(), GetParam().rebaked.end(), o) !=
                              GetParam().rebaked.end();
        ASSERT_TRUE(fs::exists(out() / o)) << o;
        // A rewritten output gets the present time, which differs from the future `baked` time.
        EXPECT_EQ(fs::last_write_time(out() / o) != baked, expected)
            << o << (expected ? " should have been baked again" : " should have been left alone");
    }
    // The baker's summary on standard output. The "a base" case, for example, must print "2 baked,
    // 1 up to date".
    EXPECT_NE(r.output.find(std::to_string(GetParam().rebaked.size()) + " baked, " +
                            std::to_string(outputs.size() - GetParam().rebaked.size()) + " up to date"),
              std::string::npos)
        << r.output;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, BakeAgain,
    ::testing::Values(Change{"nothing", "nothing", {}},
                      Change{"an overlay", "lampa.svg", {"lampa.bmp"}},
                      Change{"a drawing an overlay uses", "stínidlo.svg", {"lampa.bmp"}},
                      Change{"a base", "pokoj.svg", {"pokoj.jpg", "lampa.bmp"}},
                      Change{"a manifest", "byt.tsv", {"pokoj.jpg", "lampa.bmp"}},
                      Change{"a cursor", "ruka.svg", {"ruka.png"}},
                      Change{"a deleted output", "-pokoj.jpg", {"pokoj.jpg"}}),
    [](const ::testing::TestParamInfo<Change>& info) { return identifier(info.param.title); });

TEST_F(Bake, ContactSheetShowsTheBakedPictures) {
    // TEST_FONT is empty when no font was found for the labels, and then this test is skipped.
    if (std::string(TEST_FONT).empty()) GTEST_SKIP() << "no font found for the contact sheet";
    file("cedule.svg", svg(120, 60, rect(0, 0, 120, 60, "#ff0000")));
    file("ruka.svg", svg(32, 32, rect(0, 0, 32, 32, "#0000ff")));
    file("chybí.svg", svg(20, 20, rect(0, 0, 20, 20, "#00ff00")));
    file("a.tsv", "cedule\tjpg\t120\t60\nruka\tcursor\t32\t32\n");
    ASSERT_EQ(bake().status, 0);
    // chybí.bmp has no output, so the sheet reports it on standard error yet still exits 0.
    file("b.tsv", "chybí\tbmp\t20\t20\n");  // listed after baking: not baked

    const fs::path sheet = dir_ / "sheet.png";
    // The --sheet form takes the source folder, the output folder, a font and the path of the
    // sheet to write.
    const Result r = run(BAKE_EXE, {"--sheet", src().string(), out().string(), TEST_FONT, sheet.string()});
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_NE(r.errors.find("chybí.bmp is not baked"), std::string::npos) << r.errors;

    const Image image(sheet);
    ASSERT_TRUE(image.loaded());
    // Count the pixels of each picture's colour: the red sign at 1:1 (120x60), the blue
    // cursor enlarged 4x (128x128), and no green at all since it was never baked.
    int reds = 0, blues = 0, greens = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const Pixel p = image.at(x, y);
            // Each match adds 1. The red count must be exactly 120 × 60 = 7200, and the cursor,
            // enlarged 4×, must give exactly 128 × 128 = 16384 blue pixels.
            reds += near(p, {255, 0, 0, 255}, 8);
            blues += near(p, {0, 0, 255, 255}, 8);
            greens += near(p, {0, 255, 0, 255}, 8);
        }
    EXPECT_EQ(reds, 120 * 60);
    EXPECT_EQ(blues, 128 * 128);
    EXPECT_EQ(greens, 0);
}

}  // namespace

namespace {
// A sign: a full block in the first font that has one, covering the middle.
std::string sign(const std::string& id, const std::string& text) {
    // The text's baseline is at y = 50 with a font size of 60, in a 60x60 picture.
    return svg(60, 60, "<text id=\"" + id + "\" x=\"5\" y=\"50\" font-family=\"DejaVu Sans\" font-size=\"60\" " +
                           "fill=\"#ff0000\">" + text + "</text>");
}
}  // namespace

// No bake runs before the --texts run here, so zeď.jpg's absence shows that only pictures the
// table touches, plus the pictures composed on them, are baked. kus sits on cedule at (20, 20), so
// kus pixel (5, 10) is sign pixel (25, 30), the same point the sign is probed at.
TEST_F(Bake, TextTableSwapsTheWordsOfItsPicturesOnly) {
    file("cedule.svg", sign("nápis", "x"));
    file("zeď.svg", svg(60, 60, rect(0, 0, 60, 60, "#0000c8")));
    // A picture composed on the sign is baked again too: it shows the sign's new words.
    file("kus.svg", svg(20, 20, ""));
    file("a.tsv", "cedule\tjpg\t60\t60\nzeď\tjpg\t60\t60\nkus\tbmp\t20\t20\tcedule\t20\t20\n");
    // Table rows hold the picture, the text id, the new text and the attributes to set. Here the
    // text becomes a full block that is coloured #00a000 and moved to x = 0.
    write_file(dir_ / "en.tsv", "# picture\tid\ttext\tattributes\ncedule\tnápis\t\u2588\tfill=#00a000 x=0\n");

    const Result r = run(BAKE_EXE, {"--texts", (dir_ / "en.tsv").string(), src().string(), out().string()});
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_FALSE(fs::exists(out() / "zeď.jpg")) << "a picture the table leaves alone is not baked again";
    const Image sign(out() / "cedule.jpg"), piece(out() / "kus.bmp");
    ASSERT_TRUE(sign.loaded());
    ASSERT_TRUE(piece.loaded());
    // The tolerance of 40 allows for JPEG error at the block's edge.
    EXPECT_PRED3(near, sign.at(25, 30), green, 40);
    EXPECT_PRED3(near, piece.at(5, 10), green, 40);
}

TEST_F(Bake, TextTableNamesWhatItCannotSwap) {
    file("cedule.svg", sign("nápis", "x"));
    file("a.tsv", "cedule\tjpg\t60\t60\n");
    // Three faults are reported in a single run: an id that cedule.svg lacks, a picture that no
    // manifest lists, and a third line with only two fields.
    write_file(dir_ / "en.tsv", "cedule\tnadpis\tEXIT\nokno\tw\tWINDOW\njen dvě\tpole\n");

    const Result r = run(BAKE_EXE, {"--texts", (dir_ / "en.tsv").string(), src().string(), out().string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.errors.find("cedule.svg: no <text id=\"nadpis\">"), std::string::npos) << r.errors;
    EXPECT_NE(r.errors.find("okno is not a listed picture"), std::string::npos) << r.errors;
    EXPECT_NE(r.errors.find("en.tsv:3: expected picture, id, text"), std::string::npos) << r.errors;
    // When the table fails, nothing is baked.
    EXPECT_FALSE(fs::exists(out() / "cedule.jpg"));
}
