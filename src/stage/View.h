#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "stage/Scope.h"

namespace marivelle {

/// The code behind one clip that comes and goes: a scene, a screen, a popup, a panel. The clip is in the tree
/// from the view's construction until it is dropped. Hold a view in an `Owned`.
class View {
public:
    View(const View&) = delete;
    View& operator=(const View&) = delete;
    virtual ~View() { clip().remove(); }

    Clip& clip() const { return scope.clip(); }
    Stage& stage() const { return scope.stage(); }

    /// Takes the clip off the stage at once, which silences every scope inside it, but keeps the object valid
    /// until the current event is over. A view may therefore be dropped from inside its own handlers.
    struct Drop {
        void operator()(View* view) const;
    };

protected:
    /// Makes a clip of that class in front of the parent's children.
    View(Clip& parent, std::string_view className) : scope(parent.add(className)) {}
    /// Makes an empty clip there.
    explicit View(Clip& parent) : scope(parent.addEmpty()) {}

    Clip& at(std::string_view path) const { return clip().at(path); }

    Scope scope;
};

template <class T>
using Owned = std::unique_ptr<T, View::Drop>;

template <class T, class... Args>
Owned<T> makeView(Args&&... args) {
    return Owned<T>(new T(std::forward<Args>(args)...));
}

}  // namespace marivelle
