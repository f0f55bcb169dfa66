/*
 * Works out which properties and variables hold at an element. A Style starts from the variables
 * at a file's root, and within derives a child's style from its parent's. Variables and inherited
 * properties sit behind shared pointers and are copied only when an element changes them, so
 * deriving is cheap and leaves the parent as it was. References to variables are replaced only
 * when a value is asked for.
 */
#include "artc/Style.h"

#include "artc/SourceFile.h"
#include "artc/Text.h"

namespace marivelle::artc {
namespace {

// The family is what stands before the first hyphen, so "stroke-width" counts as "stroke". Names
// such as "letter-spacing" share no family and are matched whole.
bool isInherited(std::string_view name) {
    const auto family = name.substr(0, name.find('-'));
    return isOneOf(family, {"fill", "stroke", "font", "marker"}) ||
           isOneOf(name, {"color", "clip-rule", "paint-order", "text-anchor", "letter-spacing",
                          "word-spacing", "visibility", "shape-rendering"});
}

/// Weakest first: its classes, its attributes, its style.
Declarations declarationsOf(const Element& element) {
    Declarations declarations = element.file().styleSheet().select(element.get("class"));
    for (const auto attribute : element.node().attributes()) {
        // The class was already expanded by select, and the style is taken apart below.
        if (!isOneOf(attribute.name(), {"class", "style", "id"}))
            declarations.push_back({attribute.name(), attribute.value()});
    }
    for (auto& declaration : parseDeclarations(element.get("style")))
        declarations.push_back(std::move(declaration));
    return declarations;
}

Declarations rootVariables(const SourceFile& file) {
    Declarations declarations = file.styleSheet().root();
    for (auto& declaration : declarationsOf(file.root())) declarations.push_back(std::move(declaration));
    return declarations;
}

}  // namespace

Style::Style(const SourceFile& file) : file_(&file) {
    file.root().blame([&] { define(rootVariables(file)); });
}

Style Style::within(const Element& element) const {
    Style style = *this;
    style.own_.clear();
    element.blame([&] {
        // This comes before the element's own declarations, so that they can still override the
        // other file's defaults.
        if (&element.file() != file_) style.enterFile(element.file());
        const Declarations declarations = declarationsOf(element);
        style.define(declarations);
        style.set(declarations, element);
    });
    return style;
}

Style Style::variablesOnly() const {
    Style style = *this;
    style.inherited_ = std::make_shared<Properties>();
    return style;
}

// The variables at the root of another file are defaults: whoever uses its drawings has the last word.
void Style::enterFile(const SourceFile& file) {
    file_ = &file;
    Declarations defaults = rootVariables(file);
    // If the using side already knows "--c", this file's "--c" is dropped; a variable it does not
    // know comes in.
    std::erase_if(defaults,
                  [this](const Declaration& variable) { return variables_->knows(variable.property); });
    define(defaults);
}

void Style::define(const Declarations& declarations) {
    if (std::ranges::none_of(declarations, isVariable)) return;
    // Other styles may point at the old set, so a changed copy takes its place.
    auto variables = std::make_shared<Variables>(*variables_);
    variables->define(declarations);
    variables_ = std::move(variables);
}

void Style::set(const Declarations& declarations, const Element& element) {
    std::shared_ptr<Properties> changed;
    for (const Declaration& declaration : declarations) {
        if (isVariable(declaration) || declaration.value == "inherit") continue;
        const bool inherits = isInherited(declaration.property);
        // The inherited map is copied at the first inherited property and then reused for the rest
        // of the element. An element that sets none goes on sharing its parent's map.
        if (inherits && !changed) inherited_ = changed = std::make_shared<Properties>(*inherited_);
        (inherits ? *changed : own_)
            .insert_or_assign(declaration.property, Property{declaration.value, element});
    }
}

std::string Style::resolve(const Property& property) const {
    // The variables are those of this style, not those that held where the property was written; a
    // failure is put down to the origin.
    return property.origin.blame([&] { return variables_->substitute(property.value); });
}

std::optional<std::string> Style::get(std::string_view name) const {
    const Properties& properties = isInherited(name) ? *inherited_ : own_;
    const auto found = properties.find(name);
    return found == properties.end() ? std::nullopt : std::optional(resolve(found->second));
}

double Style::number(std::string_view name, double otherwise) const {
    const auto text = get(name);
    if (!text) return otherwise;
    // "2px" and "2" both give 2. Any other unit, as in "50%", throws BadValue.
    return parseNumber(text->ends_with("px") ? text->substr(0, text->size() - 2) : *text);
}

}  // namespace marivelle::artc
