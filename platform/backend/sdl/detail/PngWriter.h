#pragma once
// Writes RGBA pixels (rows bottom to top, as the engine keeps them) as a PNG file.

#include <filesystem>
#include <span>
#include <string>

#include "platform/engine/math/Color.h"

namespace Platform::Sdl {

// False, with the reason in `error`, when the file cannot be written.
bool WritePng(const std::filesystem::path& file, int width, int height,
              std::span<const Color32> pixels, std::string& error);

}  // namespace Platform::Sdl
