#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "artc/Element.h"
#include "artc/Variables.h"

namespace marivelle::artc {

/// The cascade at one element: its variables, what it inherits, and its other attributes. Values keep their
/// var() until a shape asks for them, so a class on a group shades each shape from that shape's own colour.
class Style final {
public:
    struct Property {
        std::string value;
        Element origin;  ///< Where it was written, which is where its ids are looked for.

        auto operator<=>(const Property&) const = default;
    };
    using Properties = std::map<std::string, Property, std::less<>>;

    /// What a symbol of that file starts from.
    explicit Style(const SourceFile& file);

    /// The style of an element whose parent, or whose <use>, has this one.
    Style within(const Element& element) const;
    /// The variables alone, which are all that reaches into a gradient or a pattern.
    Style variablesOnly() const;

    const Variables& variables() const { return *variables_; }
    const Properties& inherited() const { return *inherited_; }
    /// What holds for this element and not for its children.
    const Properties& own() const { return own_; }

    std::string resolve(const Property& property) const;
    std::optional<std::string> get(std::string_view name) const;
    double number(std::string_view name, double otherwise) const;

private:
    void enterFile(const SourceFile& file);
    void define(const Declarations& declarations);
    void set(const Declarations& declarations, const Element& element);

    const SourceFile* file_;
    std::shared_ptr<const Variables> variables_ = std::make_shared<Variables>();
    std::shared_ptr<const Properties> inherited_ = std::make_shared<Properties>();
    Properties own_;
};

}  // namespace marivelle::artc
