#pragma once
// The named rich-text colours of log lines and rich-text tags. Written into a tag by member name
// ("<color=red>"), which the engine's rich text reads as a colour name.

#include <cstdint>
#include <string>

namespace Quarn {

enum class Colors : std::int32_t {
  aqua,
  black,
  blue,
  brown,
  cyan,
  darkblue,
  fuchsia,
  green,
  grey,
  lightblue,
  lime,
  magenta,
  maroon,
  navy,
  olive,
  purple,
  red,
  silver,
  teal,
  white,
  yellow,
};

// The member name ("red"); a value outside the enumeration gives its number.
std::string ColorsName(Colors color);

}  // namespace Quarn
