/*
 * Searches the configured texts for an exact match and flips the answer when inverted; a missing
 * text returns before that flip.
 */
#include "framework/binding/CompareStringValues.h"

#include <algorithm>

namespace UIBinding::Base {

bool CompareStringValues::Check(const std::optional<std::string>& text) const {
  if (!text) return false;
  if (values_.empty()) return invert_;
  const bool found = std::find(values_.begin(), values_.end(), *text) != values_.end();
  return found != invert_;
}

}  // namespace UIBinding::Base
