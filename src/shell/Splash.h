#pragma once

#include "stage/Scope.h"

namespace marivelle {

/// Sees the maker's logo animation through. It cannot be skipped, and the backdrop that it brings in stays
/// under everything for the rest of the run.
class Splash final {
public:
    Splash(Clip& shell, Action finished);

private:
    void callPurple(Clip& intro);

    Scope scope_;
};

}  // namespace marivelle
