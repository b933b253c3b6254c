// bake [--scale N] SRC_DIR OUT_DIR
//     Renders every picture listed in the *.tsv manifests of SRC_DIR from its SVG source
//     into OUT_DIR (name.jpg, name.bmp, or name.png for a cursor). Pictures whose output
//     is newer than everything it is made from are left alone. With --scale N every
//     picture is rendered at N times its listed size from the same vectors, for windows
//     that draw the game N times larger.
//
// bake [--scale N] --texts TABLE SRC_DIR OUT_DIR
//     Bakes only the pictures that TABLE (picture, <text> id, words; see texts.hpp)
//     gives other words, and the pictures composed on them, with those words swapped
//     in: the pictures of another language, into their own OUT_DIR.
//
// bake --sheet SRC_DIR OUT_DIR FONT.ttf SHEET.png
//     Draws a contact sheet of the pictures already baked into OUT_DIR.

#include "manifest.hpp"
#include "render.hpp"
#include "sheet.hpp"
#include "texts.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace fs = std::filesystem;

namespace bake {
namespace {

// Modification time, or the oldest possible time when there is no such file.
fs::file_time_type modified(const fs::path& path) {
    std::error_code ec;
    const auto t = fs::last_write_time(path, ec);
    return ec ? fs::file_time_type::min() : t;
}

// The newest modification time of the other SVG files that `path` draws from
// (`<use href="rum.svg#label"/>`, `fill="url(scene.svg#glow)"`), followed
// through their own references; a file that refers to itself is read once.
fs::file_time_type newest_reference(const fs::path& path, std::set<fs::path>& seen) {
    fs::file_time_type newest = fs::file_time_type::min();
    if (!seen.insert(path).second) return newest;
    std::ifstream in(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (std::size_t hash = text.find(".svg#"); hash != std::string::npos; hash = text.find(".svg#", hash + 1)) {
        std::size_t start = hash;
        while (start > 0 && std::string_view("\"'( \t\r\n<>=").find(text[start - 1]) == std::string_view::npos)
            --start;
        const fs::path other = path.parent_path() / text.substr(start, hash + 4 - start);
        newest = std::max({newest, modified(other), newest_reference(other, seen)});
    }
    return newest;
}

std::string size_text(double w, double h) {
    std::ostringstream s;
    s << w << "x" << h;
    return s.str();
}

fs::path source_of(const fs::path& dir, const std::string& name) { return dir / (name + ".svg"); }

// A base picture rendered once, however many pictures are composed onto it.
struct Base {
    Surface pixels;  // null when the base could not be rendered
    int width = 0;
    int height = 0;
};

class Baker {
public:
    Baker(fs::path src, fs::path out, int scale = 1, fs::path texts = {})
        : src_(std::move(src)), out_(std::move(out)), scale_(scale), texts_file_(std::move(texts)) {}

    int run() {
        if (!fs::is_directory(src_)) {
            std::cerr << "bake: " << src_.string() << " is not a folder\n";
            return 1;
        }
        const std::vector<Manifest> manifests = read_manifests(src_, errors_);
        if (manifests.empty()) std::cerr << "bake: warning: no *.tsv manifest in " << src_.string() << "\n";
        warn_unlisted(manifests);
        if (!texts_file_.empty()) texts_ = read_texts(texts_file_, errors_);

        std::error_code ec;
        fs::create_directories(out_, ec);
        if (ec) {
            std::cerr << "bake: cannot create " << out_.string() << ": " << ec.message() << "\n";
            return 1;
        }

        // A new baker may draw differently: everything older than it is baked again.
        baker_time_ = modified("/proc/self/exe");

        for (const Manifest& manifest : manifests)
            for (const Entry& entry : manifest.entries)
                if (texts_file_.empty() || texts_.count(entry.name) ||
                    (entry.placement && texts_.count(entry.placement->base)))
                    bake_one(entry);
        for (const auto& [name, swaps] : texts_)
            if (!listed(manifests, name)) fail(texts_file_.string() + ": " + name + " is not a listed picture");

        for (const std::string& error : errors_) std::cerr << error << "\n";
        std::cout << "bake: " << baked_ << " baked, " << up_to_date_ << " up to date";
        if (!errors_.empty()) std::cout << ", " << errors_.size() << " problem(s)";
        std::cout << "\n";
        return errors_.empty() ? 0 : 1;
    }

private:
    void fail(std::string message) { errors_.push_back("bake: " + std::move(message)); }

    static bool listed(const std::vector<Manifest>& manifests, const std::string& name) {
        for (const Manifest& m : manifests)
            for (const Entry& e : m.entries)
                if (e.name == name) return true;
        return false;
    }

    // The picture's source, with the table's words swapped in when it has any.
    Svg load(const std::string& name) const {
        const fs::path path = source_of(src_, name);
        auto swaps = texts_.find(name);
        if (swaps == texts_.end()) return Svg(path);
        std::ifstream in(path, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        return Svg(swap_texts(text, swaps->second), path);
    }

    void warn_unlisted(const std::vector<Manifest>& manifests) {
        std::set<std::string> listed;
        for (const Manifest& m : manifests)
            for (const Entry& e : m.entries) {
                listed.insert(e.name);
                if (e.placement) listed.insert(e.placement->base);
            }
        std::set<std::string> unlisted;
        std::error_code ec;
        for (const auto& item : fs::directory_iterator(src_, ec)) {
            const fs::path& p = item.path();
            if (p.extension() == ".svg" && !listed.count(p.stem().string()))
                unlisted.insert(p.filename().string());
        }
        for (const std::string& file : unlisted)
            std::cerr << "bake: warning: " << file << " is not listed in any manifest\n";
    }

    void bake_one(const Entry& entry) {
        const fs::path svg_path = source_of(src_, entry.name);
        const std::string svg_file = entry.name + ".svg";
        if (!fs::is_regular_file(svg_path)) {
            fail(entry.where() + ": " + svg_file + " not found");
            return;
        }
        fs::file_time_type newest = std::max({modified(svg_path), modified(entry.manifest), baker_time_});
        if (!texts_file_.empty()) newest = std::max(newest, modified(texts_file_));
        if (entry.placement) {
            const fs::path base_path = source_of(src_, entry.placement->base);
            if (!fs::is_regular_file(base_path)) {
                fail(entry.where() + ": base picture " + entry.placement->base + ".svg not found");
                return;
            }
            newest = std::max(newest, modified(base_path));
        }
        std::set<fs::path> seen;
        newest = std::max(newest, newest_reference(svg_path, seen));
        if (entry.placement) newest = std::max(newest, newest_reference(source_of(src_, entry.placement->base), seen));

        const fs::path out_path = out_ / (entry.name + "." + extension(entry.kind));
        if (fs::exists(out_path) && modified(out_path) > newest) {
            ++up_to_date_;
            return;
        }

        try {
            const Svg svg = load(entry.name);
            if (!svg.has_size()) {
                fail(svg_file + " has no width and height in pixels on its root <svg>");
                return;
            }
            if (svg.width() != entry.width || svg.height() != entry.height) {
                fail(svg_file + " is " + size_text(svg.width(), svg.height()) + ", expected " +
                     size_text(entry.width, entry.height));
                return;
            }

            Surface picture = make_surface(entry.width * scale_, entry.height * scale_);
            cairo_t* cr = cairo_create(picture.get());
            if (entry.kind != Kind::cursor || entry.placement) {
                cairo_set_source_rgb(cr, 1, 1, 1);
                cairo_paint(cr);
            }
            if (entry.placement) {
                const Placement& at = *entry.placement;
                const Base& base = base_picture(at.base);
                if (!base.pixels) {
                    cairo_destroy(cr);
                    return;  // already reported
                }
                if (at.x + entry.width > base.width || at.y + entry.height > base.height) {
                    cairo_destroy(cr);
                    fail(entry.where() + ": " + entry.name + " (" + size_text(entry.width, entry.height) +
                         " at " + std::to_string(at.x) + "," + std::to_string(at.y) +
                         ") does not fit inside " + at.base + ".svg (" +
                         size_text(base.width, base.height) + ")");
                    return;
                }
                cairo_set_source_surface(cr, base.pixels.get(), -at.x * scale_, -at.y * scale_);
                cairo_paint(cr);
            }
            try {
                svg.render(cr, entry.width * scale_, entry.height * scale_);
            } catch (...) {
                cairo_destroy(cr);
                throw;
            }
            cairo_destroy(cr);
            save_picture(picture.get(), entry.kind, out_path);
            ++baked_;
        } catch (const std::exception& e) {
            fail(svg_file + ": " + e.what());
        }
    }

    const Base& base_picture(const std::string& name) {
        auto found = bases_.find(name);
        if (found != bases_.end()) return found->second;
        Base& base = bases_[name];
        const std::string file = name + ".svg";
        try {
            const Svg svg = load(name);
            if (!svg.has_size()) {
                fail(file + " (a base picture) has no width and height in pixels on its root <svg>");
                return base;
            }
            base.width = static_cast<int>(std::ceil(svg.width()));
            base.height = static_cast<int>(std::ceil(svg.height()));
            Surface pixels = make_surface(base.width * scale_, base.height * scale_);
            cairo_t* cr = cairo_create(pixels.get());
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_paint(cr);
            try {
                svg.render(cr, svg.width() * scale_, svg.height() * scale_);
            } catch (...) {
                cairo_destroy(cr);
                throw;
            }
            cairo_destroy(cr);
            base.pixels = std::move(pixels);
        } catch (const std::exception& e) {
            fail(file + " (a base picture): " + e.what());
        }
        return base;
    }

    fs::path src_;
    fs::path out_;
    int scale_ = 1;
    fs::path texts_file_;
    TextTable texts_;
    fs::file_time_type baker_time_ = fs::file_time_type::min();
    std::vector<std::string> errors_;
    std::map<std::string, Base> bases_;
    int baked_ = 0;
    int up_to_date_ = 0;
};

int usage() {
    std::cerr << "usage: bake [--scale N] [--texts TABLE] SRC_DIR OUT_DIR\n"
                 "       bake --sheet SRC_DIR OUT_DIR FONT.ttf SHEET.png\n";
    return 2;
}

}  // namespace
}  // namespace bake

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    int scale = 1;
    if (args.size() >= 2 && args[0] == "--scale") {
        if (args[1] != "1" && args[1] != "2" && args[1] != "3") return bake::usage();
        scale = std::stoi(args[1]);
        args.erase(args.begin(), args.begin() + 2);
    }
    fs::path texts;
    if (args.size() >= 2 && args[0] == "--texts") {
        texts = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    const bool sheet = !args.empty() && args[0] == "--sheet";
    if (sheet ? args.size() != 5 || scale != 1 : args.size() != 2) return bake::usage();

    IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
    const int status = sheet ? bake::make_sheet(args[1], args[2], args[3], args[4])
                             : bake::Baker(args[0], args[1], scale, texts).run();
    IMG_Quit();
    return status;
}
