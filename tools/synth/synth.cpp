// synth OUT_DIR
//
// Writes the game's six sound effects and three background loops into OUT_DIR as 16-bit
// mono WAV files. Every sound is built from the small instruments of instruments.hpp; the
// noise is seeded, so every build writes the very same bytes.

#include "sounds.hpp"

#include <array>
#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: synth OUT_DIR\n";
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    struct Sound {
        const char* file;
        synth::Buffer (*make)();
        bool loop;
    };
    const std::array<Sound, 9> sounds{{
        {"buy.wav", synth::buy, false},
        {"stab.wav", synth::stab, false},
        {"door.wav", synth::door, false},
        {"compstart.wav", synth::compstart, false},
        {"uvod.wav", synth::uvod, false},
        {"introhit.wav", synth::introhit, false},
        {"ambience-pub.wav", synth::pub, true},
        {"ambience-forest.wav", synth::forest, true},
        {"ambience-factory.wav", synth::factory, true},
    }};
    try {
        std::filesystem::create_directories(dir);
        for (const Sound& s : sounds) {
            const double loudness = s.loop ? synth::ambience_loudness_db : synth::effect_loudness_db;
            synth::write_wav((dir / s.file).string(), synth::finish(s.make(), loudness, s.loop));
        }
    } catch (const std::exception& e) {
        std::cerr << "synth: " << e.what() << "\n";
        return 1;
    }
    std::cout << "synth: wrote " << sounds.size() << " sounds\n";
    return 0;
}
