/*
 * Gives a callback a fresh texture to draw into through a framebuffer object that exists just for
 * the constructor's run; afterwards the texture alone remains, until the destructor deletes it.
 */
#include "platform/sdl/Canvas.h"

#include <GLES2/gl2.h>

#include "platform/sdl/Texture.h"

namespace mirrowen::sdl {

Canvas::Canvas(Size pixels, const std::function<void()>& draw) : pixels_(pixels), texture_(bindNewTexture()) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(pixels.width),
                 static_cast<GLsizei>(pixels.height), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Whatever framebuffer is bound now, 0 or another, is bound again after `draw`.
    GLint screen = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screen);
    GLuint buffer = 0;
    glGenFramebuffers(1, &buffer);
    glBindFramebuffer(GL_FRAMEBUFFER, buffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    draw();
    glBindFramebuffer(GL_FRAMEBUFFER, screen);
    glDeleteFramebuffers(1, &buffer);
}

Canvas::~Canvas() {
    glDeleteTextures(1, &texture_);
}

}  // namespace mirrowen::sdl
