/*
 * Makes a shadow by drawing the target's picture in black into a temporary group, then capturing
 * that group through a blur and a shader that shifts and tints it. The draft can go once the
 * capture exists, and the capture stays in the parent.
 */
#include "control/shadow.h"

#include <cmath>
#include <numbers>

#include "control/FocusTarget.h"
#include "platform/display/Capture.h"
#include "platform/display/Image.h"
#include "platform/display/Shapes.h"

namespace mirrowen {
namespace {

constexpr GaussianBlur blur{.size = 10, .sigma = 128};

/// Pushes the picture half the blur's size away from the light, and colours it by its place on the screen.
Filter move(double light_angle) {
    // The silhouette is black, so 1.0 - color.rgb is 1 and the shade shows at full strength.
    // Multiplying by alpha keeps the margin clear.
    return {.vertex = R"(
                vec2 moved(vec2 position) {
                    return position - vec2(cos(parameters.x), sin(parameters.x)) * 5.00;
                })",
            .fragment = R"(
                vec4 shaded(vec2 uv) {
                    vec4 color = texture2D(picture, uv);
                    vec3 shade = vec3(sin(5.1 * parameters.x) * 0.5 + 0.5, gl_FragCoord.xy * texelSize);
                    return vec4((1.0 - color.rgb) * shade, 1.0) * color.a;
                })",
            .parameters = {light_angle}};
}

}  // namespace

Node* createShadow(Group& parent, const Node& target, const ShadowOptions& options) {
    const auto* image = dynamic_cast<const Image*>(&pictureOf(target));
    if (!image) return nullptr;

    Group& draft = parent.addGroup();
    Image& silhouette = draft.addImage(image->picture().name, {.scale = target.xScale});
    silhouette.setFillColor(Color::grey(0));
    // Room for the blur to spread.
    draft.add<Box>(Size{2 * draft.width(), 2 * draft.height()}).setFillColor({.alpha = 0});

    // Brings the angle into the range from 0 up to 360: -90 becomes -90 + 360 = 270, and 450
    // becomes 90.
    const double degrees = options.angle - 360 * std::floor(options.angle / 360);
    auto& shadow = parent.add<Capture>(draft, blur, move(degrees * std::numbers::pi / 180));
    shadow.alpha = 0.7;
    draft.remove();
    return &shadow;
}

}  // namespace mirrowen
