/*
 * Loads pictures into textures for the renderer and keeps them in a cache bounded by bytes,
 * dropping the least recently drawn first. A worker thread decodes names from a queue of guesses;
 * idle decodes on the calling thread. Finished surfaces wait in done_ under mutex_ until collect
 * turns them into textures on the caller's thread. get decodes at once whatever is not ready, and
 * waits for a decode of the same name that is under way. Bytes defined at run time take the place
 * of a picture's files. Cut-outs, pictures with their paper made transparent, sit in a second map
 * that is not counted against the budget.
 */
#include "platform/pictures.h"

#include <SDL_image.h>

#include <algorithm>

#include "i18n/i18n.h"
#include "platform/jpeg.h"
#include "platform/paths.h"

namespace platform {

namespace {
// Near-white, as JPEG leaves the white paper an item is drawn on.
bool paper(const SDL_PixelFormat* f, Uint32 px) {
    Uint8 r, g, b, a;
    SDL_GetRGBA(px, f, &r, &g, &b, &a);
    // A pixel counts as paper when each of its channels is 232 or more.
    return r >= 232 && g >= 232 && b >= 232;
}
}  // namespace

Pictures::Pictures(SDL_Renderer* sdl, std::filesystem::path data, Uint32 format)
    : sdl_(sdl), data_(std::move(data)), format_(format) {
#ifndef __EMSCRIPTEN__
    // The worker starts here and runs until the destructor sets stop_.
    worker_ = std::thread([this] { work(); });
#endif
    // The stems of the files in pictures/en name the pictures that have an English version.
    for (const auto& file : dataFilesIn(data_ / "pictures" / "en")) english_.insert(file.stem().string());
}

std::string Pictures::inLanguage(const std::string& name) const {
    // With English in use, a name that has a file in en/ is looked up as en/NAME; every other name
    // stays as given.
    if (i18n::language() == i18n::Language::English && english_.count(name)) return "en/" + name;
    return name;
}

Pictures::~Pictures() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        // With the queue empty, the worker stops after any decode under way, and join waits for
        // that decode; its result is then freed with the rest of done_.
        queue_.clear();
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
    for (auto& [job, s] : done_) SDL_FreeSurface(s);
    for (auto* map : {&entries_, &cutOuts_})
        for (auto& [name, e] : *map)
            if (e.picture.texture) SDL_DestroyTexture(e.picture.texture);
}

void Pictures::define(const std::string& name, std::string png) {
    {
        // A decode of the old bytes, under way, queued or done, must not come
        // back as the new picture.
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [&] { return decoding_ != name; });
        std::erase_if(queue_, [&](const Job& j) { return j.name == name; });
        std::erase_if(done_, [&](const std::pair<Job, SDL_Surface*>& d) {
            if (d.first.name != name) return false;
            if (d.second) SDL_FreeSurface(d.second);
            return true;
        });
    }
    {
        std::lock_guard lock(definedMutex_);
        // From here on, decodes of this name read these bytes instead of a file.
        defined_[name] = std::move(png);
    }
    // The old picture's textures are dropped, so the next get or cutOut decodes the new bytes.
    for (auto* map : {&entries_, &cutOuts_})
        if (auto it = map->find(name); it != map->end()) {
            if (it->second.picture.texture) SDL_DestroyTexture(it->second.picture.texture);
            bytes_ -= it->second.bytes;
            map->erase(it);
        }
}

bool Pictures::defines(const std::string& name) const {
    std::lock_guard lock(definedMutex_);
    return defined_.count(name) > 0;
}

SDL_Surface* Pictures::decode(const std::string& name, int density) const {
    {
        std::lock_guard lock(definedMutex_);
        if (auto it = defined_.find(name); it != defined_.end()) {
            // The defined bytes are read in place while definedMutex_ is held, so define cannot
            // replace them mid-read; density 1 is marked in userdata.
            SDL_Surface* raw = IMG_Load_RW(SDL_RWFromConstMem(it->second.data(), static_cast<int>(it->second.size())), 1);
            SDL_Surface* s = raw ? SDL_ConvertSurfaceFormat(raw, format_, 0) : nullptr;
            if (raw) SDL_FreeSurface(raw);
            if (s) s->userdata = reinterpret_cast<void*>(std::intptr_t{1});
            return s;
        }
    }
    // A picture missing from the large set is drawn from the small one.
    for (int d = density; d >= 1; --d) {
        // At density 2 the 2x folder is tried first, then density 1 in the data folder itself.
        std::filesystem::path file = picturePath(d == 2 ? data_ / "2x" : data_, name);
        if (!dataFileExists(file)) continue;
        fetchDataFile(file);
        // JPEGs, most of the pictures, go straight into the drawing format;
        // the rest through SDL_image and one conversion.
        SDL_Surface* s = file.extension() == ".jpg" ? decodeJpeg(file, format_) : nullptr;
        if (!s) {
            if (SDL_Surface* raw = IMG_Load(utf8(file).c_str())) {
                s = SDL_ConvertSurfaceFormat(raw, format_, 0);
                SDL_FreeSurface(raw);
            }
        }
        // The logical size rides along: a picture of the large set is half its pixels.
        if (s) {
            s->userdata = reinterpret_cast<void*>(static_cast<std::intptr_t>(d));
            return s;
        }
    }
    return nullptr;
}

// Takes ownership of s. A null surface or a texture that cannot be made is recorded as failed, so
// get returns nullptr from the cache without decoding again.
const Pictures::Picture* Pictures::adopt(const std::string& name, SDL_Surface* s) {
    Entry& e = entries_[name];
    e.used = frame_;
    if (!s) {
        e.failed = true;
        return nullptr;
    }
    int density = static_cast<int>(reinterpret_cast<std::intptr_t>(s->userdata));
    SDL_Texture* t = SDL_CreateTexture(sdl_, format_, SDL_TEXTUREACCESS_STATIC, s->w, s->h);
    if (t) {
        SDL_UpdateTexture(t, nullptr, s->pixels, s->pitch);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);  // every picture is opaque
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        // A 2x picture of 800 × 600 pixels is drawn as 400 × 300 logical pixels.
        e.picture = {t, s->w / density, s->h / density};
        // The size is counted as rows times pitch: 600 rows of 3200 bytes add 1,920,000 bytes to
        // the tally.
        e.bytes = static_cast<std::size_t>(s->h) * s->pitch;
        bytes_ += e.bytes;
    } else {
        e.failed = true;
    }
    SDL_FreeSurface(s);
    // Trimming comes after counting; this entry was just stamped with the current frame, so trim
    // never drops it.
    trim();
    return e.picture.texture ? &e.picture : nullptr;
}

const Pictures::Picture* Pictures::get(const std::string& czech) {
    const std::string name = inLanguage(czech);
    if (auto it = entries_.find(name); it != entries_.end()) {
        it->second.used = frame_;
        return it->second.picture.texture ? &it->second.picture : nullptr;
    }
    {
        std::unique_lock lock(mutex_);
        // Being decoded right now: waiting is quicker than starting over.
        wake_.wait(lock, [&] { return decoding_ != name; });
        // A queued decode of the same name is dropped, because the picture is made below at once.
        std::erase_if(queue_, [&](const Job& j) { return j.name == name; });
    }
    // The worker's result for this name may now be in done_, and collect turns it into an entry.
    collect();
    if (auto it = entries_.find(name); it != entries_.end()) {
        it->second.used = frame_;
        return it->second.picture.texture ? &it->second.picture : nullptr;
    }
    // Otherwise the picture is decoded here, on the caller's thread, at the current density.
    return adopt(name, decode(name, density_));
}

std::filesystem::path Pictures::file(const std::string& name) const { return picturePath(data_, name); }

// Cut-outs are never trimmed. A name once tried stays in the map, so it is decoded at most once.
const Pictures::Picture* Pictures::cutOut(const std::string& czech) {
    const std::string name = inLanguage(czech);
    if (auto it = cutOuts_.find(name); it != cutOuts_.end())
        return it->second.picture.texture ? &it->second.picture : nullptr;
    Entry& e = cutOuts_[name];
    SDL_Surface* decoded = decode(name, density_);
    // The picture is converted to ARGB8888 to get an alpha channel that the fill can clear.
    SDL_Surface* s = decoded ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (!s) {
        if (decoded) SDL_FreeSurface(decoded);
        return nullptr;
    }
    int density = static_cast<int>(reinterpret_cast<std::intptr_t>(decoded->userdata));
    SDL_FreeSurface(decoded);
    // The paper is the white that reaches the edge; white inside the item
    // (a label, a shine) stays.
    auto* px = static_cast<Uint32*>(s->pixels);
    int stride = s->pitch / 4;
    std::vector<std::pair<int, int>> todo;
    auto seed = [&](int x, int y) {
        Uint32& p = px[y * stride + x];
        // A pixel already cleared has alpha 0 and is skipped, so each pixel is pushed at most once
        // and the fill ends.
        if ((p >> 24) != 0 && paper(s->format, p)) {
            p &= 0x00FFFFFFu;
            todo.emplace_back(x, y);
        }
    };
    // Every border pixel seeds the fill, which then spreads to the four neighbours of each cleared
    // pixel, so only white joined to the edge is cleared.
    for (int x = 0; x < s->w; ++x) seed(x, 0), seed(x, s->h - 1);
    for (int y = 0; y < s->h; ++y) seed(0, y), seed(s->w - 1, y);
    while (!todo.empty()) {
        auto [x, y] = todo.back();
        todo.pop_back();
        if (x > 0) seed(x - 1, y);
        if (x + 1 < s->w) seed(x + 1, y);
        if (y > 0) seed(x, y - 1);
        if (y + 1 < s->h) seed(x, y + 1);
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(sdl_, s);
    if (t) {
        // Unlike the opaque pictures, this texture is blended, so the cleared paper shows what
        // lies behind it.
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        e.picture = {t, s->w / density, s->h / density};
    }
    SDL_FreeSurface(s);
    return t ? &e.picture : nullptr;
}

void Pictures::prefetch(std::vector<std::string> names) {
    collect();
    for (std::string& n : names) n = inLanguage(n);
    // The names are remembered so that trim keeps them even when they were not drawn this frame.
    near_ = names;
    {
        std::lock_guard lock(mutex_);
        queue_.clear();  // the newest guess replaces the older one
        for (auto& n : names)
            if (!entries_.count(n) && n != decoding_) queue_.push_back({std::move(n), density_});
    }
    wake_.notify_all();
}

bool Pictures::collect() {
    std::vector<std::pair<Job, SDL_Surface*>> done;
    {
        std::lock_guard lock(mutex_);
        done.swap(done_);
    }
    bool added = false;
    for (auto& [job, s] : done) {
        // A result of an older density, or for a name that get has already made, is freed instead
        // of adopted.
        if (job.density != density_ || entries_.count(job.name)) {
            if (s) SDL_FreeSurface(s);
            continue;
        }
        adopt(job.name, s);
        added = true;
    }
    return added;
}

// Every texture is dropped and the queue is emptied, because all of them were made at the old
// density. A decode under way still finishes, and collect then discards it by its density.
void Pictures::setDensity(int density) {
    if (density == density_) return;
    density_ = density;
    {
        std::lock_guard lock(mutex_);
        queue_.clear();
    }
    for (auto* map : {&entries_, &cutOuts_}) {
        for (auto& [name, e] : *map)
            if (e.picture.texture) SDL_DestroyTexture(e.picture.texture);
        map->clear();
    }
    bytes_ = 0;
    near_.clear();
}

void Pictures::trim() {
    if (bytes_ <= budget_) return;
    // The least recently drawn go first; what this frame drew and what is
    // one click away stay.
    std::vector<std::pair<std::uint64_t, std::string>> old;
    for (auto& [name, e] : entries_)
        if (e.picture.texture && e.used < frame_ && std::find(near_.begin(), near_.end(), name) == near_.end())
            old.emplace_back(e.used, name);
    // Entries are sorted by the frame they were last used, oldest first. Trimming stops once the
    // tally is under the budget, and it can end above the budget when every entry left is exempt.
    std::sort(old.begin(), old.end());
    for (auto& [used, name] : old) {
        if (bytes_ <= budget_) break;
        auto it = entries_.find(name);
        SDL_DestroyTexture(it->second.picture.texture);
        bytes_ -= it->second.bytes;
        entries_.erase(it);
    }
}

// Looks for the file at the same densities decode tries. For the first file found, dataFileReady
// also asks for it ahead of the rest in the browser.
bool Pictures::fileAtHand(const Job& job) const {
    for (int d = job.density; d >= 1; --d) {
        std::filesystem::path file = picturePath(d == 2 ? data_ / "2x" : data_, job.name);
        if (dataFileExists(file)) return dataFileReady(file);
    }
    return true;  // nothing to wait for: the decode fails at once
}

// Decodes, on the calling thread, the first queued job whose file can be opened now, and adopts it
// at once. Returns false when no job can be decoded.
bool Pictures::idle() {
    Job job;
    {
        std::lock_guard lock(mutex_);
        // This runs with mutex_ held, so fileAtHand must not take that lock.
        auto it = std::find_if(queue_.begin(), queue_.end(), [&](const Job& j) { return fileAtHand(j); });
        if (it == queue_.end()) return false;
        job = std::move(*it);
        queue_.erase(it);
    }
    SDL_Surface* s = decode(job.name, job.density);
    {
        std::lock_guard lock(mutex_);
        done_.emplace_back(job, s);
    }
    collect();
    return true;
}

void Pictures::work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
            if (stop_) break;
            job = std::move(queue_.front());
            queue_.pop_front();
            // decoding_ is set under the lock so that get and define can wait for this name
            // instead of racing it.
            decoding_ = job.name;
        }
        SDL_Surface* s = decode(job.name, job.density);
        {
            std::lock_guard lock(mutex_);
            done_.emplace_back(job, s);
            decoding_.clear();
        }
        // This wakes get and define if they wait on decoding_, and onReady tells the owner that a
        // result is waiting for collect.
        wake_.notify_all();
        if (onReady) onReady();
    }
    // SDL keeps an error buffer per thread; this thread is not SDL's own.
    SDL_TLSCleanup();
}

}  // namespace platform
