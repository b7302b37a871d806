#include "framework/math/Integer2.h"

#include <string>
#include <vector>

#include "base/CultureInfo.h"
#include "base/Errors.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "framework/math/MathUtil.h"

namespace Quarn {

Integer2 Integer2::Parse(std::string_view text) {
  const std::vector<std::string> parts = Base::Text::Split(
      text, MathUtil::ValueSplitter, Base::Text::StringSplitOptions::RemoveEmptyEntries);
  if (parts.size() < 2) throw Base::IndexOutOfRangeException();
  const auto& invariant = Base::CultureInfo::InvariantCulture();
  return Integer2(
      Base::ParseInt32(Base::Text::Trim(parts[0]), Base::NumberStyles::Integer, invariant),
      Base::ParseInt32(Base::Text::Trim(parts[1]), Base::NumberStyles::Integer, invariant));
}

}  // namespace Quarn
