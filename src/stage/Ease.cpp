/*
 * Turns a fraction of elapsed time into a fraction of the way, through a table of named curves.
 * Its rows stand in the order of Ease, so eased uses the enumerator as an index and easeNamed
 * turns a row's index back into an enumerator. A new curve therefore needs the same place in both.
 */
#include "stage/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace marivelle {
namespace {

constexpr double overshoot = 1.70158;

// Dips below 0 before it rises: with an amount of 1.70158 it is about -0.1 at t = 0.42.
double backIn(double t, double amount) {
    return t * t * ((amount + 1) * t - amount);
}

double backInOut(double t) {
    constexpr double amount = overshoot * 1.525;
    return t < 0.5 ? backIn(2 * t, amount) / 2 : 1 - backIn(2 - 2 * t, amount) / 2;
}

// One fall and three bounces, each a quarter as high as the one before.
double bounceOut(double t) {
    const double u = t * 2.75;
    // Lowest, at 1 - drop, where u is top. With top 1.5 and drop 1/4 it is 1 at u = 1 and u = 2,
    // so the pieces join.
    const auto arc = [u](double top, double drop) { return (u - top) * (u - top) + 1 - drop; };
    if (u < 1) return arc(0, 1);
    if (u < 2) return arc(1.5, 1.0 / 4);
    return u < 2.5 ? arc(2.25, 1.0 / 16) : arc(2.625, 1.0 / 64);
}

struct Curve {
    std::string_view name;
    double (*at)(double);
};

// In the order of Ease.
constexpr std::array<Curve, static_cast<std::size_t>(Ease::bounceOut) + 1> curves{{
    {"linear", [](double t) { return t; }},
    {"hold", [](double) { return 0.0; }},
    {"sineInOut", [](double t) { return (1 - std::cos(t * std::numbers::pi)) / 2; }},
    {"quadIn", [](double t) { return t * t; }},
    {"quadOut", [](double t) { return t * (2 - t); }},
    {"cubicOut", [](double t) { return 1 - std::pow(1 - t, 3); }},
    {"quintOut", [](double t) { return 1 - std::pow(1 - t, 5); }},
    {"expoOut", [](double t) { return 1 - std::exp2(-10 * t); }},
    {"circIn", [](double t) { return 1 - std::sqrt(1 - t * t); }},
    {"circOut", [](double t) { return std::sqrt(t * (2 - t)); }},
    {"backIn", [](double t) { return backIn(t, overshoot); }},
    {"backOut", [](double t) { return 1 - backIn(1 - t, overshoot); }},
    {"backInOut", backInOut},
    {"bounceOut", bounceOut},
}};

}  // namespace

double eased(Ease ease, double time) {
    if (time <= 0) return 0;
    // Gives hold its jump, and ends expoOut on 1, where its formula gives 1 - 2^-10.
    if (time >= 1) return 1;
    return curves.at(static_cast<std::size_t>(ease)).at(time);
}

std::optional<Ease> easeNamed(std::string_view name) {
    for (std::size_t i = 0; i < curves.size(); ++i) {
        if (curves[i].name == name) return static_cast<Ease>(i);
    }
    return std::nullopt;
}

}  // namespace marivelle
