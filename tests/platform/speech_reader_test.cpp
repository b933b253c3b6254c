// Reading aloud in the window: the speech service asked for once, a missing
// one told to the player, one that falls silent never holding the game, and
// the notice that F2 shows.
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <unistd.h>
#ifdef TROVANKA_SPEECHD
#include <sys/socket.h>
#include <sys/un.h>
#endif

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>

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

// A service that stops answering: the connection or a line never comes
// back. The game hands its lines over without waiting, learns of the silence
// once the patience is spent, and can always close and end.
namespace {

// Holds whatever waits on it until the test lets go (or ends).
struct Latch {
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
    void wait() {
        std::unique_lock lock(mutex);
        opened.wait(lock, [&] { return open; });
    }
    void release() {
        std::lock_guard lock(mutex);
        open = true;
        opened.notify_all();
    }
};

struct Stuck : platform::Speech {
    std::shared_ptr<Latch> latch;
    explicit Stuck(std::shared_ptr<Latch> l) : latch(std::move(l)) {}
    void say(const std::string&, i18n::Language) override { latch->wait(); }
};

using SilenceClock = std::chrono::steady_clock;
constexpr std::chrono::milliseconds kTestPatience{200};

std::chrono::milliseconds since(SilenceClock::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(SilenceClock::now() - t);
}

}  // namespace

TEST(SpeechReader, AServiceThatStopsAnsweringTurnsReadingOffWithoutHoldingTheGame) {
    struct Case {
        const char* what;
        bool openAnswers;  // false: the connection itself never answers
    };
    for (const Case c : {Case{"the connection is never answered", false}, Case{"a line is never answered", true}}) {
        SCOPED_TRACE(c.what);
        auto latch = std::make_shared<Latch>();
        std::vector<std::string> silences, failures;
        {
            platform::Reader reader(
                [latch, c]() -> platform::OpenedSpeech {
                    if (!c.openAnswers) latch->wait();
                    return {std::make_unique<Stuck>(latch), std::nullopt};
                },
                kTestPatience);
            reader.onSilence = [&](const std::string& why) { silences.push_back(why); };
            reader.onFailure = [&](const std::string& why) { failures.push_back(why); };
            auto started = SilenceClock::now();
            for (int i = 0; i < 20; ++i) reader.say("řádek " + std::to_string(i), i18n::Language::Czech);
            EXPECT_LT(since(started), kTestPatience) << "handing lines over never waits for the service";
            ASSERT_TRUE(reader.nextCheck());
            EXPECT_LE(*reader.nextCheck(), kTestPatience);
            EXPECT_TRUE(silences.empty()) << "patience first";
            std::this_thread::sleep_for(kTestPatience + std::chrono::milliseconds(50));
            reader.poll();
            EXPECT_EQ(silences.size(), 1u);
            EXPECT_TRUE(failures.empty());
            EXPECT_FALSE(reader.ready()) << "a silent service is not asked again";
            reader.say("další", i18n::Language::Czech);
            reader.poll();
            EXPECT_EQ(silences.size(), 1u) << "told once";
            EXPECT_EQ(reader.nextCheck(), std::nullopt);
            started = SilenceClock::now();
            reader.close();
            EXPECT_LT(since(started), kTestPatience) << "closing leaves the stuck worker to itself";
        }
        ASSERT_EQ(silences.size(), 1u);
        EXPECT_NE(silences[0].find("not answered"), std::string::npos) << silences[0];
        latch->release();  // the abandoned worker ends now, before the test does
    }
}

// The ready() of F2 waits a moment at most, and tells the silence itself.
TEST(SpeechReader, ReadyWaitsNoLongerThanThePatience) {
    auto latch = std::make_shared<Latch>();
    int silences = 0;
    {
        platform::Reader reader([latch]() -> platform::OpenedSpeech {
            latch->wait();
            return {nullptr, "never"};
        }, kTestPatience);
        reader.onSilence = [&](const std::string&) { ++silences; };
        const auto started = SilenceClock::now();
        EXPECT_FALSE(reader.ready());
        EXPECT_LT(since(started), kTestPatience * 3);
        EXPECT_EQ(silences, 1);
    }
    latch->release();
}

// Lines handed over faster than the service takes them: the oldest go, the
// newest is always said.
TEST(SpeechReader, ALaggingServiceGetsTheLatestLines) {
    // What the service said, kept by whoever lives longer: the test or the worker.
    struct Said {
        Latch latch;
        std::mutex mutex;
        std::vector<std::string> lines;
    };
    struct Slow : platform::Speech {
        std::shared_ptr<Said> said;
        explicit Slow(std::shared_ptr<Said> s) : said(std::move(s)) {}
        void say(const std::string& text, i18n::Language) override {
            said->latch.wait();
            std::lock_guard lock(said->mutex);
            said->lines.push_back(text);
        }
    };
    auto said = std::make_shared<Said>();
    platform::Reader reader([said]() -> platform::OpenedSpeech { return {std::make_unique<Slow>(said), std::nullopt}; });
    reader.say("první", i18n::Language::Czech);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the worker takes it and waits
    for (int i = 0; i < 10; ++i) reader.say("řádek " + std::to_string(i), i18n::Language::Czech);
    said->latch.release();
    EXPECT_TRUE(reader.ready());
    std::lock_guard lock(said->mutex);
    ASSERT_FALSE(said->lines.empty());
    EXPECT_EQ(said->lines.back(), "řádek 9");
    EXPECT_LE(said->lines.size(), 1 + platform::Reader::kWaitingLines);
}

#ifdef TROVANKA_SPEECHD
// The real client against a stand-in service that takes the connection and
// never says a word: the game goes on, and learns of it.
TEST(SpeechReader, AStandInServiceThatNeverAnswers) {
    const std::string socketPath =
        (std::filesystem::temp_directory_path() / ("trovanka-silent-" + std::to_string(::getpid()) + ".sock")).string();
    ::unlink(socketPath.c_str());
    int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.c_str());
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 4), 0);  // the connection waits in the queue, never taken up
    const char* before = std::getenv("SPEECHD_ADDRESS");
    const std::string kept = before ? before : "";
    ::setenv("SPEECHD_ADDRESS", ("unix_socket:" + socketPath).c_str(), 1);
    int silences = 0, failures = 0;
    {
        platform::Reader reader([] { return platform::openSpeech("trovanka2-test"); }, kTestPatience);
        reader.onSilence = [&](const std::string&) { ++silences; };
        reader.onFailure = [&](const std::string&) { ++failures; };
        auto started = SilenceClock::now();
        reader.say("Zvednul ses ze země", i18n::Language::Czech);
        EXPECT_LT(since(started), kTestPatience);
        std::this_thread::sleep_for(kTestPatience + std::chrono::milliseconds(50));
        reader.poll();
        started = SilenceClock::now();
        reader.close();
        EXPECT_LT(since(started), kTestPatience);
    }
    EXPECT_EQ(silences, 1);
    EXPECT_EQ(failures, 0);
    ::close(listener);  // the waiting connection breaks: the abandoned worker ends
    ::unlink(socketPath.c_str());
    if (before) ::setenv("SPEECHD_ADDRESS", kept.c_str(), 1);
    else ::unsetenv("SPEECHD_ADDRESS");
}
#endif
