#pragma once

namespace mirrowen {

enum class Easing { linear, inQuad, outQuad, inOutQuad, outExpo, inOutExpo, inOutBack };

/// How far a motion has come (0 to 1; `inOutBack` overshoots) when this fraction of its time has gone.
double ease(Easing easing, double t);

}  // namespace mirrowen
