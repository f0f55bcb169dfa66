/*
 * Runs the command line, with one subcommand that compiles a folder of art into a package and
 * another that draws symbols of one file into a picture. Both fill the same Options and take the
 * same path from Library through Compiler to Pack. They part at the end, where buildPackage saves
 * the pack and showSheet hands its package to drawSheet. Failures travel as exceptions up to main.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "artc/Compiler.h"
#include "artc/Files.h"
#include "artc/Pack.h"
#include "artc/cli/Sheet.h"

namespace marivelle::artc {
namespace {

namespace fs = std::filesystem;

// Shared by both subcommands: input is a folder for build and a single file for sheet.
struct Options {
    std::string input;
    std::string output;
    std::string depfile;
    std::string cache = MARIVELLE_DEFAULT_CACHE;
    std::vector<std::string> symbols;
    std::string background = "#eadcf0";
    SheetOptions sheet;
};

void buildPackage(const Options& options) {
    // A folder is listed in no particular order. The set sorts the paths, so that classes are
    // added in the same order on each run.
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(options.input)) {
        if (entry.path().extension() == ".svg") files.insert(entry.path());
    }
    Library library(options.input);
    Compiler compiler(library);
    for (const fs::path& file : files) {
        for (const Element& symbol : library.open(file).classes()) compiler.addClass(symbol);
    }
    Pack(compiler.draft(), PictureCache(fs::path(options.cache) / "art")).save(options.output);

    // The rule can be written only now, because the library knows what was read only after
    // compiling. It has the form that make reads, "output: file file", where a space within a path
    // needs a backslash.
    if (options.depfile.empty()) return;
    const auto escaped = [](const fs::path& path) {
        return CLI::detail::find_and_replace(path.string(), " ", "\\ ");
    };
    std::string rule = escaped(options.output) + ":";
    for (const fs::path& file : library.filesRead()) rule += " " + escaped(file);
    writeFile(options.depfile, rule + "\n");
}

void showSheet(Options options) {
    Library library(options.input);
    const SourceFile& file = library.open(options.input);
    std::vector<Element> symbols = options.symbols.empty() ? file.symbols() : std::vector<Element>{};
    for (const std::string& name : options.symbols) {
        // A name is compared with symbolName first, and only then given to file.find. The cells
        // follow the order of the command line.
        const auto named = std::ranges::find(file.symbols(), name, symbolName);
        const auto found = named != file.symbols().end() ? std::optional(*named) : file.find(name);
        if (!found) throw std::runtime_error(options.input + " has no " + name);
        symbols.push_back(*found);
    }
    Compiler compiler(library);
    std::vector<std::string> names;
    for (const Element& symbol : symbols) {
        compiler.addClass(symbol);
        names.push_back(symbolName(symbol));
    }
    // The comparison yields 0 or 1, which is just the number of characters to skip: "#eadcf0" and
    // "eadcf0" both become 0xEADCF0. Text that does not start as a hexadecimal number makes stoul
    // throw, which main reports.
    options.sheet.background =
        std::stoul(options.background.substr(options.background.starts_with('#')), nullptr, 16);
    const Pack pack(compiler.draft(), PictureCache(fs::path(options.cache) / "art"));
    drawSheet(pack.package(), names, options.sheet, options.output);
}

}  // namespace
}  // namespace marivelle::artc

int main(int argc, char** argv) try {
    marivelle::artc::Options options;
    CLI::App app("Compiles Marivelle's art. docs/art.md describes the format.");
    app.require_subcommand(1);
    // An option on the command line wins over the environment variable, and that over the built-in
    // default.
    app.add_option("--cache", options.cache, "Where rendered pictures are kept")->envname("MARIVELLE_CACHE");

    CLI::App* build = app.add_subcommand("build", "Compiles a folder into a package");
    build->add_option("FOLDER", options.input)->required()->check(CLI::ExistingDirectory);
    build->add_option("-o,--output", options.output)->required();
    build->add_option("--depfile", options.depfile, "Lists the files that were read, for the build");

    CLI::App* sheet = app.add_subcommand("sheet", "Draws symbols, every label side by side");
    sheet->add_option("FILE", options.input)->required()->check(CLI::ExistingFile);
    sheet->add_option("SYMBOL", options.symbols, "Without any, every symbol of the file");
    sheet->add_option("-o,--output", options.output)->required();
    sheet->add_option("--frames", options.sheet.frames, "Such as 1,happy,happy+8")->delimiter(',');
    // An upper limit only: drawSheet goes lower when the sheet would grow too long.
    sheet->add_option("--scale", options.sheet.scale)->check(CLI::Range(0.1, 8.0));
    sheet->add_flag("--stage", options.sheet.stage, "Crops each cell to the stage and its bleed");
    sheet->add_flag("--zones", options.sheet.zones, "Outlines the zones");
    sheet->add_option("--background", options.background, "As #rrggbb");

    // Returns from main by itself after a mistake in the arguments or a call for help. Past it
    // exactly one subcommand was given, so if it was not build it was sheet.
    CLI11_PARSE(app, argc, argv);
    *build ? buildPackage(options) : showSheet(options);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
