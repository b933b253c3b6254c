// Trovanka 2: picks the platform (a window, or the headless script mode)
// and plays one game.
#include <SDL.h>
#include <fcntl.h>
#include <getopt.h>
#include <unistd.h>
#ifdef _WIN32
#include <io.h>
#endif

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "app/session.h"
#include "core/saves.h"
#include "core/script_hooks.h"
#include "i18n/catalogue_check.h"
#include "i18n/i18n.h"
#include "menu/pause_menu.h"
#include "menu/start_offers.h"
#include "platform/help_text.h"
#include "platform/paths.h"
#include "platform/replay.h"
#include "platform/script.h"
#include "platform/sdl_platform.h"
#include "platform/settings.h"
#ifdef _WIN32
#include "platform/win32.h"
#endif
#ifdef __EMSCRIPTEN__
#include "platform/web.h"
#endif

namespace {

#ifndef TROVANKA_VERSION
#define TROVANKA_VERSION "unknown"
#endif

struct Options {
    std::optional<std::string> script;
    std::optional<std::string> replay;  // a script played in the window
    std::optional<std::uint32_t> seed;
    std::optional<std::string> saves;  // the saves folder instead of the user's
    std::optional<i18n::Language> language;
    bool help = false;
    bool version = false;
};

#ifdef _WIN32
const platform::HelpText& kHelp = platform::win32::kHelp;
#else
constexpr platform::HelpText kHelp{
    .language = "                        system's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG): English\n"
                "                        for en*, Czech otherwise\n",
    .scriptManual = "; see trovanka2(6)",
    .saves = "                        $XDG_DATA_HOME/trovanka2/saves\n",
    .exitStatus = "Exit status: 0 when the game ends (also on SIGTERM or SIGINT), 1 on a\n"
                  "missing or damaged data file, no display, or a script command that cannot\n"
                  "be carried out, 2 on wrong options.\n",
    .documentation = "Full documentation: man trovanka2\n"};
#endif

void help() {
    std::cout << "Usage: trovanka2 [OPTION]...\n"
                 "Play Trovanka 2, a Czech point-and-click adventure: you owe the debt collectors\n"
                 "350 000 Kč and they come for it tomorrow evening.\n"
                 "\n"
                 "      --language=LANG speak LANG: cs (Czech, the game's own) or en (English);\n"
                 "                        without it the one in settings.ini, else the\n"
              << kHelp.language
              << "      --seed=N        draw the two random telephone numbers from seed N\n"
                 "                        (0 to 4294967295): the same N, the same numbers\n"
                 "      --script=FILE   play without a window or sound, reading commands from\n"
                 "                        FILE (- for standard input)"
              << kHelp.scriptManual
              << "\n"
                 "      --replay=FILE   play the script FILE in the window, slowly enough to\n"
                 "                        watch; Esc stops it\n"
                 "      --saves=DIR     keep saved games in DIR instead of\n"
              << kHelp.saves
              << "      --help          display this help and exit\n"
                 "      --version       output version information and exit\n"
                 "\n"
              << kHelp.exitStatus << kHelp.documentation;
}

void version() {
    std::cout << "trovanka2 (Trovanka 2) " TROVANKA_VERSION "\n"
                 "Copyright (C) 2026 the Trovanka 2 developers.\n";
}

// A wrong command line: getopt_long has already said what is wrong, in the GNU way.
struct UsageError {};

i18n::Language parseLanguage(const std::string& v) {
    if (auto language = i18n::parseLanguage(v)) return *language;
    std::cerr << "trovanka2: invalid language '" << v << "': cs or en\n";
    throw UsageError{};
}

std::uint32_t parseSeed(const std::string& v) {
    try {
        std::size_t used = 0;
        unsigned long n = std::stoul(v, &used);
        if (used == v.size() && v[0] != '-' && v[0] != '+' && n <= 0xFFFFFFFFul) return static_cast<std::uint32_t>(n);
    } catch (const std::exception&) {
    }
    std::cerr << "trovanka2: invalid seed '" << v << "': a whole number from 0 to 4294967295\n";
    throw UsageError{};
}

// GNU long options, with getopt_long's `--seed N`, `--seed=N` and unique prefixes.
Options parse(int argc, char** argv) {
    enum { Seed = 1, Script, Replay, Saves, Language, Help, Version };
    static const option longOptions[] = {{"seed", required_argument, nullptr, Seed},
                                         {"script", required_argument, nullptr, Script},
                                         {"replay", required_argument, nullptr, Replay},
                                         {"saves", required_argument, nullptr, Saves},
                                         {"language", required_argument, nullptr, Language},
                                         {"help", no_argument, nullptr, Help},
                                         {"version", no_argument, nullptr, Version},
                                         {nullptr, 0, nullptr, 0}};
    Options o;
    opterr = 1;
    int c;
    while ((c = getopt_long(argc, argv, "", longOptions, nullptr)) != -1) {
        switch (c) {
            case Seed: o.seed = parseSeed(optarg); break;
            case Script: o.script = optarg; break;
            case Replay: o.replay = optarg; break;
            case Saves:
                if (!*optarg) {
                    std::cerr << "trovanka2: invalid saves folder '': the folder given is empty\n";
                    throw UsageError{};
                }
                o.saves = optarg;
                break;
            case Language: o.language = parseLanguage(optarg); break;
            case Help: o.help = true; break;
            case Version: o.version = true; break;
            default: throw UsageError{};  // getopt_long has printed the message
        }
    }
    if (o.script && o.replay) {
        std::cerr << "trovanka2: --script and --replay exclude each other\n";
        throw UsageError{};
    }
    if (optind < argc) {
        std::cerr << "trovanka2: unexpected argument '" << argv[optind] << "'\n";
        throw UsageError{};
    }
    return o;
}

bool standardInputOpen() {
#ifdef _WIN32
    return _get_osfhandle(_fileno(stdin)) >= 0;
#else
    return ::fcntl(STDIN_FILENO, F_GETFD) != -1;
#endif
}


// Where the games are saved: --saves, else the user's data folder.
core::SaveFolder saveFolder(const Options& o) {
    return core::SaveFolder(o.saves ? platform::pathFromUtf8(*o.saves) : platform::savesFolder());
}

// A game with its saves and its pause menu: what both modes add to a session.
struct SavedSession {
    SavedSession(app::Session& session, core::SaveFolder folder, bool autosave)
        : saves(session.game, std::move(folder), autosave), pauseMenu(session.game, saves), hooks(session.game, &saves) {
        hooks.menu = [this] { pauseMenu.open(); };
    }
    core::Saves saves;
    menu::PauseMenu pauseMenu;
    core::ScriptHooks hooks;
};

int playScript(const Options& o, platform::ScriptRunner& runner);

int runScript(const Options& o, const std::filesystem::path& data) {
    platform::HeadlessPlatform host(data);
    app::Session game(host, o.seed);
    game.checkAssets(data);
    // A script never touches the player's own saves: without --saves it
    // writes nothing at all (it may still load them), and its own saves go
    // to a folder it names.
    SavedSession saved(game, saveFolder(o), o.saves.has_value());
    if (!o.saves)
        saved.saves.refuseSaving("saving is refused: without --saves a script never writes into the player's own saves");
    platform::ScriptRunner runner(host, game.desktop, saved.hooks, std::cout);
    if (o.saves) menu::offerSavedGames(game.startUp, saved.saves, saved.pauseMenu, game.desktop);
    // A script starts where the program does: at the start-up window.
    game.startUp.Form1.show();
    int status = playScript(o, runner);
    saved.saves.autosaveNow();
    return status;
}

int playScript(const Options& o, platform::ScriptRunner& runner) {
    if (*o.script == "-") {
        // A closed standard input is no empty script.
        if (!standardInputOpen()) {
            std::cerr << "trovanka2: cannot read the script from standard input: " << std::strerror(errno) << "\n";
            return 1;
        }
        return runner.run(std::cin, std::cerr);
    }
    std::error_code ec;
    if (std::filesystem::is_directory(platform::pathFromUtf8(*o.script), ec)) {
        std::cerr << "trovanka2: " << *o.script << " is a folder, not a script\n";
        return 1;
    }
    std::ifstream in(platform::pathFromUtf8(*o.script));
    if (!in) {
        std::cerr << "trovanka2: cannot read script " << *o.script << "\n";
        return 1;
    }
    return runner.run(in, std::cerr);
}

int runWindow(const Options& o, const std::filesystem::path& data, bool englishDamaged) {
    platform::SdlPlatform host(data);
    if (englishDamaged) host.englishCatalogueDamaged();
    app::Session game(host, o.seed);
    game.checkAssets(data);
    // The game is saved on every change of place and whenever the program
    // ends (the X button, Ctrl+Q, closing the window, SIGTERM, SIGINT, the
    // menu, a picture that cannot be drawn).
    SavedSession saved(game, saveFolder(o), !o.replay);
    if (!o.replay) menu::offerSavedGames(game.startUp, saved.saves, saved.pauseMenu, game.desktop);
    // A replay's `save` goes only into a folder --saves names; the menu's
    // slots are the player's, who may take over the game.
    if (o.replay && !o.saves)
        saved.hooks.saveRefused = "saving is refused: without --saves a replay never writes into the player's own saves";
    // A replay plays its script in this window, at a pace a person can
    // follow, reading it as it comes without ever holding up the window.
    std::optional<platform::script::FileSource> replayScript;
    std::optional<platform::Replay> replay;
    if (o.replay) {
        replayScript.emplace(*o.replay);
        replay.emplace(game.desktop, saved.hooks, *replayScript);
    }
    try {
        host.run(game.desktop, game.startUp.Form1);
    } catch (const forms::ProgramEnded&) {
        saved.saves.autosaveNow();  // before the failure is told and the game ends
        throw;
    }
    saved.saves.autosaveNow();
#ifdef __EMSCRIPTEN__
    platform::web::gameEnded();
#endif
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    platform::win32::attachParentConsole();
#endif
    std::optional<Options> options;
    try {
        options = parse(argc, argv);
    } catch (const UsageError&) {
        std::cerr << "Try 'trovanka2 --help' for more information.\n";
        return 2;
    }
    if (options->help) {
        help();
        return 0;
    }
    if (options->version) {
        version();
        return 0;
    }
    const auto data = platform::dataDir();
    // A picture or font that cannot be used is told in the window too, where
    // a player started from the menu sees no standard error.
    auto unusableFile = [&](const std::string& what) {
        std::cerr << "trovanka2: " << what << "\n";
        if (!options->script) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Trovanka 2", what.c_str(), nullptr);
        return 1;
    };
    // The command line first, then settings.ini (the window only), then the system.
    std::optional<i18n::Language> chosen = options->language;
    if (!chosen && !options->script) chosen = platform::loadSettings(platform::settingsPath()).settings.language;
#ifdef _WIN32
    // A Windows player sets no LANG: his Windows language stands in for it.
    const std::string windowsLanguage = platform::win32::userLanguage();
#endif
    i18n::setLanguage(chosen ? *chosen : i18n::languageFromEnvironment([&](const char* name) -> const char* {
        const char* value = std::getenv(name);
#ifdef _WIN32
        if ((!value || !*value) && std::string_view(name) == "LANG" && !windowsLanguage.empty())
            return windowsLanguage.c_str();
#endif
        return value;
    }));
    // In the browser the catalogue may still be on its way; the menu may
    // switch to English at any time.
    const auto catalogue = i18n::catalogueFile(data / "locale", i18n::Language::English);
    const bool shipped = !catalogue.empty() && platform::dataFileExists(catalogue);
    if (shipped) platform::fetchDataFile(catalogue);
    // libintl reads a catalogue wherever its numbers point: a damaged one is
    // never handed to it, and the game plays in Czech.
    const auto damaged = shipped ? i18n::catalogueFileDamage(catalogue, TROVANKA_ENGLISH_MESSAGES) : std::nullopt;
    if (damaged) {
        std::cerr << "trovanka2: damaged file: " << platform::utf8(catalogue) << " (" << *damaged
                  << "); the game is in Czech\n";
        i18n::setLanguage(i18n::Language::Czech);
    } else {
        i18n::setCatalogueFolder(data / "locale");
    }
#ifdef __EMSCRIPTEN__
    platform::web::languageChosen(std::string(i18n::code(i18n::language())));
#endif
    try {
        return options->script ? runScript(*options, data) : runWindow(*options, data, damaged.has_value());
    } catch (const forms::ProgramEnded& end) {
        // Only a failure during play comes this far: a picture that cannot be drawn.
        return unusableFile(end.failure.value_or("ended"));
    } catch (const platform::MissingAsset& e) {
        return unusableFile(e.what());
    } catch (const std::exception& e) {
        std::cerr << "trovanka2: " << e.what() << "\n";
        return 1;
    }
}
