#include "platform/win32.h"

#include <SDL_syswm.h>
#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace platform::win32 {

std::filesystem::path executableFile() {
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        DWORD n = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n == 0) return {};
        if (n < buffer.size()) {
            buffer.resize(n);
            return buffer;
        }
        buffer.resize(buffer.size() * 2);  // a long path: try again with room for it
    }
}

std::filesystem::path knownFolder(KnownFolder which) {
    const KNOWNFOLDERID& id = which == KnownFolder::Pictures ? FOLDERID_Pictures : FOLDERID_RoamingAppData;
    PWSTR path = nullptr;
    std::filesystem::path result;
    if (SUCCEEDED(SHGetKnownFolderPath(id, KF_FLAG_CREATE, nullptr, &path))) result = path;
    CoTaskMemFree(path);
    return result;
}

std::string userLanguage() {
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    if (LCIDToLocaleName(MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT), name, LOCALE_NAME_MAX_LENGTH, 0) == 0)
        return {};
    // "en-US": ASCII letters and a dash, written the POSIX way.
    std::string locale;
    for (const wchar_t* c = name; *c; ++c) locale += *c == L'-' ? '_' : static_cast<char>(*c);
    return locale;
}

namespace {
// A standard handle that already leads somewhere (a file, a pipe, a console
// the program was given) must not be replaced.
bool connected(DWORD which) {
    HANDLE h = GetStdHandle(which);
    return h && h != INVALID_HANDLE_VALUE && GetFileType(h) != FILE_TYPE_UNKNOWN;
}

UINT originalOutputCodePage = 0;
void restoreCodePage() { SetConsoleOutputCP(originalOutputCodePage); }
}  // namespace

void attachParentConsole() {
    bool in = connected(STD_INPUT_HANDLE), out = connected(STD_OUTPUT_HANDLE), err = connected(STD_ERROR_HANDLE);
    if (!(in && out && err) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        if (!in) std::freopen("CONIN$", "r", stdin);
        if (!out) std::freopen("CONOUT$", "w", stdout);
        if (!err) std::freopen("CONOUT$", "w", stderr);
    }
    // The game's texts are UTF-8; the console (attached now, or given with the
    // standard handles) shows them as such while it runs, not in its code page
    // of the 1990s ("KÄ" for "Kč"). No console at all answers 0.
    UINT codePage = GetConsoleOutputCP();
    if (codePage == 0 || codePage == CP_UTF8) return;
    originalOutputCodePage = codePage;
    if (SetConsoleOutputCP(CP_UTF8)) std::atexit(restoreCodePage);
}

void useProgramIcon(SDL_Window* window) {
    SDL_SysWMinfo wm;
    SDL_VERSION(&wm.version);
    if (!SDL_GetWindowWMInfo(window, &wm)) return;
    // Icon 1 of the executable (dist/windows/trovanka2.rc.in), 16 to 256 pixels.
    HINSTANCE self = GetModuleHandleW(nullptr);
    for (auto [which, metric] : {std::pair{ICON_BIG, SM_CXICON}, std::pair{ICON_SMALL, SM_CXSMICON}}) {
        int size = GetSystemMetrics(metric);
        if (auto icon = static_cast<HICON>(LoadImageW(self, MAKEINTRESOURCEW(1), IMAGE_ICON, size, size, 0)))
            SendMessageW(wm.info.win.window, WM_SETICON, which, reinterpret_cast<LPARAM>(icon));
    }
}

const HelpText kHelp{
    .language = "                        system's (LANGUAGE, LC_ALL, LC_MESSAGES or LANG when\n"
                "                        one is set, else the Windows display language):\n"
                "                        English for en*, Czech otherwise\n",
    .scriptManual = "",
    .saves = "                        %APPDATA%\\Trovanka2\\saves\n",
    .exitStatus = "Exit status: 0 when the game ends, 1 on a missing or damaged data file, no\n"
                  "display, or a script command that cannot be carried out, 2 on wrong options.\n",
    .documentation = "The settings are kept in %APPDATA%\\Trovanka2\\settings.ini; F12 in the window\n"
                     "puts a screenshot into your Pictures folder.\n"};

}  // namespace platform::win32
