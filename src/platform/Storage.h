#pragma once

#include <string>

namespace marivelle {

/// What a storage finds under a name.
struct Saved {
    enum class State {
        missing,     ///< Never saved.
        readable,    ///< The text is what was saved, or what someone put there.
        damaged,     ///< Nothing that a save makes: a device, a pipe, a folder or something far too large.
        unreadable,  ///< There, but it cannot be read now (no permission, a disk error).
    };

    State state = State::missing;
    std::string text;  ///< Only if readable.
};

/// Where stores last from one run to the next: one text for each name.
class Storage {
public:
    virtual ~Storage() = default;

    virtual Saved load(const std::string& name) = 0;
    /// Replaces the whole text. Whatever goes wrong, either the old text or the new one is left.
    virtual bool save(const std::string& name, const std::string& text) = 0;
    /// Moves a damaged text to where no save will overwrite it.
    virtual void setAside(const std::string& name) = 0;
};

}  // namespace marivelle
