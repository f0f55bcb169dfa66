/*
 * Turns the text of a play script into a tree of lines, each cut into words and tagged with where
 * it stood. Both public readers end in one recursive function, whose inner calls for blocks share
 * the stream and the line counter with the outer one, so origins stay right after a nested body.
 * An included script is read on its own and spliced in where it was named.
 */
#include "playtest/Script.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace marivelle::playtest {
namespace {

std::vector<std::string> wordsOf(const std::string& text) {
    // Without a '#', `find` gives npos and the whole line is kept.
    std::istringstream in(text.substr(0, text.find('#')));
    return {std::istream_iterator<std::string>(in), {}};
}

// `opener` is the line whose `end` closes this block; null for the whole file.
Script readBlock(std::istream& in, const std::filesystem::path& file, int& number, const Line* opener) {
    Script block;
    for (std::string text; std::getline(in, text);) {
        Line line{file.string() + ":" + std::to_string(++number), wordsOf(text)};
        if (line.words.empty()) continue;
        const std::string& command = line.words.front();
        if (command == "end" && opener != nullptr) return block;
        if (command == "include") {
            // A block has to close in the script that opens it, since the inner read starts with
            // no opener.
            const Script included = readScript(file.parent_path() / line.rest(1));
            block.insert(block.end(), included.begin(), included.end());
            continue;
        }
        if (command == "repeat" || command == "define") line.body = readBlock(in, file, number, &line);
        block.push_back(std::move(line));
    }
    if (opener != nullptr) throw Failure(opener->origin + ": this has no end");
    return block;
}

}  // namespace

std::string Line::rest(std::size_t first) const {
    std::string text;
    for (std::size_t i = first; i < words.size(); ++i) text += (i > first ? " " : "") + words[i];
    return text;
}

Script readScript(std::istream& in, const std::filesystem::path& file) {
    int number = 0;
    return readBlock(in, file, number, nullptr);
}

Script readScript(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw Failure("cannot read " + file.string());
    return readScript(in, file);
}

}  // namespace marivelle::playtest
