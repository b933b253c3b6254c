#include "platform/renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "i18n/i18n.h"
#include "platform/hint_tags.h"
#include "platform/paths.h"
#include "platform/pointers.h"

namespace platform {

using forms::Control;

namespace {
constexpr forms::Color kInk = forms::colors::ink;  // the game's outline colour
constexpr forms::Color kTipBack{255, 255, 225};   // tool-tip
constexpr forms::Color kShadow{128, 128, 128};
constexpr forms::Color kLight{255, 255, 255};
constexpr forms::Color kDarkShadow{64, 64, 64};
constexpr forms::Font kTipFont = kTagFont;  // the names of Tab share the tool-tip's type
constexpr forms::Font kNoticeFont{.size = 9.75, .bold = true};
constexpr forms::Font kOutlineFont{.size = 7.5, .bold = true};
constexpr forms::Color kNoticeText = forms::colors::gold;
constexpr int kModalShadow = 6;  // pixels right and down

bool intersect(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect& out) {
    return SDL_IntersectRect(&a, &b, &out) == SDL_TRUE;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* sdl, std::filesystem::path data)
    : sdl_(sdl), data_(std::move(data)), fonts_(data_) {
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    // Pictures are kept in the format the renderer draws fastest: the
    // window's own for the software renderer, ARGB for a GPU.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl_, &info);
    bool software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    pictures_ = std::make_unique<Pictures>(sdl_, data_, software ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888);
}

Renderer::~Renderer() {
    pictures_.reset();
    for (auto& [key, t] : texts_)
        if (t.texture) SDL_DestroyTexture(t.texture);
}

void Renderer::loadPictures(const forms::Form& form) {
    for (const Control* c : form.declared())
        if (c->kind() == Control::Kind::PictureBox && c->shown()) {
            const std::string& name = static_cast<const forms::PictureBox*>(c)->picture();
            if (!name.empty()) pictures_->get(name);
        }
}

void Renderer::setViewport(const Viewport& v) {
    scale_ = v.scale();
    // The large set from 2× on, and also between 1× and 2× (a fullscreen
    // 1080p screen draws at 1.8×): shrinking the large set a little stays
    // sharp where stretching the small one would blur.
    pictures_->setDensity(scale_ > 1.01f ? 2 : 1);
    // The viewport is given in output pixels, then the scale applies inside it.
    SDL_RenderSetScale(sdl_, 1, 1);
    SDL_Rect vp{v.x(), v.y(), v.w(), v.h()};
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    bars_ = vp.x > 0 || vp.y > 0 || vp.w < w || vp.h < h;
    SDL_RenderSetViewport(sdl_, &vp);
    SDL_RenderSetScale(sdl_, scale_, scale_);
}

int Renderer::widthOf(TTF_Font* f, const std::string& s) const {
    int w = 0, h = 0;
    TTF_SizeUTF8(f, s.c_str(), &w, &h);
    return static_cast<int>(std::lround(w / scale_));
}

int Renderer::heightOf(TTF_Font* f) const { return static_cast<int>(std::lround(TTF_FontHeight(f) / scale_)); }

int Renderer::textHeight(const std::string& czech, const forms::Font& f, int wrap) {
    return fonts_.height(i18n::translate(czech), f, wrap, scale_);
}

const Renderer::Text& Renderer::text(TextKey key, const std::string& s, const forms::Font& f, forms::Color c,
                                     int wrap, forms::Align align) {
    Text& t = texts_[key];
    if (t.wrap == wrap && t.text == s && t.font == f && t.color == c && t.align == align && t.scale == scale_)
        return t;
    if (t.texture) SDL_DestroyTexture(t.texture);
    t = Text{s, f, c, wrap, align, scale_};
    if (s.empty()) return t;

    // Rendered at the output's size, so text is as sharp as the screen.
    TTF_Font* tf = font(f);
    const Fonts::Lines laid = fonts_.lines(s, f, wrap, scale_);
    const auto& lines = laid.lines;
    const int skip = laid.skip, w = laid.width, h = laid.height;
    SDL_Surface* all = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!all) return t;
    SDL_FillRect(all, nullptr, 0);
    SDL_Color col{c.r, c.g, c.b, 255};
    int y = 0;
    for (const auto& l : lines) {
        if (!l.empty() && y < h) {
            if (SDL_Surface* ls = TTF_RenderUTF8_Blended(tf, l.c_str(), col)) {
                int x = align == forms::Align::Left ? 0
                        : align == forms::Align::Center ? (w - ls->w) / 2
                                                        : w - ls->w;
                SDL_Rect dst{x, y, ls->w, ls->h};
                SDL_SetSurfaceBlendMode(ls, SDL_BLENDMODE_NONE);
                SDL_BlitSurface(ls, nullptr, all, &dst);
                SDL_FreeSurface(ls);
            }
        }
        y += skip;
    }
    t.texture = SDL_CreateTextureFromSurface(sdl_, all);
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
    t.texW = w;
    t.texH = h;
    t.w = static_cast<int>(std::ceil(w / scale_));
    t.h = static_cast<int>(std::ceil(h / scale_));
    SDL_FreeSurface(all);
    return t;
}

SDL_Rect Renderer::canvasRect() const {
    if (canvas_.w > 0) return canvas_;
    SDL_Rect r{0, 0, 0, 0};
    SDL_GetRendererOutputSize(sdl_, &r.w, &r.h);
    return r;
}

void Renderer::setColor(forms::Color c, Uint8 a) { SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, a); }

void Renderer::fill(SDL_Rect r, forms::Color c) {
    setColor(c);
    SDL_RenderFillRect(sdl_, &r);
}

void Renderer::frame(SDL_Rect r, forms::Color c) {
    setColor(c);
    SDL_RenderDrawRect(sdl_, &r);
}

void Renderer::bevel(SDL_Rect r, bool sunken) { edges(r, sunken ? kShadow : kLight, sunken ? kLight : kShadow); }

void Renderer::edges(SDL_Rect r, forms::Color topLeft, forms::Color bottomRight) {
    setColor(topLeft);
    SDL_RenderDrawLine(sdl_, r.x, r.y, r.x + r.w - 1, r.y);
    SDL_RenderDrawLine(sdl_, r.x, r.y, r.x, r.y + r.h - 1);
    setColor(bottomRight);
    SDL_RenderDrawLine(sdl_, r.x, r.y + r.h - 1, r.x + r.w - 1, r.y + r.h - 1);
    SDL_RenderDrawLine(sdl_, r.x + r.w - 1, r.y, r.x + r.w - 1, r.y + r.h - 1);
}

void Renderer::blitText(const Text& t, int x, int y, SDL_Rect clip) {
    if (!t.texture) return;
    // The texture has output pixels: it covers texW / scale logical ones.
    float s = t.scale;
    float l = std::max<float>(x, clip.x), top = std::max<float>(y, clip.y);
    float r = std::min<float>(x + t.texW / s, clip.x + clip.w), b = std::min<float>(y + t.texH / s, clip.y + clip.h);
    if (r <= l || b <= top) return;
    SDL_Rect src{static_cast<int>(std::lround((l - x) * s)), static_cast<int>(std::lround((top - y) * s)),
                 static_cast<int>(std::lround((r - l) * s)), static_cast<int>(std::lround((b - top) * s))};
    SDL_FRect vis{l, top, r - l, b - top};
    SDL_RenderCopyF(sdl_, t.texture, &src, &vis);
}

void Renderer::draw(const forms::Desktop& desktop, const forms::Form& form, Options options) {
    desktop_ = &desktop;
    bigText_ = options.bigText;
    pictures_->collect();
    pictures_->beginFrame();
    SDL_RenderSetClipRect(sdl_, nullptr);
    SDL_Rect whole{0, 0, forms::toPixels(form.rect().width), forms::toPixels(form.rect().height)};
    canvas_ = whole;
    // One pass over the pixels where the canvas fills the output, two with bars.
    // An overlay (the menu) shows over the form beneath it, dimmed.
    const forms::Form* beneath = form.overlay ? formBeneath(desktop, form) : nullptr;
    const forms::Form& ground = beneath ? *beneath : form;
    setColor(bars_ ? kBars : ground.background());
    SDL_RenderClear(sdl_);
    if (bars_ && ground.background() != kBars) fill(whole, ground.background());
    if (beneath) {
        drawChildren(*beneath, {0, 0, whole.w, whole.h}, whole);
        SDL_RenderSetClipRect(sdl_, nullptr);
        setColor(kBars, kDimAlpha);
        SDL_RenderFillRect(sdl_, &whole);
    }
    drawChildren(form, {0, 0, whole.w, whole.h}, whole);
    SDL_RenderSetClipRect(sdl_, nullptr);
    if (options.pictureOnly) return;
    if (options.outlines || options.hints) drawOutlines(form, options.hints);
    drawFocus(desktop);
    drawGhost(desktop);
    drawTooltip(desktop);
    for (const forms::Form* modal : desktop.modals()) drawModal(*modal);
    if (!options.notice.empty()) drawNotice(options.notice, options.noticeArea);
}

const forms::Form* Renderer::formBeneath(const forms::Desktop& desktop, const forms::Form& form) {
    bool past = false;
    for (const forms::Form* f : desktop.forms()) {
        if (past && f->visible()) return f;
        past = past || f == &form;
    }
    return nullptr;
}

void Renderer::drawChildren(const forms::Container& c, SDL_Rect origin, SDL_Rect clip) {
    c.forEachBottomUp([&](const Control& child) {
        if (!child.visible()) return;
        SDL_Rect r = toPixels(child.rect());
        r.x += origin.x;
        r.y += origin.y;
        drawControl(child, r, clip);
    });
}

void Renderer::drawControl(const Control& c, SDL_Rect r, SDL_Rect clip) {
    SDL_Rect vis;
    if (c.kind() == Control::Kind::Line) {
        auto& line = static_cast<const forms::Line&>(c);
        // A line's ends are relative to its container, like every position.
        int ox = r.x - forms::toPixels(c.rect().left), oy = r.y - forms::toPixels(c.rect().top);
        SDL_RenderSetClipRect(sdl_, &clip);
        setColor(line.color());
        SDL_RenderDrawLine(sdl_, ox + forms::toPixels(line.from().x), oy + forms::toPixels(line.from().y),
                           ox + forms::toPixels(line.to().x), oy + forms::toPixels(line.to().y));
        return;
    }
    if (!intersect(r, clip, vis)) return;
    SDL_RenderSetClipRect(sdl_, &vis);
    switch (c.kind()) {
        case Control::Kind::PictureBox: {
            auto& p = static_cast<const forms::PictureBox&>(c);
            if (p.background()) fill(r, *p.background());
            if (!p.picture().empty()) {
                // Every picture of the game passed the start-up check: one
                // that still cannot be decoded ends the game rather than show
                // a hole. One made of a save's bytes (a damaged thumbnail) is
                // left out: its box's own colour shows.
                const Pictures::Picture* pic = pictures_->get(p.picture());
                if (!pic && !pictures_->defines(p.picture()))
                    throw MissingAsset(pictures_->file(p.picture()), "cannot be decoded");
                if (pic && p.fitted()) drawFitted(p.picture(), r, clip);
                else if (pic) {
                    SDL_Rect dst{r.x, r.y, pic->w, pic->h};
                    SDL_RenderCopy(sdl_, pic->texture, nullptr, &dst);
                }
            }
            drawChildren(p, r, vis);
            SDL_RenderSetClipRect(sdl_, &vis);
            if (p.border()) frame(r, kShadow);
            break;
        }
        case Control::Kind::Label: drawLabel(static_cast<const forms::Label&>(c), r); break;
        case Control::Kind::Button:
            drawButton(static_cast<const forms::Button&>(c), r, desktop_ && desktop_->captured() == &c);
            break;
        case Control::Kind::TextBox:
            drawTextBox(static_cast<const forms::TextBox&>(c), r, desktop_ && desktop_->focus() == &c);
            break;
        default: break;
    }
}

void Renderer::drawFitted(const std::string& picture, SDL_Rect r, SDL_Rect holder) {
    const Pictures::Picture* pic = pictures_->cutOut(picture);
    if (!pic || pic->w <= 0 || pic->h <= 0) return;
    // Within its box's width and the rows the holder shows, a little clear of
    // the holder's edges; scrolled sideways, it keeps its size.
    constexpr int kClear = 3;
    const int top = std::max(r.y, holder.y + kClear), bottom = std::min(r.y + r.h, holder.y + holder.h - kClear);
    if (bottom <= top) return;
    const double scale = std::min({1.0, static_cast<double>(r.w) / pic->w, static_cast<double>(bottom - top) / pic->h});
    const int w = static_cast<int>(std::lround(pic->w * scale)), h = static_cast<int>(std::lround(pic->h * scale));
    SDL_Rect dst{r.x + (r.w - w) / 2, top + (bottom - top - h) / 2, w, h};
    SDL_RenderCopy(sdl_, pic->texture, nullptr, &dst);
}

void Renderer::drawLabel(const forms::Label& l, SDL_Rect r) {
    if (l.back()) fill(r, *l.back());
    const int p = l.padding();
    const SDL_Rect in{r.x + p, r.y + p, std::max(0, r.w - 2 * p), std::max(0, r.h - 2 * p)};
    const std::string caption = i18n::translate(l.source());
    forms::Font font = l.font();
    if (bigText_ && l.mayGrow) {
        // Half as large again when the whole text still fits the label.
        forms::Font big = font;
        big.size *= 1.5;
        if (textHeight(l.source(), big, l.wordWrap() ? in.w : 0) <= in.h) font = big;
    }
    const Text& t = text({&l, Part::Own}, caption, font, l.fore(), l.wordWrap() ? in.w : 0, l.align());
    int x = in.x;
    if (!l.wordWrap() && l.align() == forms::Align::Center) x += (in.w - t.w) / 2;
    if (!l.wordWrap() && l.align() == forms::Align::Right) x += in.w - t.w;
    blitText(t, x, in.y, in);
}

void Renderer::drawButton(const forms::Button& b, SDL_Rect r, bool pressed) {
    fill(r, b.face());
    frame(r, kInk);
    SDL_Rect inner{r.x + 1, r.y + 1, r.w - 2, r.h - 2};
    bevel(inner, pressed);
    const Text& t = text({&b, Part::Own}, i18n::translate(b.source()), b.font(), kInk, 0);
    int off = pressed ? 1 : 0;
    blitText(t, r.x + (r.w - t.w) / 2 + off, r.y + (r.h - t.h) / 2 + off, inner);
}

void Renderer::drawTextBox(const forms::TextBox& box, SDL_Rect r, bool focused) {
    fill(r, forms::colors::white);
    // The classic sunken field, two lines deep: its lower and right edges are
    // grey rather than white, so all four show on a white form too.
    edges(r, kShadow, forms::colors::buttonFace);
    edges({r.x + 1, r.y + 1, r.w - 2, r.h - 2}, kDarkShadow, kLight);
    SDL_Rect inner{r.x + 2, r.y + 2, r.w - 4, r.h - 4};
    TTF_Font* f = font(box.font());
    auto widthOf = [this, f](const std::string& s) { return this->widthOf(f, s); };
    const std::string& s = box.text();
    int caretX = widthOf(s.substr(0, box.caret()));
    // Scroll the text so that the caret stays inside the box.
    int shift = std::max(0, caretX - (inner.w - 4));
    int x = inner.x + 1 - shift, y = inner.y + (inner.h - heightOf(f)) / 2;
    // Only the stretch inside the box is rendered: a long line can be far
    // wider than a texture may be.
    auto boundary = [&s](std::size_t i) {
        while (i > 0 && i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
        return i;
    };
    // The first code point boundary whose prefix is at least `px` wide.
    auto firstAtLeast = [&](int px) {
        std::size_t lo = 0, hi = s.size();
        while (lo < hi) {
            std::size_t mid = lo + (hi - lo) / 2;
            if (widthOf(s.substr(0, boundary(mid))) >= px) hi = mid;
            else lo = mid + 1;
        }
        return boundary(lo);
    };
    std::size_t from = forms::prevCodePoint(s, firstAtLeast(shift + 1));
    std::size_t to = firstAtLeast(shift + inner.w);
    int fromX = widthOf(s.substr(0, from));
    const Text& t = text({&box, Part::Own}, s.substr(from, to - from), box.font(), forms::colors::black, 0);
    if (focused && box.hasSelection()) {
        int a = widthOf(s.substr(0, box.selectionStart())), b = widthOf(s.substr(0, box.selectionEnd()));
        SDL_Rect sel{x + a, y, b - a, heightOf(f)}, vis;
        if (intersect(sel, inner, vis)) fill(vis, {51, 153, 255});
    }
    blitText(t, x + fromX, y, inner);
    if (focused) {
        setColor(forms::colors::black);
        SDL_RenderDrawLine(sdl_, x + caretX, y, x + caretX, y + heightOf(f) - 1);
    }
}

void Renderer::drawGhost(const forms::Desktop& d) {
    // Dragged, or picked up and carried to where it will be dropped.
    const Control* item = d.dragged() ? d.dragged() : d.held();
    if (!item || item->kind() != Control::Kind::PictureBox) return;
    // The item itself, without the paper it lies on in the strip.
    const Pictures::Picture* pic = pictures_->cutOut(static_cast<const forms::PictureBox*>(item)->picture());
    if (!pic) return;
    forms::Point m = d.mousePosition(), g = d.dragged() ? d.dragGrab() : forms::Point{item->rect().width / 2, item->rect().height / 2};
    SDL_Rect dst{forms::toPixels(m.x - g.x), forms::toPixels(m.y - g.y), pic->w, pic->h};
    SDL_SetTextureAlphaMod(pic->texture, 170);
    SDL_RenderCopy(sdl_, pic->texture, nullptr, &dst);
    SDL_SetTextureAlphaMod(pic->texture, 255);
}

void Renderer::drawTooltip(const forms::Desktop& d) {
    auto tip = d.tooltip();
    if (!tip) return;
    forms::Font font = kTipFont;
    if (bigText_) font.size *= 1.5;
    const Text& t = text({nullptr, Part::Tooltip}, i18n::translate(tip->text), font, kInk, 0);
    // Below the pointer's picture, not its hot point, so the hand does not
    // cover the text.
    int mouseY = forms::toPixels(d.mousePosition().y);
    SDL_Rect box{forms::toPixels(tip->at.x), mouseY + pointerReach(d.currentPointer()) + 2, t.w + 8, t.h + 4};
    // Keep the whole tip inside the window.
    SDL_Rect canvas = canvasRect();
    box.x = std::clamp(box.x, 0, canvas.w - box.w);
    if (box.y + box.h > canvas.h) box.y = mouseY - box.h - 4;
    fill(box, kTipBack);
    frame(box, kInk);
    blitText(t, box.x + 4, box.y + 2, box);
}

void Renderer::drawModal(const forms::Form& form) {
    SDL_RenderSetClipRect(sdl_, nullptr);
    SDL_Rect box = toPixels(form.rect());
    SDL_Rect shadow{box.x + kModalShadow, box.y + kModalShadow, box.w, box.h};
    setColor(forms::colors::black, 110);
    SDL_RenderFillRect(sdl_, &shadow);
    fill(box, form.background());
    drawChildren(form, box, box);
    SDL_RenderSetClipRect(sdl_, nullptr);
    frame(box, kInk);
    frame({box.x + 1, box.y + 1, box.w - 2, box.h - 2}, kInk);
}

void Renderer::drawOutlines(const forms::Form& form, bool hints) {
    const std::vector<const Control*> things = reachableThings(form);
    if (hints) {
        // For the player: gold on the ink outline, with the thing's own name.
        for (const Control* c : things) drawHintFrame(toPixels(c->rectOnForm()));
        for (const HintTag& tag : hintTags(things, fonts_, scale_, canvasRect())) {
            const Text& t = text({tag.thing, Part::Tag}, tag.text, kTagFont, kInk, 0);
            fill(tag.box, kNoticeText);
            blitText(t, tag.box.x + 3, tag.box.y + 1, canvasRect());
        }
        return;
    }
    for (const Control* c : things) {
        SDL_Rect px = toPixels(c->rectOnForm());
        SDL_Rect in{px.x + 1, px.y + 1, px.w - 2, px.h - 2};
        forms::Color col = c->kind() == Control::Kind::Hotspot ? forms::Color{255, 0, 255} : forms::Color{0, 230, 255};
        frame(px, col);
        frame(in, col);
        const Text& t = text({c, Part::Tag}, c->name(), kOutlineFont, forms::colors::white, 0);
        SDL_Rect tag{px.x + 2, px.y + 2, t.w + 4, t.h};
        setColor(forms::colors::black, 170);
        SDL_RenderFillRect(sdl_, &tag);
        blitText(t, tag.x + 2, tag.y, canvasRect());
    }
}

void Renderer::drawHintFrame(SDL_Rect px) {
    frame(px, kInk);
    frame({px.x + 1, px.y + 1, px.w - 2, px.h - 2}, kNoticeText);
    frame({px.x + 2, px.y + 2, px.w - 4, px.h - 4}, kInk);
}

void Renderer::drawFocus(const forms::Desktop& d) {
    const Control* c = d.focused();
    if (!c) return;
    SDL_RenderSetClipRect(sdl_, nullptr);
    // Clipped by what holds it (an item half scrolled out of the strip).
    SDL_Rect px = toPixels(c->rectOnForm()), vis = px;
    for (const forms::Container* p = c->parent(); p && p->kind() != Control::Kind::Form; p = p->parent()) {
        SDL_Rect holder = toPixels(p->rectOnForm()), inside;
        if (!intersect(vis, holder, inside)) return;
        vis = inside;
    }
    // Around it, twice as thick as the hints of Tab, so that a small thing's
    // focus shows and stands out among the hints.
    drawHintFrame({vis.x - 3, vis.y - 3, vis.w + 6, vis.h + 6});
    drawHintFrame(vis);
}

void Renderer::drawNotice(std::string_view notice, std::optional<forms::Rect> area) {
    // In the game's ink and gold, in the lower right corner of the area the
    // game gives (the scene's: clear of the strip at the top and the
    // narration beneath).
    SDL_Rect corner = area ? toPixels(*area) : canvasRect();
    // One line while it fits, with its margins, else as many as it takes.
    const std::string shown = i18n::translate(notice);
    const int widest = corner.w - 24 - 16;
    const bool fits = fonts_.lines(shown, kNoticeFont, 0, scale_).width <= widest * scale_;
    const Text& t = text({nullptr, Part::Notice}, shown, kNoticeFont, kNoticeText, fits ? 0 : widest);
    SDL_Rect box{corner.x + corner.w - t.w - 24 - 8, corner.y + corner.h - t.h - 8 - 8, t.w + 24, t.h + 8};
    SDL_RenderSetClipRect(sdl_, nullptr);
    setColor(kInk, 220);
    SDL_RenderFillRect(sdl_, &box);
    frame(box, kNoticeText);
    blitText(t, box.x + 12, box.y + 4, box);
}

}  // namespace platform
