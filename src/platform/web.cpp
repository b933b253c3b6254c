// The browser's side of the platform. The page's script (web/trovanka.js)
// streams the data files into /data and keeps the list of what the game
// ships; the game asks it here. The waits use Asyncify: the game's C++ stack
// is put aside while the browser runs, so the game keeps its own loops (the
// message box waits for its OK inside a click's handler, as on the desktop).
#include "platform/web.h"

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "platform/paths.h"

// In web/library.js.
extern "C" {
int trovanka_listed_size(const char* path);
int trovanka_file_ready(const char* path);
char* trovanka_listed_in(const char* folder);
void trovanka_fetch_file(const char* path);
void trovanka_wait_for_input(int timeoutMs);
void trovanka_canvas_pixels(int* w, int* h);
int trovanka_toggle_fullscreen();
void trovanka_first_frame();
void trovanka_language(const char* code);
void trovanka_game_ended();
}

namespace platform {

bool dataFileExists(const std::filesystem::path& file) { return trovanka_listed_size(file.c_str()) >= 0; }

bool dataFileNonEmpty(const std::filesystem::path& file) { return trovanka_listed_size(file.c_str()) > 0; }

std::vector<std::filesystem::path> dataFilesIn(const std::filesystem::path& folder) {
    // One path a line, in memory the page allocated for us.
    std::unique_ptr<char, decltype(&std::free)> listed(trovanka_listed_in(folder.c_str()), &std::free);
    std::vector<std::filesystem::path> files;
    std::istringstream lines(listed ? listed.get() : "");
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) files.emplace_back(line);
    return files;
}

void fetchDataFile(const std::filesystem::path& file) {
    if (!trovanka_file_ready(file.c_str())) trovanka_fetch_file(file.c_str());
}

bool dataFileReady(const std::filesystem::path& file) { return trovanka_file_ready(file.c_str()) != 0; }

namespace web {

void waitForInput(int timeoutMs) { trovanka_wait_for_input(timeoutMs); }

CanvasPixels canvasPixels() {
    CanvasPixels p;
    trovanka_canvas_pixels(&p.w, &p.h);
    return p;
}

bool toggleFullscreen() { return trovanka_toggle_fullscreen() != 0; }

void languageChosen(const std::string& code) { trovanka_language(code.c_str()); }

void firstFrameShown() { trovanka_first_frame(); }

void gameEnded() { trovanka_game_ended(); }

}  // namespace web
}  // namespace platform
