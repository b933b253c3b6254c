#pragma once
// Reading aloud through the desktop's own speech service. Without one (not
// installed, not running, a build without it) the game says so once on
// standard error and goes on silent. The service is talked to on a thread
// of its own: one that stops answering costs the game its reading aloud,
// never its window.
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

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

// Reading aloud as the window does it. The service is asked for the first
// time something is to be said, and only once, and is then talked to on one
// worker thread: the game hands it the lines and never waits for an answer.
// A service that did not answer the connection is not asked again, and the
// player is told once, on `onFailure`; one that takes longer than `patience`
// over a request has stopped answering, told once on `onSilence`.
class Reader {
public:
    static constexpr std::chrono::milliseconds kPatience{3000};
    // Lines waiting for the service; when it lags, the oldest go, as each
    // line cuts off the one before anyway.
    static constexpr std::size_t kWaitingLines = 4;

    explicit Reader(std::function<OpenedSpeech()> open, std::chrono::milliseconds patience = kPatience);
    ~Reader();
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // False once the service is known not to answer. The first time it
    // waits a moment (never longer than the patience) for the connection
    // and what was handed over, so that F2 can say at once whether anyone reads.
    bool ready();
    // Hands `text` (already in `language`) to the service, without waiting.
    void say(const std::string& text, i18n::Language language);
    // Tells, on the caller's thread, a failure or a silence that came meanwhile.
    void poll();
    // How long until poll() has something to look at; nothing while no
    // request is waiting for the service.
    std::optional<std::chrono::milliseconds> nextCheck();
    // The connection ends; no service is asked for again.
    void close();

    std::function<void(const std::string& why)> onFailure;
    std::function<void(const std::string& why)> onSilence;
    // Called on the worker's thread when poll() has news: it wakes the
    // window's loop. Set before the first line.
    std::function<void()> wake;

private:
    struct Shared;
    void start();
    // Stops the worker: joined when it ends within `grace`, else left to
    // itself with what it holds.
    void stop(std::chrono::milliseconds grace);

    std::function<OpenedSpeech()> open_;
    std::chrono::milliseconds patience_;
    std::shared_ptr<Shared> shared_;
    std::thread worker_;
    bool gaveUp_ = false;  // failed, silent or closed: nothing more is asked
};

// The notice when reading aloud is switched (F2): on, off, or on with no
// service to read (Czech, for the catalogue).
const char* speechNotice(bool on, bool serviceAnswers);
// The notice when the service has stopped answering and reading aloud is off.
const char* speechSilenceNotice();

}  // namespace platform
