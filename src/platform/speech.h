#pragma once
// Reading aloud through the desktop's own speech service. Without one (not
// installed, not running, a build without it) the game says so once on
// standard error and goes on silent.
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

}  // namespace platform
