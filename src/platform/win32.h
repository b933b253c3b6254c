#pragma once
// What only Windows has: its known folders, the program's own file, the
// user's language, and the console of whoever started this GUI program.
#include <filesystem>
#include <string>

#include "platform/help_text.h"

struct SDL_Window;

namespace platform::win32 {

// The full path of the running executable; empty if Windows will not say.
std::filesystem::path executableFile();

enum class KnownFolder { RoamingAppData, Pictures };
// The user's folder as Explorer shows it (redirected or renamed ones too);
// empty when the user has none.
std::filesystem::path knownFolder(KnownFolder which);

// The user's Windows display language as a locale name ("en_US", "cs_CZ"),
// as LANG would give it elsewhere; empty if Windows will not say.
std::string userLanguage();

// The game is a GUI program, so Windows gives it no console. When it was
// started from one, its standard streams are connected to that console, so
// --help, --version and the script mode print where the player typed them.
// Streams already redirected to a file or a pipe are left as they are. A
// console it writes to shows UTF-8 while the game runs ("350 000 Kč").
void attachParentConsole();

// Gives the window the program's own icon at the sizes Windows asks for (the
// title bar's and the taskbar's), each one drawn at its size in the executable,
// instead of SDL's one picture, which Windows scales to 32 pixels.
void useProgramIcon(SDL_Window* window);

// --help's words for Windows: its folders and its display language.
extern const HelpText kHelp;

}  // namespace platform::win32
