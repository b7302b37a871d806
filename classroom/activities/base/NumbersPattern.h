#pragma once
// NumbersPattern: the one configuration asset with the bubble's dot patterns, entry k − 1 for
// the count k (1 to 5). Lessons hold a reference to it in their view template and pass its list
// to BubbleTextUtil. Authored data; main thread only.

#include <vector>

#include "classroom/activities/base/BubbleTextUtil.h"
#include "framework/engine/ScriptableObjectSingleton.h"

namespace Velmoor::App::Classroom {

class NumbersPattern final : public Quarn::Engine::ScriptableObjectSingleton<NumbersPattern> {
 public:
  static constexpr const char* FileName = "NumbersPattern";
  static constexpr const char* MenuName = "Data/Classroom/NumbersPattern";

  NumbersPattern() = default;

  const std::vector<BubbleTextUtil::NumbersPattern>& Patterns() const noexcept { return pattern; }

  std::vector<BubbleTextUtil::NumbersPattern> pattern;
};

}  // namespace Velmoor::App::Classroom
