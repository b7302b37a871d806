/*
 * Builds Scalar3 values from an engine vector or from delimited text, one FInt per component.
 */
#include "framework/math/Scalar3Util.h"

#include <vector>

#include "base/Errors.h"
#include "base/Text.h"
#include "framework/math/MathUtil.h"

namespace Quarn::Scalar3Util {

Scalar3 ToScalar3XZY(const Platform::Vector3& vec) {
  return {FInt(static_cast<double>(vec.x)), FInt(static_cast<double>(vec.z)),
          FInt(static_cast<double>(vec.y))};
}

Scalar3 Parse(std::string_view text) {
  const std::vector<std::string> parts = Base::Text::Split(text, MathUtil::ValueSplitter);
  // Comes before the indexing below; parts past the third are ignored, so "1|2|3|4" reads as (1,
  // 2, 3).
  if (parts.size() < 2) throw Base::IndexOutOfRangeException();
  const FInt z = parts.size() >= 3 ? FInt::Parse(parts[2]) : FInt::Zero;
  return {FInt::Parse(parts[0]), FInt::Parse(parts[1]), z};
}

}  // namespace Quarn::Scalar3Util
