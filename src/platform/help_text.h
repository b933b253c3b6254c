#pragma once
// The lines of `trovanka2 --help` that differ between systems: where the
// system's language, the saves and the documentation are, and what ends the
// game. Each system's words are its own (win32.cpp has Windows').

namespace platform {

struct HelpText {
    const char* language;       // the system's language, below --language
    const char* scriptManual;   // where the script language is told, after --script
    const char* saves;          // the saves folder, below --saves
    const char* exitStatus;     // what ends the game, and how
    const char* documentation;  // the closing lines
};

}  // namespace platform
