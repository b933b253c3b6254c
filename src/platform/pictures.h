#pragma once
// The game's pictures as textures, decoded when first needed: a picture is
// read once, on a background thread when it can be foreseen (prefetch) or at
// once when it is drawn before that (in the browser, which gives the game no
// threads, foreseen pictures are decoded one at a time in idle moments), converted there straight into the pixel
// format the renderer draws, and turned into a texture on the drawing thread.
// Pictures far from the player are released only when the cache outgrows
// its budget.
#include <SDL.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace platform {

class Pictures {
public:
    // `density` 1 reads the baked pictures, 2 the set baked at twice the size.
    Pictures(SDL_Renderer* sdl, std::filesystem::path data, Uint32 format);
    ~Pictures();
    Pictures(const Pictures&) = delete;
    Pictures& operator=(const Pictures&) = delete;

    struct Picture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;  // logical pixels
    };
    // The picture, decoded now if no one did yet; nullptr when it cannot be.
    const Picture* get(const std::string& name);
    // The file a picture comes from in the small set: the one to name when
    // it cannot be decoded.
    std::filesystem::path file(const std::string& name) const;
    // The picture with the white around it made transparent (the drag ghost).
    const Picture* cutOut(const std::string& name);
    // A picture that is not a file: PNG bytes under a name of its own (the
    // thumbnails of saved games). Defined again, the name shows the new
    // bytes and the old picture is let go.
    void define(const std::string& name, std::string png);
    bool defines(const std::string& name) const;

    // Decodes these in the background, first to last, unless already done;
    // they stay near (never released) until the next prefetch.
    void prefetch(std::vector<std::string> names);
    // Turns what the background thread finished into textures; returns
    // whether any was added.
    bool collect();
    // Called on the background thread when a picture is ready to collect.
    std::function<void()> onReady;
    // Without a background thread: decodes the next foreseen picture whose
    // file is at hand and turns it into a texture; false when there was none.
    bool idle();

    // Which set to draw from: 1 or 2 (twice the pixels). Changing it drops
    // the textures of the other set.
    void setDensity(int density);
    int density() const { return density_; }

    // Whether the picture is decoded and kept now.
    bool has(const std::string& name) const {
        auto it = entries_.find(name);
        return it != entries_.end() && it->second.picture.texture;
    }
    // Marks the start of a frame; what a frame draws is never released.
    void beginFrame() { ++frame_; }
    void setBudget(std::size_t bytes) { budget_ = bytes; }
    std::size_t bytes() const { return bytes_; }

private:
    struct Entry {
        Picture picture;
        std::size_t bytes = 0;
        std::uint64_t used = 0;  // the last frame that drew it
        bool failed = false;
    };
    struct Job {
        std::string name;
        int density;
    };
    // The picture drawn for `name` in the language in use: its English
    // version ("en/NAME") when there is one and English is spoken.
    std::string inLanguage(const std::string& name) const;
    SDL_Surface* decode(const std::string& name, int density) const;
    const Picture* adopt(const std::string& name, SDL_Surface* s);
    void work();
    bool fileAtHand(const Job& job) const;
    void trim();

    SDL_Renderer* sdl_;
    std::filesystem::path data_;
    Uint32 format_;
    int density_ = 1;
    std::unordered_set<std::string> english_;  // the pictures baked with English words
    std::unordered_map<std::string, Entry> entries_;
    std::unordered_map<std::string, Entry> cutOuts_;
    std::uint64_t frame_ = 1;
    std::size_t bytes_ = 0;
    std::size_t budget_ = 32u << 20;

    mutable std::mutex definedMutex_;
    std::unordered_map<std::string, std::string> defined_;  // decoded on either thread

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_;
    std::vector<std::string> near_;  // the last prefetch
    std::vector<std::pair<Job, SDL_Surface*>> done_;
    std::string decoding_;  // the name the thread works on now
    bool stop_ = false;
    std::thread worker_;
};

}  // namespace platform
