#pragma once
// OpenGL ES 3.0 for the renderer's sources, the names of its error codes for log lines, and the
// drivers kept loaded.

#include <GLES3/gl3.h>

#include <string>

namespace Platform::Gl {

// "GL_OUT_OF_MEMORY" and so on; the number for codes without a name.
std::string GlErrorName(GLenum error);

// Drains the context's error flags; the first one's name, or "" when there was none.
std::string TakeGlError();

// Keeps the drivers loaded now loaded for the process. Mesa unloads its driver when a display is
// terminated (ours, or SDL's for its window) while the driver still holds memory it allocated
// once, for the process; a driver that stays keeps that memory reachable and loads only once.
void KeepDriversLoaded();

}  // namespace Platform::Gl
