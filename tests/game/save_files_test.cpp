// The save files themselves: two games writing one slot, links planted where
// the game writes, things that are not files where a save should be, the
// backup kept whole, and the names a slot may not have.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "core/save_file.h"
#include "saved_world.h"

namespace fs = std::filesystem;

namespace {

// A small save of its own for each number; the thumbnail makes it long
// enough that two writers overlap.
core::SavedGame numbered(int n) {
    core::SavedGame g;
    g.info.gameVersion = "test";
    g.info.date = "2026-05-01T12:00:00Z";
    g.info.place = "Byt";
    g.info.money = n;
    g.info.thumbnail = std::string(30000, static_cast<char>('a' + n % 26));
    g.state = {{"n", n}};
    return g;
}

bool isWholeSave(const fs::path& file) {
    try {
        core::parseSave(fileText(file));
        return true;
    } catch (const core::SaveError&) {
        return false;
    }
}

}  // namespace

// Two games saving one slot at once: each succeeds, and the slot and its
// backup are whole at every moment and stay two files.
TEST(SaveFiles, TwoGamesSavingOneSlotNeverTearItNorItsBackup) {
#ifdef _WIN32
    // Windows renames nothing over a file another thread has open, and opens
    // nothing that is being renamed: saving while another game reads the same
    // slot is refused there ("Permission denied") instead of taking turns.
    GTEST_SKIP() << "Windows refuses a rename over an open file";
#endif
    TempFolder folder;
    const core::SaveFolder saves(folder.path);
    saves.write("s", numbered(0));
    saves.write("s", numbered(1));
    std::atomic<bool> writing{true};
    std::atomic<int> torn{0};
    std::mutex m;
    std::vector<std::string> failures;
    auto writer = [&](int first) {
        for (int i = 0; i < 60; ++i) try {
                saves.write("s", numbered(first + i % 2));
            } catch (const core::SaveError& e) {
                std::lock_guard lock(m);
                failures.push_back(e.what());
            }
    };
    std::thread reader([&] {
        while (writing)
            for (const char* name : {"s.json", "s.json.bak"})
                if (!isWholeSave(folder.path / name)) ++torn;
    });
    std::thread a(writer, 2), b(writer, 4);
    a.join();
    b.join();
    writing = false;
    reader.join();
    EXPECT_TRUE(failures.empty()) << failures.size() << " failed, the first: " << failures.front();
    EXPECT_EQ(torn, 0) << "a slot or its backup read torn";
    EXPECT_TRUE(isWholeSave(folder.path / "s.json"));
    EXPECT_TRUE(isWholeSave(folder.path / "s.json.bak"));
    EXPECT_EQ(fs::hard_link_count(folder.path / "s.json"), 1u);
    EXPECT_EQ(fs::hard_link_count(folder.path / "s.json.bak"), 1u);
    for (const auto& e : fs::directory_iterator(folder.path))
        EXPECT_TRUE(e.path().extension() == ".json" || e.path().extension() == ".bak") << e.path() << " left behind";
}

#ifndef _WIN32
// Links are made the POSIX way here; Windows lets only an administrator make them.
TEST(SaveFiles, ALinkPlantedWhereTheGameWritesTakesNothing) {
    TempFolder folder;
    const fs::path outside = folder.path / "outside";
    fs::create_directories(outside);
    const fs::path saves = folder.path / "saves";
    fs::create_directories(saves);
    // Every name the game ever wrote its bytes to before renaming them.
    const std::string planted[] = {".s.json.new", ".s.json.bak.new", "s.json.tmp" + std::to_string(::getpid())};
    for (const std::string& name : planted) {
        std::ofstream(outside / name) << "mine";
        fs::create_symlink(outside / name, saves / name);
    }
    const core::SaveFolder folderOfSaves(saves);
    folderOfSaves.write("s", numbered(1));
    folderOfSaves.write("s", numbered(2));
    for (const std::string& name : planted) EXPECT_EQ(fileText(outside / name), "mine") << name;
    EXPECT_EQ(core::parseSave(fileText(saves / "s.json")).info.money, 2);
    EXPECT_EQ(core::parseSave(fileText(saves / "s.json.bak")).info.money, 1);
    EXPECT_FALSE(fs::is_symlink(saves / "s.json"));
}
#endif

// The backup is the last whole save: a damaged slot is never rotated into it.
TEST(SaveFiles, ADamagedSlotLeavesTheBackupWhole) {
    TempFolder folder;
    const core::SaveFolder saves(folder.path);
    saves.write("s", numbered(1));
    saves.write("s", numbered(2));
    const std::string second = fileText(folder.path / "s.json");
    for (const std::string& damage : {std::string("{\"format\": 1, \"ga"), std::string(), std::string("[1,2,3]")}) {
        std::ofstream(folder.path / "s.json", std::ios::binary) << damage;
        std::ofstream(folder.path / "s.json.bak", std::ios::binary) << second;
        saves.write("s", numbered(3));
        EXPECT_TRUE(fileText(folder.path / "s.json.bak") == second) << "after '" << damage << "'";
        EXPECT_EQ(saves.read("s").info.money, 3);
    }
}

#ifndef _WIN32
// FIFOs are a POSIX thing.
namespace {
// Whoever waits on opening FIFOs of `folder` for reading is let go after a
// while, so that a test of a game that waits fails instead of hanging.
struct FifoRescue {
    std::vector<fs::path> fifos;
    std::atomic<bool> done{false};
    std::thread thread{[this] {
        for (int i = 0; i < 600 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        while (!done) {
            for (const fs::path& f : fifos) {
                int fd = ::open(f.c_str(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }};
    explicit FifoRescue(std::vector<fs::path> f) : fifos(std::move(f)) {}
    ~FifoRescue() {
        done = true;
        thread.join();
    }
};
}  // namespace

// A FIFO or a device where a save should be is refused at once, and named
// unreadable, never waited on or read.
TEST(SaveFiles, AFifoOrADeviceInPlaceOfASaveIsRefusedAtOnce) {
    TempFolder folder;
    {
        SavedWorld w(folder.path, 7);
        w.startUp.Form1.show();
        ASSERT_EQ(runIn(w, "click přeskoč\nok\nsave slot3\n").status, 0);
    }
    ASSERT_EQ(::mkfifo((folder.path / "autosave.json").c_str(), 0644), 0);
    ASSERT_EQ(::mkfifo((folder.path / "slot1.json").c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", folder.path / "slot2.json");
    FifoRescue rescue({folder.path / "autosave.json", folder.path / "slot1.json"});
    const auto start = std::chrono::steady_clock::now();
    SavedWorld w(folder.path, 8);
    EXPECT_FALSE(w.saves.canContinue());
    w.startUp.Form1.show();
    Ran r = runIn(w, "click přeskoč\nok\nmenu\nclick uložit\nget popis1\nget popis2\nget popis3\n"
                     "click zpět\nclick nahrát\nclick pozice1\nget stav\n");
    const auto took = std::chrono::steady_clock::now() - start;
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_LT(took, std::chrono::seconds(2)) << "the game waited on a FIFO";
    auto printed = r.printed();
    EXPECT_EQ(printed[0]["caption"], "nečitelná pozice");
    EXPECT_EQ(printed[1]["caption"], "nečitelná pozice");
    EXPECT_EQ(printed[2]["caption"], "Byt");
    EXPECT_EQ(printed[3]["caption"], "Tuhle pozici nejde přečíst, nahrát ji nejde.");
    for (const char* slot : {"autosave", "slot1", "slot2"}) {
        try {
            core::SaveFolder(folder.path).read(slot);
            ADD_FAILURE() << slot << " was read";
        } catch (const core::SaveError& e) {
            EXPECT_EQ(e.kind, core::SaveError::Kind::Unreadable) << slot << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find("not a regular file"), std::string::npos) << e.what();
        }
    }
    // Nor is one replaced by a save.
    EXPECT_EQ(runIn(w, "load slot3\nsave slot1\n").status, 1);
    EXPECT_TRUE(fs::is_fifo(folder.path / "slot1.json"));
}

// A slot the player may not read is unreadable, not damaged.
TEST(SaveFiles, ASlotThatMayNotBeReadIsUnreadable) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    TempFolder folder;
    core::SaveFolder saves(folder.path);
    saves.write("slot1", numbered(1));
    fs::permissions(folder.path / "slot1.json", fs::perms::none);
    SavedWorld w(folder.path, 8);
    w.startUp.Form1.show();
    Ran r = runIn(w, "click přeskoč\nok\nmenu\nclick nahrát\nget popis1\nclick pozice1\nget stav\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.printed()[0]["caption"], "nečitelná pozice");
    EXPECT_EQ(r.printed()[1]["caption"], "Tuhle pozici nejde přečíst, nahrát ji nejde.");
}
#endif

// A name refused is quoted short and harmless: at most 60 of its bytes, and
// nothing a terminal would take for a command.
TEST(SaveFiles, ARefusedSlotNameIsQuotedShortAndPrintable) {
    struct Case {
        std::string name;
        const char* shown;  // what the message must show of it
    };
    const std::string long_ = "\x1b[2J\x1b]0;owned\x07" + std::string(10053, 'a');
    const Case cases[] = {
        {long_, "\\x1b[2J\\x1b]0;owned\\x07aaa"},
        {long_, "…' (10067 bytes)"},
        {"a\x1b[31mb", "a\\x1b[31mb"},
        {"a\nb\tc\x7f", "a\\x0ab\\x09c\\x7f"},
        {"žluťoučký", "žluťoučký"},
        {"\xff\xfe", "\\xff\\xfe"},
        {"../escape", "../escape"},
    };
    for (const Case& c : cases) {
        try {
            core::SaveFolder(".").file(c.name);
            ADD_FAILURE() << c.shown << " was taken";
        } catch (const core::SaveError& e) {
            const std::string what = e.what();
            EXPECT_EQ(e.kind, core::SaveError::Kind::BadName);
            EXPECT_NE(what.find(c.shown), std::string::npos) << what;
            EXPECT_LT(what.size(), 200u) << c.shown;
            for (unsigned char ch : what) EXPECT_TRUE(ch >= 0x20 && ch != 0x7f) << c.shown << ": " << what;
        }
    }
}

// The names Windows keeps for its devices are no slot names, in any case;
// names that only begin like them are.
TEST(SaveFiles, TheNamesOfWindowsDevicesAreNoSlotNames) {
    for (const char* name : {"con", "CON", "Nul", "aux", "prn", "com1", "COM9", "lpt1", "Lpt9", "com5", "LPT3"})
        EXPECT_FALSE(core::validSlotName(name)) << name;
    for (const char* name : {"console", "com10", "lpt", "nul_", "auxiliary", "slot1", "comx"})
        EXPECT_TRUE(core::validSlotName(name)) << name;
}
