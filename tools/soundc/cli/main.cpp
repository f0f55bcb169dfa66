/*
 * Command-line entry that makes an Ogg file for each recipe in a file. Recipes are handled in
 * order, and the first failure ends the run, leaving the files already written.
 */
#include <cstdio>
#include <fstream>

#include "sound/Recordings.h"
#include "soundc/OggWriter.h"
#include "soundc/Studio.h"

namespace marivelle::soundc {
namespace {

// Music is searched before sounds, so it wins if both have the name.
double factorOf(const std::string& name) {
    for (const auto& music : musicRecordings) {
        if (music.name == name) return music.factor;
    }
    for (const auto& sound : soundRecordings) {
        if (sound.name == name) return sound.factor;
    }
    throw std::runtime_error("the game has no recording of this name");
}

void compile(const std::filesystem::path& file, const Materials& materials,
             const std::filesystem::path& folder) {
    std::ifstream input(file);
    if (!input) throw std::runtime_error("cannot be read");
    for (const Recipe& recipe : readRecipes(input)) {
        const std::string& name = recipe.heading.word();
        try {
            // A new Studio for each recipe restarts the random engine, so a recording does not
            // depend on those before it.
            OggWriter::write(folder / (name + ".ogg"), Studio(recipe, materials).record(factorOf(name)));
        } catch (const std::exception& error) {
            // Errors gain context on the way out: the recipe's name here, then the recipe file's
            // path in main.
            throw std::runtime_error(name + ": " + error.what());
        }
    }
}

}  // namespace
}  // namespace marivelle::soundc

int main(int argc, char** argv) {
    // Four arguments plus the program's own name.
    if (argc != 5) {
        std::fputs("usage: soundc RECIPE_FILE INSTRUMENT_BANK MIDI_FOLDER OUTPUT_FOLDER\n", stderr);
        return 2;
    }
    try {
        marivelle::soundc::compile(argv[1], {argv[2], argv[3]}, argv[4]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.what());
        return 1;
    }
}
