/*
 * Gathers textured, outlined, masked and filtered rectangles and draws them with OpenGL ES 2 in as
 * few calls as their order allows. addBehind takes them from front to back, merging neighbours of
 * equal material into one call; draw turns the lists round, uploads all vertices at once, and for
 * each call lets use set the state and uniforms. programFor builds a shader program the first time
 * that a mix of features is needed and keeps it. The GL context has to be current from the
 * constructor to the destructor.
 */
#include "platform/sdl/Batch.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <string>

#include "platform/system/SystemInfo.h"

namespace mirrowen::sdl {
namespace {

// Positions come in pixels from the top left, with y down. The last line maps them to GL's range,
// where y goes up: (0, 0) becomes (-1, 1), and the far corner of the screen (1, -1). A filter
// supplies the body of moved, which works in points, hence the division before and the
// multiplication after. The mask's place is taken from the moved position. parameters is declared
// mediump in both shaders, because a uniform that they share must have the same precision in each.
constexpr const char* vertexShader = R"(
attribute vec4 vertex;
uniform vec2 screen;
uniform mat3 toMask;
uniform vec2 pixelsPerPoint;
uniform mediump vec4 parameters;
varying vec2 uv;
varying vec2 maskUv;

#ifdef FILTERED
vec2 moved(vec2 position);
#endif

void main() {
    uv = vertex.zw;
    vec2 position = vertex.xy;
#ifdef FILTERED
    position = moved(position / pixelsPerPoint) * pixelsPerPoint;
#endif
#ifdef MASKED
    maskUv = (toMask * vec3(position, 1.0)).xy;
#endif
    gl_Position = vec4(position / screen * vec2(2.0, -2.0) + vec2(-1.0, 1.0), 0.0, 1.0);
})";

// For an outline, uv is the offset from the box's centre, and edge is the distance to the rounded
// border, negative inside. With a half width of 50, a half height of 20, a radius of 5 and no
// stroke, the point (50, 0) has an edge of 5 - 5 = 0 and so a coverage of 0.5. The small step term
// keeps normalize from getting a zero vector in the interior. pixel is the size of a screen pixel
// in the box's units, so the soft border stays one pixel wide at any scale. Outside its texture, a
// mask hides everything.
constexpr const char* fragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
precision highp sampler2D;  // software GL takes its quick path only where nothing has to be converted
#else
precision mediump float;
#endif
uniform sampler2D picture;
uniform sampler2D mask;
uniform vec4 tint;
uniform vec4 box;  // half the width, half the height, the radius, half the stroke
uniform vec2 scale;
uniform vec2 texelSize;
uniform mediump vec4 parameters;
varying vec2 uv;
varying vec2 maskUv;

#ifdef FILTERED
vec4 shaded(vec2 uv);
#endif

float coverage() {
    vec2 beyond = abs(uv) - box.xy + box.z;
    vec2 outward = max(beyond, 0.0);
    float edge = length(outward) + min(max(beyond.x, beyond.y), 0.0) - box.z;
    vec2 normal = normalize(outward + 0.001 * step(beyond.yx, beyond.xy));
    float pixel = length(normal / scale);
    // A fill is a stroke that reaches to the far side, which makes a hairline faint and not fat.
    float inner = box.w > 0.0 ? box.w : 2.0 * min(box.x, box.y);
    return clamp(0.5 - (edge - box.w) / pixel, 0.0, 1.0) - clamp(0.5 - (edge + inner) / pixel, 0.0, 1.0);
}

void main() {
    vec4 color = tint;
#if defined(FILTERED)
    color *= shaded(uv);
#elif defined(TEXTURED)
    color *= texture2D(picture, uv);
#endif
#ifdef OUTLINED
    color *= coverage();
#endif
#ifdef MASKED
    vec2 inside = step(abs(maskUv - 0.5), vec2(0.5));
    color *= texture2D(mask, maskUv).r * inside.x * inside.y;
#endif
    gl_FragColor = color;
})";

void attach(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    // A shader that fails to compile makes the link fail too, so the check in link covers both.
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // it goes with the program
}

GLuint link(const std::string& defines, const Filter* filter) {
    const GLuint program = glCreateProgram();
    // The defines come first, since the #ifdef lines below depend on them. The filter's text comes
    // last and gives the bodies of the functions declared above.
    attach(program, GL_VERTEX_SHADER, defines + vertexShader + (filter ? filter->vertex : ""));
    attach(program, GL_FRAGMENT_SHADER, defines + fragmentShader + (filter ? filter->fragment : ""));
    // This takes effect at the next link, so it has to come before it. Location 0 in each program
    // lets draw set up the vertex array once for all calls.
    glBindAttribLocation(program, 0, "vertex");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw StartError("the graphics driver does not take OpenGL ES 2 shaders");
    return program;
}

void enable(GLenum feature, bool on) {
    (on ? glEnable : glDisable)(feature);
}

void setUniform(GLint place, double x, double y) {
    glUniform2f(place, static_cast<float>(x), static_cast<float>(y));
}

void setUniform(GLint place, double x, double y, double z, double w) {
    glUniform4f(place, static_cast<float>(x), static_cast<float>(y), static_cast<float>(z),
                static_cast<float>(w));
}

void setUniform(GLint place, const Transform& map) {
    // GL reads a matrix column by column, so x becomes a * x + c * y + tx. ES 2 cannot transpose
    // it on upload, which is why the order is made here.
    std::array<float, 9> columns{};
    std::ranges::copy(std::array{map.a, map.b, 0.0, map.c, map.d, 0.0, map.tx, map.ty, 1.0}, columns.begin());
    glUniformMatrix3fv(place, 1, GL_FALSE, columns.data());
}

}  // namespace

Batch::Batch() {
    glGenBuffers(1, &buffer_);
}

Batch::~Batch() {
    glDeleteBuffers(1, &buffer_);
    for (const auto& [features, program] : programs_) glDeleteProgram(program.name);
}

void Batch::addBehind(const Material& material, const Rect& area, const Transform& toScreen,
                      const Transform& toUv) {
    // Just the last call is compared: joining an earlier one would move the rectangle in front of
    // those added since.
    if (calls_.empty() || calls_.back().material != material) calls_.push_back({material});
    for (const Point corner : {Point{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}}) {
        const Point at = toScreen.apply(area.at(corner.x, corner.y));
        const Point uv = toUv.apply(area.at(corner.x, corner.y));
        vertices_.push_back({static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(uv.x),
                             static_cast<float>(uv.y)});
        ++calls_.back().vertices;
    }
}

void Batch::draw(Size screen) {
    // Both lists turn round together, so they still match: after 6 vertices of one material and 12
    // of another, the 12 are drawn first, from 0, and then the 6, from 12. Each run of three
    // remains a whole triangle.
    std::ranges::reverse(vertices_);
    std::ranges::reverse(calls_);
    glViewport(0, 0, static_cast<GLsizei>(screen.width), static_cast<GLsizei>(screen.height));
    // Fits colours already multiplied by their alpha, as use does with the tint; the shader's
    // coverage and mask scale all four channels alike.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    // With a buffer bound, the null pointer means an offset of 0 into it. The four floats are x,
    // y, u and v.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);

    int first = 0;
    for (const Call& call : calls_) {
        use(call.material, screen);
        glDrawArrays(GL_TRIANGLES, first, call.vertices);
        first += call.vertices;
    }
    // Left on, the scissor would also clip a later glClear.
    glDisable(GL_SCISSOR_TEST);
    vertices_.clear();
    calls_.clear();
}

// One program for each mix of features: on software GL every instruction counts, at every pixel.
const Batch::Program& Batch::programFor(const Material& material) {
    // A texture with a mask gives 1 + 4 = 5. The filter's source is part of the key but its
    // parameters are not, so they can change from frame to frame without a new program.
    const unsigned features =
        (material.texture ? 1 : 0) | (material.outline ? 2 : 0) | (material.mask ? 4 : 0);
    const Filter* filter = material.filtering ? material.filtering->filter : nullptr;
    const std::pair key(features, filter ? filter->vertex + filter->fragment : "");
    if (const auto known = programs_.find(key); known != programs_.end()) return known->second;

    const auto define = [](bool on, const std::string& feature) {
        return on ? "#define " + feature + "\n" : "";
    };
    const GLuint name =
        link(define(material.texture != 0, "TEXTURED") + define(material.outline.has_value(), "OUTLINED") +
                 define(material.mask.has_value(), "MASKED") + define(filter != nullptr, "FILTERED"),
             filter);
    // A uniform that this mix does not use has the location -1, and GL ignores what is set there.
    const auto uniform = [name](const char* variable) { return glGetUniformLocation(name, variable); };
    // glUniform1i acts on the program in use. The picture's sampler keeps its default, unit 0.
    glUseProgram(name);
    glUniform1i(uniform("mask"), 1);
    return programs_[key] = {name,
                             uniform("screen"),
                             uniform("tint"),
                             uniform("box"),
                             uniform("scale"),
                             uniform("toMask"),
                             uniform("parameters"),
                             uniform("texelSize"),
                             uniform("pixelsPerPoint")};
}

void Batch::use(const Material& material, Size screen) {
    const Program& program = programFor(material);
    glUseProgram(program.name);
    // GL keeps its state between calls, so blending and scissor are switched on or off for each
    // material.
    enable(GL_BLEND, !material.isOpaque);
    setUniform(program.screen, screen.width, screen.height);

    const Color& tint = material.tint;
    setUniform(program.tint, tint.red * tint.alpha, tint.green * tint.alpha, tint.blue * tint.alpha,
               tint.alpha);
    if (material.texture) glBindTexture(GL_TEXTURE_2D, material.texture);
    if (const auto& box = material.outline) {
        // The shader takes half the stroke: a width of 4 is passed as 2, and 0 means a fill.
        setUniform(program.box, box->corner.x, box->corner.y, box->radius, box->strokeWidth / 2);
        setUniform(program.scale, box->scale.x, box->scale.y);
    }
    if (const auto& mask = material.mask) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, mask->texture);
        // Back to unit 0, where the next picture has to be bound.
        glActiveTexture(GL_TEXTURE0);
        setUniform(program.toMask, mask->toUv);
    }
    if (const auto& filtering = material.filtering) {
        const auto& [x, y, z, w] = filtering->filter->parameters;
        setUniform(program.parameters, x, y, z, w);
        setUniform(program.texelSize, filtering->texelSize.x, filtering->texelSize.y);
        setUniform(program.pixelsPerPoint, filtering->pixelsPerPoint.x, filtering->pixelsPerPoint.y);
    }
    enable(GL_SCISSOR_TEST, material.scissor.has_value());
    if (const auto& area = material.scissor) {
        // GL measures from the bottom edge: on a screen 600 high, an area from 100 to 250 starts
        // at 600 - 250 = 350 and is 150 high.
        glScissor(static_cast<GLint>(area->left), static_cast<GLint>(screen.height - area->bottom),
                  static_cast<GLsizei>(area->width()), static_cast<GLsizei>(area->height()));
    }
}

}  // namespace mirrowen::sdl
