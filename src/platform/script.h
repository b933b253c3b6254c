#pragma once
// The script mode: a game driven line by line from a text file, through the
// same hit-test and event path as a player's hands, on a virtual clock.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <istream>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "forms/desktop.h"
#include "platform/platform.h"
#include "platform/script_language.h"
#include "platform/script_reader.h"

namespace platform {

class Fonts;
class Renderer;
class Thumbnails;

// The pointer moves the script makes on the game's behalf.
class Gestures {
public:
    virtual ~Gestures() = default;
    virtual void move(forms::Point twips) = 0;
    // A point (twips on the form) where the hit-test returns `c`, the centre
    // when it can; nullopt when it is hidden or covered everywhere.
    virtual std::optional<forms::Point> reachablePoint(const forms::Control& c) = 0;
};

// What the script mode needs to know about the game it drives.
class ScriptHooks {
public:
    virtual ~ScriptHooks() = default;
    virtual void dump(nlohmann::ordered_json& out) = 0;  // adds the game's own fields
    virtual bool setVar(const std::string& name, long long value) = 0;
    // Brings a control within reach as a player would (the strip, scrolling).
    virtual void prepareClick(forms::Control& target, Gestures& g) = 0;
    virtual void prepareDrag(forms::Control& item, Gestures& g) = 0;
    // Saving and loading by slot name; both throw with the reason, and a
    // failed load changes nothing.
    virtual void save(const std::string& slot) = 0;
    virtual void load(const std::string& slot) = 0;
    virtual void openMenu() = 0;  // the pause menu, as Esc opens it
};

// A point (twips on its form) where the hit-test returns `c`, in whole
// pixels as a player's pointer would be, the centre when it can; nullopt
// when `c` is hidden, covered everywhere or not in the front window.
std::optional<forms::Point> reachablePoint(const forms::Desktop& desktop, const forms::Control& c);

// A platform without a window or audio device, on a virtual clock.
class HeadlessPlatform : public Platform {
public:
    explicit HeadlessPlatform(std::filesystem::path data);
    ~HeadlessPlatform() override;

    std::uint64_t now() override { return clock_; }
    void runModal(const std::function<bool()>& done) override;
    void invalidate() override {}
    int textHeight(const std::string& text, const forms::Font& font, int wrap) override;
    void playSound(std::string_view name) override { sounds_.emplace_back(name); }

    void advance(std::uint64_t ms, forms::Desktop& desktop);
    std::vector<std::string> takeSounds() { return std::exchange(sounds_, {}); }
    void screenshot(forms::Desktop& desktop, const std::filesystem::path& file, bool outlines);
    std::string thumbnailPng(const forms::Form& form) override;
    bool definePicture(const std::string& name, std::string png) override;
    // How many pictures were made of PNG bytes and are kept.
    std::size_t definedPictures() const { return defined_.size(); }
    void notice(const std::string& text) override { notices_.push_back(text); }
    // The notices given since the last time, as the game composed them.
    std::vector<std::string> takeNotices() { return std::exchange(notices_, {}); }
    int volume() const override { return volume_; }
    void setVolume(int percent) override { volume_ = percent; }
    bool fullscreen() const override { return fullscreen_; }
    void setFullscreen(bool on) override { fullscreen_ = on; }
    void speak(const std::string& text) override;
    bool speech() const override { return speech_; }
    void setSpeech(bool on) override { speech_ = on; }
    // What was read aloud since the last time, as a listener heard it.
    std::vector<std::string> takeSpoken() { return std::exchange(spoken_, {}); }
    bool pickUpByClick() const override { return pickUp_; }
    void setPickUpByClick(bool on) override { pickUp_ = on; }
    bool bigText() const override { return bigText_; }
    void setBigText(bool on) override { bigText_ = on; }
    bool newcomerAids() const override { return aids_; }
    void setNewcomerAids(bool on) override { aids_ = on; }

    // The nested loop of a modal dialog keeps reading the script.
    std::function<bool()> step;

private:
    std::filesystem::path data_;
    std::uint64_t clock_ = 0;
    std::vector<std::string> sounds_;
    struct Canvas;
    std::unique_ptr<Canvas> canvas_;
    std::unique_ptr<Fonts> fonts_;  // measures at 1×, as screenshots draw
    std::unique_ptr<Thumbnails> thumbnails_;
    std::map<std::string, std::string> defined_;  // pictures made of PNG bytes
    int volume_ = 100;
    bool fullscreen_ = false;
    bool speech_ = false;
    std::vector<std::string> spoken_;
    std::vector<std::string> notices_;
    bool pickUp_ = false;
    bool bigText_ = false;
    bool aids_ = false;
};

class ScriptRunner : private Gestures {
public:
    ScriptRunner(HeadlessPlatform& platform, forms::Desktop& desktop, ScriptHooks& hooks, std::ostream& out);
    // Runs the whole script; returns the process exit status.
    int run(script::Source& in, std::ostream& err);
    int run(std::istream& in, std::ostream& err);
    // Called before each command runs (tests look at the game between a
    // player's moves).
    std::function<void()> beforeLine;
    // Tests: called after every line the script runs outside a message box,
    // where `rebind` may move the rest of the script into another game.
    std::function<void()> afterLine;
    // What `dump` prints, without the sounds and without taking them.
    nlohmann::ordered_json observe();
    void rebind(HeadlessPlatform& platform, forms::Desktop& desktop, ScriptHooks& hooks);

private:
    bool step();  // one command; false at the end of the script
    void pointer(const script::Command& c);  // move, press, release
    void type(const script::Command& c);
    forms::Control& control(const std::string& name) { return script::control(*desktop_, name); }
    forms::Control& reachable(const std::string& name);
    void click(forms::Control& c);
    void letGo();  // releases a button a `press` left held
    void requireOwnVisibility(const forms::Control& c);
    void drop(forms::Control& item, forms::Control& target);
    void move(forms::Point twips) override;
    std::optional<forms::Point> reachablePoint(const forms::Control& c) override;
    nlohmann::ordered_json dump();
    nlohmann::ordered_json describe(const forms::Control& c);

    HeadlessPlatform* platform_;
    forms::Desktop* desktop_;
    ScriptHooks* hooks_;
    std::ostream& out_;
    script::Actions actions_;
    ScriptNumbers numbers_;
    std::optional<script::Reader> reader_;
    bool held_ = false;  // a `press` without its `release` yet
};

}  // namespace platform
