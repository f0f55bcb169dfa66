/*
 * Turns SVG transform lists into a matrix, writes a matrix back as text, and splits one into the
 * position, scale and turn of a pose. Steps are multiplied in written order, so the last one acts
 * on the points first. A pose has no room for skew, so poseOf refuses matrices whose axes are not
 * at right angles.
 */
#include "artc/Transform.h"

#include <cmath>
#include <numbers>

#include "artc/ArtError.h"
#include "artc/Text.h"

namespace marivelle::artc {
namespace {

constexpr double degree = std::numbers::pi / 180;

Matrix rotation(double degrees) {
    const double sine = std::sin(degrees * degree), cosine = std::cos(degrees * degree);
    return {cosine, sine, -sine, cosine, 0, 0};
}

Matrix step(std::string_view name, const std::vector<double>& n) {
    const auto is = [&](std::string_view wanted, std::size_t count) {
        return name == wanted && n.size() == count;
    };
    if (is("translate", 1)) return translation({n[0], 0});
    if (is("translate", 2)) return translation({n[0], n[1]});
    // With one argument, front and back are the same number, so "scale(2)" scales both axes by 2.
    if (is("scale", 1) || is("scale", 2)) return {n.front(), 0, 0, n.back(), 0, 0};
    if (is("rotate", 1)) return rotation(n[0]);
    // Read from the right: the centre moves to the origin, the turn is made, and the centre moves
    // back.
    if (is("rotate", 3)) return translation({n[1], n[2]}) * rotation(n[0]) * translation({-n[1], -n[2]});
    if (is("skewX", 1)) return {1, 0, std::tan(n[0] * degree), 1, 0, 0};
    if (is("skewY", 1)) return {1, std::tan(n[0] * degree), 0, 1, 0, 0};
    if (is("matrix", 6)) return {n[0], n[1], n[2], n[3], n[4], n[5]};
    throw BadValue("bad transform " + inQuotes(name));
}

/// Drops the dust that sines and cosines leave on round numbers.
double tidy(double number) {
    // Adding 0.0 turns a negative zero into a plain one.
    return std::round(number * 1e6) / 1e6 + 0.0;
}

}  // namespace

Matrix parseTransform(std::string_view text) {
    Matrix matrix;
    for (const auto piece : split(text, ")")) {
        // Cutting at ")" leaves the comma between two steps at the front of the second, as in ",
        // scale(3", so it is dropped here.
        const auto [name, arguments] = splitPair(piece.substr(piece.starts_with(',') ? 1 : 0), '(');
        matrix = matrix * step(name, parseNumbers(arguments));
    }
    return matrix;
}

std::string formatTransform(const Matrix& matrix) {
    std::string text = "matrix(";
    for (const double number : {matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty}) {
        text += formatNumber(number) + ' ';
    }
    text.back() = ')';
    return text;
}

Pose poseOf(const Matrix& matrix, double alpha) {
    // A mirrored matrix has a negative determinant. The flip is always given to the x scale, so
    // scaleY is never negative.
    const double mirror = matrix.determinant() < 0 ? -1 : 1;
    const double scaleX = std::hypot(matrix.a, matrix.b), scaleY = std::hypot(matrix.c, matrix.d);
    // The sum is the dot product of the two axes, which is zero at a right angle. Measured against
    // both lengths, the limit allows about 0.3 degrees of error at any scale.
    if (std::abs(matrix.a * matrix.c + matrix.b * matrix.d) > 0.005 * scaleX * scaleY) {
        throw BadValue(
            "a live element may not skew: scale it before it is turned, or skew a plain group inside it");
    }
    // The flip is taken out before the angle is read. For the matrix 1 0 0 -1, the mirror gives an
    // x scale of -1 and a turn of 180; without the added 0.0, the negative zero would make it
    // -180.
    const double turn = std::atan2(mirror * matrix.b + 0.0, mirror * matrix.a) / degree;
    return {tidy(matrix.tx), tidy(matrix.ty), tidy(mirror * scaleX), tidy(scaleY), tidy(turn), alpha};
}

}  // namespace marivelle::artc
