/*
 * Turns a fraction of time into a fraction of the way. Each curve is written once, as it speeds
 * up; `out` runs it backwards to slow down, and `inOut` joins both halves.
 */
#include "platform/motion/Easing.h"

#include <cmath>

namespace mirrowen {
namespace {

double quad(double t) {
    return t * t;
}

double expo(double t) {
    return std::exp2(10 * (t - 1));
}

// Dips below 0 before it rises, hence the overshoot at both ends of `inOutBack`.
double back(double t) {
    constexpr double overshoot = 1.70158 * 1.525;  // a tenth of the way
    return t * t * ((overshoot + 1) * t - overshoot);
}

using Curve = double (*)(double);

double out(Curve in, double t) {
    return 1 - in(1 - t);
}

// For `quad`, 0.25 gives 0.125 and 0.75 gives 0.875.
double inOut(Curve in, double t) {
    return t < 0.5 ? in(2 * t) / 2 : 0.5 + out(in, 2 * t - 1) / 2;
}

}  // namespace

double ease(Easing easing, double t) {
    // The ends are exact here, whereas `expo(0)` is about 0.001.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (easing) {
    case Easing::linear: break;
    case Easing::inQuad: return quad(t);
    case Easing::outQuad: return out(quad, t);
    case Easing::inOutQuad: return inOut(quad, t);
    case Easing::outExpo: return out(expo, t);
    case Easing::inOutExpo: return inOut(expo, t);
    case Easing::inOutBack: return inOut(back, t);
    }
    return t;
}

}  // namespace mirrowen
