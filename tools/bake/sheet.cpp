/*
 * Builds a contact sheet PNG in three passes over the manifests. The first pass loads and measures
 * every baked picture and its text labels into Cells grouped by manifest. The second lays the
 * cells out in wrapped rows under each group's heading, and the third draws everything onto one
 * cairo surface and writes it. Pictures are read back with SDL_image and labels rendered with
 * SDL_ttf, both converted through from_sdl. A picture whose file will not load becomes a red box
 * at its manifest size, and any exception becomes exit status 1.
 */
#include "sheet.hpp"

#include "manifest.hpp"
#include "render.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

namespace bake {
namespace {

// Layout in pixels: margin surrounds the sheet, gap separates cells and rows, and label_gap
// separates a picture from its name.
constexpr int sheet_min_width = 1500;
constexpr int margin = 20;
constexpr int gap = 18;
constexpr int label_gap = 4;

struct Rgb {
    double r, g, b;
};
// Colour components as cairo takes them, from 0 to 1.
constexpr Rgb background{0.17, 0.17, 0.18};
constexpr Rgb frame{0.33, 0.33, 0.35};
constexpr Rgb missing_fill{0.45, 0.12, 0.12};

// How much a picture is scaled on the sheet: scenes to about a third, mid-sized pictures
// halved or kept, small ones (items, cursors) enlarged by a whole factor, at most 4x, so
// their pixels stay crisp.
double sheet_scale(int width, int height) {
    // Integer division picks a whole enlargement: side 32 gives 4, 50 gives 2, 100 gives 1. Larger
    // sides take the smaller of a third and 300/side, so side 600 gives 1/3 and side 1200 gives
    // 0.25.
    const int side = std::max(width, height);
    if (side <= 128) return std::clamp(128 / side, 1, 4);
    if (side <= 270) return 1.0;
    if (side <= 540) return 0.5;
    return std::min(1.0 / 3.0, 300.0 / side);
}

// Owns one TTF_Font at one size; copying is deleted because the destructor closes the font.
class Font {
public:
    Font(const fs::path& path, int size) : font_(TTF_OpenFont(path.c_str(), size)) {
        if (!font_) throw std::runtime_error("cannot open font " + path.string() + ": " + TTF_GetError());
    }
    ~Font() { TTF_CloseFont(font_); }
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The text as a cairo surface, or null for empty text.
    Surface render(const std::string& text, SDL_Color colour) const {
        // A null surface is what width_of, height_of and paint_text treat as taking no space.
        if (text.empty()) return nullptr;
        SDL_Surface* s = TTF_RenderUTF8_Blended(font_, text.c_str(), colour);
        if (!s) throw std::runtime_error(std::string("cannot draw text: ") + TTF_GetError());
        // SDL_ttf's blended text carries straight alpha; from_sdl premultiplies it for cairo.
        Surface out = from_sdl(s);
        SDL_FreeSurface(s);
        return out;
    }

private:
    TTF_Font* font_;
};

int width_of(const Surface& s) { return s ? cairo_image_surface_get_width(s.get()) : 0; }
int height_of(const Surface& s) { return s ? cairo_image_surface_get_height(s.get()) : 0; }

// One picture's box on the sheet. scale, shown_w and shown_h size the picture, while w and h cover
// the picture plus both labels. x and y are the box's top-left, set during layout. entry points
// into the manifests vector, which lives for the whole run.
struct Cell {
    const Entry* entry = nullptr;
    Surface picture;  // null when the baked file is missing
    double scale = 1;
    int shown_w = 0, shown_h = 0;
    Surface name, info;
    int w = 0, h = 0;
    int x = 0, y = 0;
};

// heading_y is filled in during layout; cells keep the manifest's entry order.
struct Group {
    Surface heading;
    int heading_y = 0;
    std::vector<Cell> cells;
};

void fill(cairo_t* cr, Rgb c, double x, double y, double w, double h) {
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

void paint_text(cairo_t* cr, const Surface& text, double x, double y) {
    if (!text) return;
    cairo_set_source_surface(cr, text.get(), x, y);
    cairo_paint(cr);
}

// A checkerboard behind pictures with transparency, so their alpha can be seen.
void checkerboard(cairo_t* cr, int x, int y, int w, int h) {
    // Light squares go over a grey fill, odd rows starting one square in; edge squares are trimmed
    // by min, so with h=20 the last row is 4 pixels high.
    constexpr int square = 8;
    fill(cr, {0.55, 0.55, 0.55}, x, y, w, h);
    cairo_set_source_rgb(cr, 0.72, 0.72, 0.72);
    for (int j = 0; j < h; j += square)
        for (int i = (j / square % 2) * square; i < w; i += 2 * square)
            cairo_rectangle(cr, x + i, y + j, std::min(square, w - i), std::min(square, h - j));
    cairo_fill(cr);
}

void draw_cell(cairo_t* cr, const Cell& cell) {
    // The picture is centred across the box, which labels may make wider, and sits at its top.
    const int px = cell.x + (cell.w - cell.shown_w) / 2;
    const int py = cell.y;
    cairo_set_source_rgb(cr, frame.r, frame.g, frame.b);
    cairo_set_line_width(cr, 1);
    // A 1-wide line centred on a half-pixel fills exactly the pixel column at px-2, leaving a
    // one-pixel gap around the picture.
    cairo_rectangle(cr, px - 1.5, py - 1.5, cell.shown_w + 3, cell.shown_h + 3);
    cairo_stroke(cr);

    if (!cell.picture) {
        fill(cr, missing_fill, px, py, cell.shown_w, cell.shown_h);
    } else {
        // Only cursors keep transparency, so only they get the checkerboard behind them.
        if (cell.entry->kind == Kind::cursor) checkerboard(cr, px, py, cell.shown_w, cell.shown_h);
        cairo_save(cr);
        cairo_rectangle(cr, px, py, cell.shown_w, cell.shown_h);
        // Clipping keeps the scaled picture inside the shown box, which was rounded to whole
        // pixels.
        cairo_clip(cr);
        cairo_translate(cr, px, py);
        cairo_scale(cr, cell.scale, cell.scale);
        cairo_set_source_surface(cr, cell.picture.get(), 0, 0);
        // Nearest-neighbour keeps enlarged pixels as crisp squares; shrinking uses smoothing
        // instead.
        cairo_pattern_set_filter(cairo_get_source(cr),
                                 cell.scale >= 1 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    const int label_y = py + cell.shown_h + label_gap;
    paint_text(cr, cell.name, cell.x + (cell.w - width_of(cell.name)) / 2, label_y);
    // The info line sits directly under the name, each centred in the box.
    paint_text(cr, cell.info, cell.x + (cell.w - width_of(cell.info)) / 2, label_y + height_of(cell.name));
}

}  // namespace

int make_sheet(const fs::path& src_dir, const fs::path& out_dir, const fs::path& font_path,
               const fs::path& sheet_path) {
    // SDL_ttf must run before any Font opens; TTF_Quit below runs on both the success and the
    // exception path.
    if (TTF_Init() != 0) {
        std::cerr << "bake: cannot start SDL_ttf: " << TTF_GetError() << "\n";
        return 1;
    }
    int status = 0;
    try {
        std::vector<std::string> problems;
        // Manifests that could not be read are reported and left out; the rest still make a sheet.
        const std::vector<Manifest> manifests = read_manifests(src_dir, problems);
        for (const std::string& p : problems) std::cerr << p << " (left off the sheet)\n";

        // The fonts live inside the try block, so they are closed before TTF_Quit.
        const Font heading_font(font_path, 22);
        const Font name_font(font_path, 14);
        const Font info_font(font_path, 12);
        const SDL_Color heading_colour{235, 235, 235, 255};
        const SDL_Color name_colour{225, 225, 225, 255};
        const SDL_Color info_colour{160, 160, 165, 255};
        const SDL_Color missing_colour{255, 120, 110, 255};

        // Load and measure.
        std::vector<Group> groups;
        int widest = 0;
        int missing = 0;
        for (const Manifest& manifest : manifests) {
            Group group;
            const std::size_t count = manifest.entries.size();
            // A manifest whose stem is items with 3 entries is headed "items  (3 pictures)".
            group.heading = heading_font.render(manifest.path.stem().string() + "  (" + std::to_string(count) +
                                                    (count == 1 ? " picture)" : " pictures)"),
                                                heading_colour);
            for (const Entry& entry : manifest.entries) {
                Cell cell;
                cell.entry = &entry;
                // The baked file is the entry name plus its kind's extension in out_dir; any file
                // IMG_Load cannot read counts as not baked.
                const fs::path file = out_dir / (entry.name + "." + extension(entry.kind));
                if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
                    cell.picture = from_sdl(loaded);
                    SDL_FreeSurface(loaded);
                } else {
                    std::cerr << "bake: warning: " << file.filename().string() << " is not baked\n";
                    ++missing;
                }
                // Without a loaded picture the manifest's width and height are used, so the red
                // box takes the size the picture would have.
                const int w = cell.picture ? width_of(cell.picture) : entry.width;
                const int h = cell.picture ? height_of(cell.picture) : entry.height;
                cell.scale = sheet_scale(w, h);
                // Rounded and at least 1, so even a very thin picture shrunk to a quarter keeps a
                // visible box.
                cell.shown_w = std::max(1, static_cast<int>(std::lround(w * cell.scale)));
                cell.shown_h = std::max(1, static_cast<int>(std::lround(h * cell.scale)));

                // The info line gives kind and size, the placement base when there is one, and a
                // NOT BAKED mark drawn in the warning colour.
                std::string info = std::string(kind_name(entry.kind)) + "  " + std::to_string(w) + "\u00d7" +
                                   std::to_string(h);
                if (entry.placement) info += "  on " + entry.placement->base;
                if (!cell.picture) info += "  NOT BAKED";
                cell.name = name_font.render(entry.name, name_colour);
                cell.info = info_font.render(info, cell.picture ? info_colour : missing_colour);
                // The box is as wide as the widest of picture and labels; widest across all cells
                // sets the sheet's minimum width.
                cell.w = std::max({cell.shown_w, width_of(cell.name), width_of(cell.info)});
                cell.h = cell.shown_h + label_gap + height_of(cell.name) + height_of(cell.info);
                widest = std::max(widest, cell.w);
                group.cells.push_back(std::move(cell));
            }
            groups.push_back(std::move(group));
        }

        // Lay out: each manifest under its heading, its pictures in rows.
        const int sheet_w = std::max(sheet_min_width, widest + 2 * margin);
        int y = margin;
        for (Group& group : groups) {
            group.heading_y = y;
            y += height_of(group.heading) + gap / 2;
            int x = margin;
            int row_h = 0;
            for (Cell& cell : group.cells) {
                // A cell wraps only when it is not first in its row and would cross the right
                // margin. With width 1500 and 400-wide cells, x runs 20, 438 and 856; the fourth
                // at 1274 would end at 1674 > 1480, so it starts the next row.
                if (x > margin && x + cell.w > sheet_w - margin) {
                    x = margin;
                    y += row_h + gap;
                    row_h = 0;
                }
                cell.x = x;
                cell.y = y;
                x += cell.w + gap;
                row_h = std::max(row_h, cell.h);
            }
            // Closes the group's last row and leaves two gaps before the next heading.
            y += row_h + 2 * gap;
        }
        // With no groups y stays at 20, and the sheet is still 40 high.
        const int sheet_h = std::max(y, 2 * margin);

        // Draw.
        Surface sheet = make_surface(sheet_w, sheet_h);
        // The context is released before writing, so all drawing has reached the surface.
        cairo_t* cr = cairo_create(sheet.get());
        fill(cr, background, 0, 0, sheet_w, sheet_h);
        for (const Group& group : groups) {
            paint_text(cr, group.heading, margin, group.heading_y);
            for (const Cell& cell : group.cells) draw_cell(cr, cell);
        }
        cairo_destroy(cr);
        // cairo writes the sheet PNG directly, without save_picture's rename.
        const cairo_status_t written = cairo_surface_write_to_png(sheet.get(), sheet_path.c_str());
        if (written != CAIRO_STATUS_SUCCESS)
            throw std::runtime_error("cannot write " + sheet_path.string() + ": " + cairo_status_to_string(written));

        std::size_t pictures = 0;
        for (const Group& g : groups) pictures += g.cells.size();
        std::cout << "bake: sheet of " << pictures << " picture(s)";
        if (missing) std::cout << ", " << missing << " not baked";
        std::cout << ", " << sheet_w << "x" << sheet_h << "\n";
    } catch (const std::exception& e) {
        std::cerr << "bake: " << e.what() << "\n";
        status = 1;
    }
    TTF_Quit();
    return status;
}

}  // namespace bake
