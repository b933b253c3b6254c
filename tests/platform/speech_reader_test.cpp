// Reading aloud in the window: the speech service asked for once, a missing
// one told to the player, and the notice that F2 shows.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "../game/catalogue.h"
#include "platform/paths.h"
#include "platform/speech.h"

namespace {

struct Heard : platform::Speech {
    std::vector<std::string>* said;
    explicit Heard(std::vector<std::string>& s) : said(&s) {}
    void say(const std::string& text, i18n::Language) override { said->push_back(text); }
};

}  // namespace

TEST(SpeechReader, AMissingServiceIsAskedForOnceAndToldOnce) {
    int asked = 0;
    std::vector<std::string> told;
    platform::Reader reader([&] {
        ++asked;
        return platform::OpenedSpeech{nullptr, "speech-dispatcher cannot be reached"};
    });
    reader.onFailure = [&](const std::string& why) { told.push_back(why); };
    EXPECT_EQ(asked, 0) << "nothing is asked before there is something to say";
    EXPECT_FALSE(reader.ready());
    reader.say("Zvednul ses ze země", i18n::Language::Czech);
    EXPECT_FALSE(reader.ready());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(told, std::vector<std::string>{"speech-dispatcher cannot be reached"});
}

TEST(SpeechReader, AServiceThatAnswersHearsEveryText) {
    int asked = 0;
    std::vector<std::string> said;
    platform::Reader reader([&] {
        ++asked;
        return platform::OpenedSpeech{std::make_unique<Heard>(said), std::nullopt};
    });
    reader.onFailure = [](const std::string& why) { ADD_FAILURE() << why; };
    reader.say("jedna", i18n::Language::Czech);
    reader.say("two", i18n::Language::English);
    EXPECT_TRUE(reader.ready());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(said, (std::vector<std::string>{"jedna", "two"}));
}

// F2's notice says which way it went, and that nobody reads when no service
// answers; in both languages it fits the notice's one line.
TEST(SpeechReader, TheNoticeSaysOnOffOrNoService) {
    struct Case {
        bool on, answers;
        const char* english;
    };
    const Case cases[] = {
        {true, true, "Reading aloud on (F2)"},
        {true, false, "Reading aloud: no speech service found"},
        {false, true, "Reading aloud off"},
        {false, false, "Reading aloud off"},
    };
    TTF_Init();
    // The notice's font: 9.75 points, bold, at 96 dots an inch.
    TTF_Font* font = TTF_OpenFont(platform::fontPath(TROVANKA_DATA_DIR, true, false).string().c_str(),
                                  static_cast<int>(std::lround(9.75 * 96 / 72)));
    ASSERT_NE(font, nullptr);
    std::set<std::string> czech;
    for (const Case& c : cases) {
        const std::string notice = platform::speechNotice(c.on, c.answers);
        czech.insert(notice);
        catalogue::English inEnglish;
        EXPECT_EQ(i18n::translate(notice), c.english) << notice;
        for (const std::string& text : {notice, std::string(c.english)}) {
            int w = 0, h = 0;
            TTF_SizeUTF8(font, text.c_str(), &w, &h);
            EXPECT_LE(w, 400) << text;
        }
    }
    EXPECT_EQ(czech.size(), 3u) << "on, off and no service read differently";
    TTF_CloseFont(font);
    TTF_Quit();
}
