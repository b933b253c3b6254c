// The browser's side of the platform. The page's script (web/trovanka.js)
// streams the data files into /data and keeps the list of what the game
// ships; the game asks it here. The waits use Asyncify: the game's C++ stack
// is put aside while the browser runs, so the game keeps its own loops (the
// message box waits for its OK inside a click's handler, as on the desktop).
#include "platform/web.h"

#include "platform/paths.h"

// In web/library.js.
extern "C" {
int trovanka_listed_size(const char* path);
int trovanka_file_ready(const char* path);
void trovanka_fetch_file(const char* path);
void trovanka_wait_for_input(int timeoutMs);
int trovanka_toggle_fullscreen();
void trovanka_first_frame();
void trovanka_game_ended();
}

namespace platform {

bool dataFileExists(const std::filesystem::path& file) { return trovanka_listed_size(file.c_str()) >= 0; }

bool dataFileNonEmpty(const std::filesystem::path& file) { return trovanka_listed_size(file.c_str()) > 0; }

void fetchDataFile(const std::filesystem::path& file) {
    if (!trovanka_file_ready(file.c_str())) trovanka_fetch_file(file.c_str());
}

bool dataFileReady(const std::filesystem::path& file) { return trovanka_file_ready(file.c_str()) != 0; }

namespace web {

void waitForInput(int timeoutMs) { trovanka_wait_for_input(timeoutMs); }

bool toggleFullscreen() { return trovanka_toggle_fullscreen() != 0; }

void firstFrameShown() { trovanka_first_frame(); }

void gameEnded() { trovanka_game_ended(); }

}  // namespace web
}  // namespace platform
