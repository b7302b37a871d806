// Text forms of the math value types. Kept in one file apart from the maths so that code using
// the types links without the number formatter unless it prints them.

#include <string>
#include <string_view>

#include "base/CultureInfo.h"
#include "base/Format.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Plane.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Ray.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/RectOffset.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector2Int.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector3Int.h"
#include "platform/engine/math/Vector4.h"

namespace Platform {

namespace {

// The overloads that take no culture pass this one on, so their text does not vary with regional
// settings. RectOffset::ToString is the exception: it names no culture.
const Base::CultureInfo& Invariant() { return Base::CultureInfo::InvariantCulture(); }

// An empty format means none was given: ToString() passes {}, so a caller's own "" has the same
// effect. The result is a view and owns nothing; the fallbacks used here are string literals,
// which outlive it.
std::string_view Or(std::string_view format, std::string_view fallback) {
  return format.empty() ? fallback : format;
}

// Each value formatted, joined by ", ", in parentheses.
template <class T, class... Rest>
std::string Tuple(std::string_view format, const Base::CultureInfo& culture, const T& first,
                  const Rest&... rest) {
  // The first value stands apart from the pack so that no separator precedes it. The fold then
  // appends the rest from left to right: values printing as A, B and C give "(A, B, C)".
  std::string text = "(" + Base::ToString(first, format, culture);
  ((text += ", " + Base::ToString(rest, format, culture)), ...);
  return text + ")";
}

}  // namespace

// ---- Vector2, Vector3, Vector4 --------------------------------------------------------------
std::string Vector2::ToString() const { return ToString({}, Invariant()); }
std::string Vector2::ToString(std::string_view format) const {
  return ToString(format, Invariant());
}
// ToString() and ToString(format) both call this overload, so the default format is chosen in one
// place. The other types here that accept a format are built the same way.
std::string Vector2::ToString(std::string_view format, const Base::CultureInfo& culture) const {
  // The ", " between values is fixed text, so a culture that writes a decimal comma puts further
  // commas inside the numbers.
  return Tuple(Or(format, "F2"), culture, x, y);
}

std::string Vector3::ToString() const { return ToString({}, Invariant()); }
std::string Vector3::ToString(std::string_view format) const {
  return ToString(format, Invariant());
}
std::string Vector3::ToString(std::string_view format, const Base::CultureInfo& culture) const {
  return Tuple(Or(format, "F2"), culture, x, y, z);
}

std::string Vector4::ToString() const { return ToString({}, Invariant()); }
std::string Vector4::ToString(std::string_view format) const {
  return ToString(format, Invariant());
}
std::string Vector4::ToString(std::string_view format, const Base::CultureInfo& culture) const {
  return Tuple(Or(format, "F2"), culture, x, y, z, w);
}

// ---- Vector2Int, Vector3Int -----------------------------------------------------------------
std::string Vector2Int::ToString() const { return ToString({}, Invariant()); }
std::string Vector2Int::ToString(std::string_view format) const {
  return ToString(format, Invariant());
}
std::string Vector2Int::ToString(std::string_view format, const Base::CultureInfo& culture) const {
  // The format goes on as it came, without Or, because the components are whole numbers and "F2"
  // is meant for fractions. An empty format is left for Base::ToString to interpret.
  return Tuple(format, culture, x, y);
}

std::string Vector3Int::ToString() const { return ToString({}, Invariant()); }
std::string Vector3Int::ToString(std::string_view format) const {
  return ToString(format, Invariant());
}
std::string Vector3Int::ToString(std::string_view format, const Base::CultureInfo& culture) const {
  return Tuple(format, culture, x, y, z);
}

// ---- Quaternion, Matrix4x4 ------------------------------------------------------------------
std::string Quaternion::ToString() const { return ToString({}, Invariant()); }
std::string Quaternion::ToString(std::string_view format) const {
  return ToString(format, Invariant());
}
std::string Quaternion::ToString(std::string_view format, const Base::CultureInfo& culture) const {
  // Components of a unit quaternion lie between -1 and 1, where small differences already matter
  // to the rotation, so the fallback is finer than the "F2" of the vectors.
  return Tuple(Or(format, "F5"), culture, x, y, z, w);
}

std::string Matrix4x4::ToString() const { return ToString({}, Invariant()); }
std::string Matrix4x4::ToString(std::string_view format) const {
  return ToString(format, Invariant());
}
std::string Matrix4x4::ToString(std::string_view format, const Base::CultureInfo& culture) const {
  // Settled once before the loops so that all sixteen elements share one format.
  format = Or(format, "F5");
  std::string text;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      // The tab goes before each column but the first, so lines carry no trailing tab.
      if (column > 0) text += '\t';
      // Uses (row, column), since the flat index runs down the columns and would print the
      // transpose.
      text += Base::ToString((*this)(row, column), format, culture);
    }
    // The last row gets a newline too, so the text ends with one.
    text += '\n';
  }
  return text;
}

// ---- Color, Color32 -------------------------------------------------------------------------
std::string Color::ToString() const { return ToString({}, Invariant()); }
std::string Color::ToString(std::string_view format) const { return ToString(format, Invariant()); }
std::string Color::ToString(std::string_view format, const Base::CultureInfo& culture) const {
  return "RGBA" + Tuple(Or(format, "F3"), culture, r, g, b, a);
}

std::string Color32::ToString() const { return ToString({}, Invariant()); }
std::string Color32::ToString(std::string_view format) const {
  return ToString(format, Invariant());
}
std::string Color32::ToString(std::string_view format, const Base::CultureInfo& culture) const {
  // Each channel is widened so that it is formatted as a plain int. The braces accept only
  // conversions that cannot lose a value, so changing the channels to float would stop this from
  // compiling.
  return "RGBA" + Tuple(format, culture, int{r}, int{g}, int{b}, int{a});
}

// ---- Rect, RectInt, RectOffset --------------------------------------------------------------
std::string Rect::ToString() const { return ToString({}, Invariant()); }
std::string Rect::ToString(std::string_view format) const { return ToString(format, Invariant()); }
std::string Rect::ToString(std::string_view format, const Base::CultureInfo& culture) const {
  // Each value carries a label, so Tuple does not fit; the fallback is applied here once for all
  // four numbers.
  format = Or(format, "F2");
  return "(x:" + Base::ToString(x_, format, culture) +
         ", y:" + Base::ToString(y_, format, culture) +
         ", width:" + Base::ToString(width_, format, culture) +
         ", height:" + Base::ToString(height_, format, culture) + ")";
}

std::string RectInt::ToString() const { return ToString({}, Invariant()); }
std::string RectInt::ToString(std::string_view format) const {
  return ToString(format, Invariant());
}
std::string RectInt::ToString(std::string_view format, const Base::CultureInfo& culture) const {
  // Same labels as Rect, but the integers take the format unchanged, with no fallback.
  return "(x:" + Base::ToString(x_, format, culture) +
         ", y:" + Base::ToString(y_, format, culture) +
         ", width:" + Base::ToString(width_, format, culture) +
         ", height:" + Base::ToString(height_, format, culture) + ")";
}

std::string RectOffset::ToString() const {
  // Takes neither format nor culture, and separates the parts with spaces instead of commas, in
  // the order left, right, top, bottom.
  return "RectOffset (l:" + Base::ToString(left) + " r:" + Base::ToString(right) +
         " t:" + Base::ToString(top) + " b:" + Base::ToString(bottom) + ")";
}

// ---- Bounds, BoundsInt ----------------------------------------------------------------------
std::string Bounds::ToString() const { return ToString({}, Invariant()); }
std::string Bounds::ToString(std::string_view format) const {
  return ToString(format, Invariant());
}
std::string Bounds::ToString(std::string_view format, const Base::CultureInfo& culture) const {
  // An empty format is passed on as it is and left to each part's own ToString. The second part is
  // the stored extents, whereas BoundsInt prints its size.
  return "Center: " + center_.ToString(format, culture) +
         ", Extents: " + extents_.ToString(format, culture);
}

std::string BoundsInt::ToString() const { return ToString({}, Invariant()); }
std::string BoundsInt::ToString(std::string_view format) const {
  return ToString(format, Invariant());
}
std::string BoundsInt::ToString(std::string_view format, const Base::CultureInfo& culture) const {
  return "Position: " + position_.ToString(format, culture) +
         ", Size: " + size_.ToString(format, culture);
}

// ---- Ray, Ray2D, Plane ----------------------------------------------------------------------
std::string Ray::ToString() const { return ToString({}, Invariant()); }
std::string Ray::ToString(std::string_view format) const { return ToString(format, Invariant()); }
std::string Ray::ToString(std::string_view format, const Base::CultureInfo& culture) const {
  // The direction shares the origin's format, so a short format rounds it too, and text read back
  // may no longer give a vector of the same length.
  return "Origin: " + origin.ToString(format, culture) +
         ", Dir: " + direction.ToString(format, culture);
}

std::string Ray2D::ToString() const { return ToString({}, Invariant()); }
std::string Ray2D::ToString(std::string_view format) const { return ToString(format, Invariant()); }
std::string Ray2D::ToString(std::string_view format, const Base::CultureInfo& culture) const {
  return "Origin: " + origin.ToString(format, culture) +
         ", Dir: " + direction.ToString(format, culture);
}

std::string Plane::ToString() const { return ToString({}, Invariant()); }
std::string Plane::ToString(std::string_view format) const { return ToString(format, Invariant()); }
std::string Plane::ToString(std::string_view format, const Base::CultureInfo& culture) const {
  // The normal handles an empty format in its own ToString, but distance is a bare number
  // formatted directly, so it needs Or here.
  return "(normal:" + normal.ToString(format, culture) +
         ", distance:" + Base::ToString(distance, Or(format, "F2"), culture) + ")";
}

}  // namespace Platform
