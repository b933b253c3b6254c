#pragma once
// What the game needs from the machine beyond the toolkit's host: sounds and
// the time of day. The game sees only this interface, never SDL.
#include <string>
#include <string_view>

#include "forms/desktop.h"
#include "i18n/i18n.h"

namespace platform {

class Platform : public forms::Host {
public:
    // Plays a wave file by bare name without waiting; a new sound cuts off
    // the one playing; a missing file plays the built-in default sound.
    virtual void playSound(std::string_view name) = 0;
    // Seconds since local midnight, with their fraction: the machine's
    // clock on every platform.
    double secondsSinceMidnight() const;
    // The form as a small PNG picture (160 × 120) for a saved game's entry
    // in the menu; empty where nothing is drawn.
    virtual std::string thumbnailPng(const forms::Form& form) {
        (void)form;
        return {};
    }
    // Makes PNG bytes drawable as the picture `name` (a saved game's
    // thumbnail), replacing what the name showed before. Bytes that are no
    // PNG of at most 160 × 120 (judged by its header, before any decoding)
    // are not taken: false, and nothing is drawn under the name.
    virtual bool definePicture(const std::string& name, std::string png) {
        (void)name;
        (void)png;
        return false;
    }
    // The sound volume, 0 to 100, and fullscreen: the menu's settings.
    virtual int volume() const { return 100; }
    virtual void setVolume(int percent) { (void)percent; }
    virtual bool fullscreen() const { return false; }
    virtual void setFullscreen(bool on) { (void)on; }
    // Reading aloud, a setting that is off until the player turns it on:
    // `text` as the game holds it (a catalogue's key), said in the language
    // in use; a new text cuts off the one being read.
    virtual void speak(const std::string& text) { (void)text; }
    virtual bool speech() const { return false; }
    virtual void setSpeech(bool on) { (void)on; }
    // A click on an item without dragging picks it up (the mouse's setting;
    // keys, pads and touch always may) and the text is drawn larger.
    virtual bool pickUpByClick() const { return false; }
    virtual void setPickUpByClick(bool on) { (void)on; }
    virtual bool bigText() const { return false; }
    virtual void setBigText(bool on) { (void)on; }
    // Newcomer aids, off until the player turns them on: a word for a drop
    // nothing answers, a new item brought into view, names at once.
    virtual bool newcomerAids() const { return false; }
    virtual void setNewcomerAids(bool on) { (void)on; }
    // The language the game speaks; the window remembers a choice made in the menu.
    virtual i18n::Language language() const { return i18n::language(); }
    virtual void setLanguage(i18n::Language language) { i18n::setLanguage(language); }

    // While `place` is shown, the wave file `loop` plays quietly over and over
    // beneath the sounds; the mute silences it too. A platform without sound
    // ignores it.
    virtual void ambience(const forms::Control& place, std::string_view loop) {
        (void)place;
        (void)loop;
    }
    // The window's short notices (fullscreen, sound, screenshots) sit in the
    // lower right corner of `area` (twips on the window), clear of what the
    // game shows around it. A platform without notices ignores it.
    virtual void noticeArea(const forms::Rect& area) { (void)area; }
    // A notice the game itself has to give (an autosave that failed): shown
    // in that corner for longer than the window's own confirmations.
    virtual void notice(const std::string& text) { (void)text; }
    // A hint: a click on `hotspot` may show `place`. While the hotspot can be
    // clicked, the window prepares the place's pictures in the background.
    virtual void leadsTo(const forms::Control& hotspot, const forms::Control& place) {
        (void)hotspot;
        (void)place;
    }
};

}  // namespace platform
