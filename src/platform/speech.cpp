#include "platform/speech.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>

#include "i18n/i18n.h"

#ifdef TROVANKA_SPEECHD
#include <libspeechd.h>

#include <cstdlib>
#endif

namespace platform {

#ifdef TROVANKA_SPEECHD
namespace {
class SpeechDispatcher : public Speech {
public:
    explicit SpeechDispatcher(SPDConnection* c) : c_(c) {}
    ~SpeechDispatcher() override {
        // When the service went away, libspeechd has closed the socket with
        // its stream already; its number, closed again, could be a file the
        // game has opened since.
        if (!c_->stream) c_->socket = -1;
        spd_close(c_);
    }
    void say(const std::string& text, i18n::Language language) override {
        if (!c_->stream) return;  // the service went away
        if (language != language_) {
            spd_set_language(c_, std::string(i18n::code(language)).c_str());
            language_ = language;
        }
        spd_cancel(c_);
        spd_say(c_, SPD_MESSAGE, text.c_str());
    }

private:
    SPDConnection* c_;
    std::optional<i18n::Language> language_;
};
}  // namespace

OpenedSpeech openSpeech(const std::string& client) {
    char* error = nullptr;
    // The reader's worker is the connection's only thread: it reads each
    // answer itself, and libspeechd starts no thread of its own.
    SPDConnection* c = spd_open2(client.c_str(), "main", nullptr, SPD_MODE_SINGLE, nullptr, 1, &error);
    if (!c) {
        std::string why = error ? error : "no answer";
        std::free(error);
        while (!why.empty() && (why.back() == '\n' || why.back() == ' ')) why.pop_back();
        return {nullptr, "speech-dispatcher cannot be reached (" + why + "); nothing is read aloud"};
    }
    return {std::make_unique<SpeechDispatcher>(c), std::nullopt};
}
#else
OpenedSpeech openSpeech(const std::string&) {
    return {nullptr, "this build has no speech-dispatcher; nothing is read aloud"};
}
#endif

namespace {
using SpeechClock = std::chrono::steady_clock;
// How long ready() waits for the service at most, when the patience is longer.
constexpr std::chrono::milliseconds kFirstAnswerWait{300};
// How long closing waits for a worker that is busy with the service.
constexpr std::chrono::milliseconds kClosingWait{500};

struct SpokenLine {
    std::string text;
    i18n::Language language;
};
}  // namespace

// What the game's thread and the worker share; an abandoned worker keeps it.
struct Reader::Shared {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<SpokenLine> lines;
    bool stop = false;
    bool opening = true;
    bool finished = false;
    std::optional<std::string> failed;           // why the connection failed
    // Since when a request has waited for the service: set whenever one is
    // under way or handed over, so that the game always knows when to look.
    std::optional<SpeechClock::time_point> busySince;
    std::function<void()> wake;

    bool idle() const { return !opening && !busySince && lines.empty(); }

    // A request has just ended: the next one waiting starts its wait now.
    // Called with the mutex held.
    void settle() {
        if (lines.empty()) busySince.reset();
        else busySince = SpeechClock::now();
    }

    // The worker: connects, then says each line handed over until stopped.
    static void work(const std::shared_ptr<Shared>& s, const std::function<OpenedSpeech()>& open) {
        OpenedSpeech opened = open();
        {
            std::lock_guard lock(s->mutex);
            s->opening = false;
            s->settle();  // the lines handed over meanwhile wait
            if (!opened.speech) s->failed = opened.warning.value_or("no speech service answers");
        }
        s->changed.notify_all();
        if (opened.speech) s->speak(*opened.speech);
        else if (s->wake) s->wake();
        opened.speech.reset();  // the connection closes on the thread that used it
        {
            std::lock_guard lock(s->mutex);
            s->finished = true;
        }
        s->changed.notify_all();
    }

    void speak(Speech& speech) {
        for (;;) {
            SpokenLine line;
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return stop || !lines.empty(); });
                if (stop) return;
                line = std::move(lines.front());
                lines.pop_front();
                busySince = SpeechClock::now();
            }
            speech.say(line.text, line.language);
            {
                std::lock_guard lock(mutex);
                settle();
            }
            changed.notify_all();
        }
    }
};

Reader::Reader(std::function<OpenedSpeech()> open, std::chrono::milliseconds patience)
    : open_(std::move(open)), patience_(patience) {}

Reader::~Reader() { close(); }

void Reader::start() {
    if (shared_) return;
    shared_ = std::make_shared<Shared>();
    shared_->wake = wake;
#ifdef __EMSCRIPTEN__
    // A page has no threads to wait on, and no speech service: the
    // connection is asked for at once and fails.
    OpenedSpeech opened = open_();
    shared_->opening = false;
    shared_->failed = opened.warning.value_or("the browser has no speech service");
#else
    shared_->busySince = SpeechClock::now();  // the connection is the first request
    worker_ = std::thread(&Shared::work, shared_, open_);
#endif
}

bool Reader::ready() {
    if (gaveUp_) return false;
    start();
    {
        std::unique_lock lock(shared_->mutex);
        shared_->changed.wait_for(lock, std::min(patience_, kFirstAnswerWait),
                                  [&] { return shared_->failed || shared_->idle(); });
    }
    poll();
    return !gaveUp_;
}

void Reader::say(const std::string& text, i18n::Language language) {
    if (gaveUp_) return;
    start();
    {
        std::lock_guard lock(shared_->mutex);
        if (shared_->lines.size() >= kWaitingLines) shared_->lines.pop_front();
        shared_->lines.push_back({text, language});
        if (!shared_->busySince) shared_->busySince = SpeechClock::now();
    }
    shared_->changed.notify_all();
    poll();
}

void Reader::poll() {
    if (!shared_ || gaveUp_) return;
    std::optional<std::string> failure;
    bool silent = false;
    {
        std::lock_guard lock(shared_->mutex);
        failure = shared_->failed;
        silent = !failure && shared_->busySince && SpeechClock::now() - *shared_->busySince >= patience_;
    }
    if (!failure && !silent) return;
    gaveUp_ = true;
    if (failure) {
        stop(patience_);  // it has ended, or is about to
        if (onFailure) onFailure(*failure);
        return;
    }
    stop(std::chrono::milliseconds{0});  // it waits for an answer that does not come
    if (onSilence)
        onSilence("speech-dispatcher has not answered for " + std::to_string(patience_.count()) +
                  " ms; reading aloud is off");
}

std::optional<std::chrono::milliseconds> Reader::nextCheck() {
    if (!shared_ || gaveUp_) return std::nullopt;
    std::lock_guard lock(shared_->mutex);
    if (shared_->failed) return std::chrono::milliseconds{0};
    if (!shared_->busySince) return std::nullopt;
    auto left = std::chrono::ceil<std::chrono::milliseconds>(*shared_->busySince + patience_ - SpeechClock::now());
    return std::max(left, std::chrono::milliseconds{0});
}

void Reader::close() {
    gaveUp_ = true;
    if (shared_) stop(kClosingWait);
}

void Reader::stop(std::chrono::milliseconds grace) {
    if (!worker_.joinable()) return;
    bool finished = false;
    {
        std::unique_lock lock(shared_->mutex);
        shared_->stop = true;
        shared_->lines.clear();
        shared_->changed.notify_all();
        finished = shared_->changed.wait_for(lock, grace, [&] { return shared_->finished; });
    }
    if (finished) worker_.join();
    else worker_.detach();
}

const char* speechNotice(bool on, bool serviceAnswers) {
    if (!on) return N_("Předčítání vypnuto");
    return serviceAnswers ? N_("Předčítání zapnuto (F2)") : N_("Předčítání: nenašla se žádná hlasová služba");
}

const char* speechSilenceNotice() { return N_("Hlasová služba neodpovídá, předčítání vypnuto"); }

}  // namespace platform
