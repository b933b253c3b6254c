#include "platform/speech.h"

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
    ~SpeechDispatcher() override { spd_close(c_); }
    void say(const std::string& text, i18n::Language language) override {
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
    SPDConnection* c = spd_open2(client.c_str(), "main", nullptr, SPD_MODE_THREADED, nullptr, 1, &error);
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

bool Reader::ready() {
    if (!tried_) {
        tried_ = true;
        OpenedSpeech opened = open_();
        speech_ = std::move(opened.speech);
        if (!speech_ && onFailure) onFailure(opened.warning.value_or("no speech service answers"));
    }
    return speech_ != nullptr;
}

void Reader::say(const std::string& text, i18n::Language language) {
    if (ready()) speech_->say(text, language);
}

const char* speechNotice(bool on, bool serviceAnswers) {
    if (!on) return N_("Předčítání vypnuto");
    return serviceAnswers ? N_("Předčítání zapnuto (F2)") : N_("Předčítání: nenašla se žádná hlasová služba");
}

}  // namespace platform
