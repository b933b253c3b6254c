// The save files themselves: two games writing one slot, links planted where
// the game writes, the backup kept whole, and the names a slot may not have.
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
