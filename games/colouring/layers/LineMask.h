#pragma once
// A gap in a drawn contour: Length of the curve, from Start, both in curve fractions 0 … 1. A
// sub-area's masks, in order, leave out the parts of its outline that are not drawn.

namespace Velmoor::App::Artgame {

struct LineMask {
  float Start = 0.0f;
  float Length = 0.0f;

  bool operator==(const LineMask&) const = default;
};

}  // namespace Velmoor::App::Artgame
