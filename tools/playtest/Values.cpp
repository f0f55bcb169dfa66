/*
 * Answers a script's questions about a running game as text, and compares such answers. Fixed
 * names are tried first, then the `saved.`, `look.` and `heard.` prefixes, and whatever is left is
 * split at its last dot into a node's path and a property. Since every answer is a string, the
 * comparison turns words back into numbers where both sides allow it.
 */
#include "playtest/Values.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "playtest/Script.h"

namespace marivelle::playtest {
namespace {

constexpr const char* none = "none";

// Booleans come out as "true" and "false", and doubles with the stream's default six significant
// digits.
template <class T>
std::string text(const T& value) {
    std::ostringstream out;
    out << std::boolalpha << value;
    return out.str();
}

// Being no template, this overload wins for an empty variant, so a visit of one gives "none".
std::string text(std::monostate /*nothing*/) {
    return none;
}

std::optional<double> numberIn(const std::string& word) {
    char* end = nullptr;
    const double number = std::strtod(word.c_str(), &end);
    // The whole word has to be a number: "1.5" is one, "1.5x" is not. The empty word needs its own
    // test, because strtod stops at its terminator too.
    return !word.empty() && *end == '\0' ? std::optional(number) : std::nullopt;
}

// "showsAt:x,y", whole numbers.
Point pointIn(const std::string& property) {
    std::istringstream in(property.substr(property.find(':') + 1));
    Point point;
    char comma = 0;
    // Reading the last number up to the end of the text sets eof, so "12,34" passes while
    // "12,34,5" leaves ",5" unread and fails.
    if (!(in >> point.x >> comma >> point.y) || comma != ',' || !in.eof())
        throw Failure("no point in " + property);
    return point;
}

std::string savedValue(const Run& run, const std::string& key) {
    // The chosen dog belongs to the record, but is never written.
    if (key == "SELECTED_PET") return run.shell().gameData().SELECTED_PET;
    // Reads through the storage, so the answer is what was written there and not what the game
    // holds in memory.
    const Store store(run.storage(), storeName(buildSettings().version));
    return std::visit([](const auto& value) { return text(value); }, store.read(key));
}

std::string lookValue(const Run& run, const std::string& name) {
    const LoadedScene* scene = run.shell().router().scene();
    // With no scene loaded the answer is "none"; only a loaded scene that does not know the name
    // leads to the throw.
    const auto value = scene != nullptr ? scene->lookValue(name) : none;
    if (!value) throw Failure("this scene has no look value " + name);
    return *value;
}

std::string nodeValue(const Run& run, const std::string& path, const std::string& property) {
    const Node* node = run.find(path);
    // These three come before the null check so that an absent node answers "false" to them and
    // "none" to the rest.
    if (property == "exists") return text(node != nullptr);
    if (property == "visible") return text(node != nullptr && node->shown());
    if (property == "pressable") return text(node != nullptr && run.pressPoint(*node).has_value());
    if (node == nullptr) return none;
    if (property.starts_with("showsAt:")) return text(node->strokeShowsAt(pointIn(property)));
    // On top means last among its parent's children; a node without a parent is never on top.
    if (property == "onTop")
        return text(node->parent() != nullptr && node->parent()->children().back().get() == node);

    // `scale` is the horizontal scale alone.
    const std::map<std::string, double> numbers{{"x", node->x},
                                                {"y", node->y},
                                                {"alpha", node->alpha},
                                                {"scale", node->scaleX},
                                                {"rotation", node->rotation},
                                                {"tint", node->tint.amount},
                                                {"width", node->width()},
                                                {"height", node->height()}};
    if (numbers.contains(property)) return text(numbers.at(property));
    const auto* clip = dynamic_cast<const Clip*>(node);
    if (clip != nullptr && property == "frame") return text(clip->frame());
    if (clip != nullptr && property == "label") return text(clip->label());
    const auto* field = dynamic_cast<const TextField*>(node);
    if (field != nullptr && property == "text") return text(field->text());
    throw Failure(path + " has no " + property);
}

}  // namespace

std::string valueOf(const Run& run, const std::string& name) {
    const Shell& shell = run.shell();
    const LoadedScene* scene = shell.router().scene();
    const std::vector<std::string>& pages = run.device().requests().pages;
    if (name == "GameState") return text(nameOf(shell.GameState()));
    if (name == "GameStateG") return scene != nullptr ? text(nameOf(scene->GameStateG)) : none;
    // `scene` has an answer only once a scene is loaded, whereas `requested` gives the router's
    // key even without one.
    if (name == "scene") return scene != nullptr ? text(nameOf(shell.router().key().value())) : none;
    if (name == "requested") return shell.router().key() ? text(nameOf(*shell.router().key())) : none;
    if (name == "quit") return text(shell.wantsToQuit());
    if (name == "opened") return pages.empty() ? none : pages.back();
    if (name == "volume.music") return text(shell.sound().musicVolume());
    if (name == "volume.effects") return text(shell.sound().effectsVolume());

    const std::string member = name.substr(name.find('.') + 1);
    if (name.starts_with("saved.")) return savedValue(run, member);
    if (name.starts_with("look.")) return lookValue(run, member);
    if (name.starts_with("heard.")) return text(run.heard(member));
    // In "a.b.x" the path is "a.b" and the property "x". A property can therefore hold no dot
    // itself, which the whole numbers of `showsAt:` respect.
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) throw Failure("no such value: " + name);
    return nodeValue(run, name.substr(0, dot), name.substr(dot + 1));
}

bool relates(const std::string& value, const std::string& relation, const std::string& wanted) {
    const std::optional<double> a = numberIn(value);
    const std::optional<double> b = numberIn(wanted);
    // As numbers "1" and "1.0" are equal; if either side is not a number, the texts must match
    // exactly.
    const bool equal = a && b ? std::abs(*a - *b) < 0.01 : value == wanted;
    if (relation == "=") return equal;
    if (relation == "!=") return !equal;
    // With "none" on either side, both `<` and `>` are false.
    if (relation == "<") return a && b && *a < *b;
    if (relation == ">") return a && b && *a > *b;
    if (relation == "~") return value.find(wanted) != std::string::npos;
    throw Failure("no such relation: " + relation);
}

}  // namespace marivelle::playtest
