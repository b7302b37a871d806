#pragma once
// Colours as HTML text, for colour settings and rich-text colour tags.

#include <string>
#include <string_view>

#include "platform/engine/math/Color.h"

namespace Platform {

struct ColorUtility {
  // Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits in either case; alpha defaults to
  // opaque) or one of the named colours red, cyan, blue, darkblue, lightblue, purple, yellow,
  // lime, fuchsia, white, silver, grey, black, orange, brown, maroon, green, olive, navy, teal,
  // aqua, magenta (in any case). Returns false and leaves color unchanged for anything else.
  static bool TryParseHtmlString(std::string_view htmlString, Color& color);
  // "RRGGBB" / "RRGGBBAA", upper-case hex, no '#'; channels are clamped to 0..1 first.
  static std::string ToHtmlStringRGB(const Color& color);
  static std::string ToHtmlStringRGBA(const Color& color);
};

}  // namespace Platform
