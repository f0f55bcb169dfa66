#pragma once

#include <string>

#include "base/Random.h"
#include "stage/View.h"

namespace marivelle {

/// Paper that keeps falling over the whole stage. It takes no input.
class Confetti final : public View {
public:
    /// The pieces are clips of that class, on any of their first four frames.
    Confetti(Clip& parent, std::string pieceSymbol, Random& random);

private:
    void addPiece();

    std::string pieceSymbol_;
    Random& random_;
};

}  // namespace marivelle
