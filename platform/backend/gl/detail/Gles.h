#pragma once
// OpenGL ES 3.0 for the renderer's sources, and the names of its error codes for log lines.

#include <GLES3/gl3.h>

#include <string>

namespace Platform::Gl {

// "GL_OUT_OF_MEMORY" and so on; the number for codes without a name.
std::string GlErrorName(GLenum error);

// Drains the context's error flags; the first one's name, or "" when there was none.
std::string TakeGlError();

}  // namespace Platform::Gl
