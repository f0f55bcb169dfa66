/*
 * Keeps paper falling by adding one piece per frame until the clip holds 250 children. Each piece
 * gets a random place, size, turn and wait, falls once and removes itself, and that makes room for
 * the next.
 */
#include "levels/common/Confetti.h"

#include <cmath>

namespace marivelle {
namespace {

constexpr Rect fallArea{-50, -200, 550, 900};
constexpr std::size_t maxPieces = 250;  // Those still waiting at the top count too.
constexpr double pieceSize = 8;
// That is 900 / 50 = 18 seconds, so a piece may wait up to 18 seconds and then fall for as long;
// the fastest takes 0.018.
constexpr double slowestFall = fallArea.height / 50;  // Seconds; also the longest wait.
constexpr double fastestFall = slowestFall / 1000;

}  // namespace

Confetti::Confetti(Clip& parent, std::string pieceSymbol, Random& random)
    : View(parent), pieceSymbol_(std::move(pieceSymbol)), random_(random) {
    clip().moveTo({fallArea.x, fallArea.y});
    clip().input = Input::off;
    addPiece();
    scope.everyFrame([this] {
        if (clip().children().size() < maxPieces) addPiece();
    });
}

void Confetti::addPiece() {
    Clip& piece = clip().add(pieceSymbol_, {std::floor(random_.real(0, fallArea.width)), -pieceSize});
    piece.gotoAndStop(random_.whole(1, 4));
    // Gives -1 or 1, shared by the turn and the drift: with 1, a piece may start at 300 degrees,
    // drift right and end at -300.
    const int direction = random_.whole(0, 1) * 2 - 1;
    piece.rotation = std::floor(random_.real(0, 720) * direction);
    piece.setScale(random_.real(0, 1));
    const To landing{.x = piece.x + std::round(random_.real(0, 30)) * direction,
                     .y = fallArea.height + pieceSize,
                     .rotation = -piece.rotation};
    const Tween fall = scope.tween(piece, random_.real(fastestFall, slowestFall), landing, Ease::linear);
    fall.delay(random_.real(0, slowestFall)).then([&piece] { piece.remove(); });
}

}  // namespace marivelle
