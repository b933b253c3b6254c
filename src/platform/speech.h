#pragma once
// Reading aloud through the desktop's own speech service. Without one (not
// installed, not running, a build without it) the game says so once on
// standard error and goes on silent.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "i18n/language.h"

namespace platform {

class Speech {
public:
    virtual ~Speech() = default;
    // Says `text` (already in `language`), cutting off what is being said.
    virtual void say(const std::string& text, i18n::Language language) = 0;
};

struct OpenedSpeech {
    std::unique_ptr<Speech> speech;  // null when there is no service
    std::optional<std::string> warning;  // why not, one line
};
// Connects to speech-dispatcher as the program `client`.
OpenedSpeech openSpeech(const std::string& client);

// Reading aloud as the window does it: the service is asked for the first
// time something is to be said, and only once; a service that did not answer
// is not asked again, and the player is told once, on `onFailure`.
class Reader {
public:
    explicit Reader(std::function<OpenedSpeech()> open) : open_(std::move(open)) {}

    // True when a service answers, asking for one the first time.
    bool ready();
    // Says `text` (already in `language`) when a service answers.
    void say(const std::string& text, i18n::Language language);
    void close() { speech_.reset(); }  // the connection ends; no service is asked for again

    std::function<void(const std::string& why)> onFailure;

private:
    std::function<OpenedSpeech()> open_;
    bool tried_ = false;
    std::unique_ptr<Speech> speech_;
};

// The notice when reading aloud is switched (F2): on, off, or on with no
// service to read (Czech, for the catalogue).
const char* speechNotice(bool on, bool serviceAnswers);

}  // namespace platform
