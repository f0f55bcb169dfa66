#pragma once

#include <optional>
#include <string>

namespace marivelle {

/// Where stores last from one run to the next: one text for each name.
class Storage {
public:
    virtual ~Storage() = default;

    /// Nothing if the name was never saved. A text that is there but cannot be read comes back empty.
    virtual std::optional<std::string> load(const std::string& name) = 0;
    /// Replaces the whole text. Whatever goes wrong, either the old text or the new one is left.
    virtual bool save(const std::string& name, const std::string& text) = 0;
    /// Moves a damaged text to where no save will overwrite it.
    virtual void setAside(const std::string& name) = 0;
};

}  // namespace marivelle
