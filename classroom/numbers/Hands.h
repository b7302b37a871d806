#pragma once
// Hands: 1 to 10 as hands. Up to 5 one picture (picture value − 1 in the single renderer); from 6
// both hands, the left keeping the picture the template gave it and the right showing picture
// value − 6. Values outside 1..10, or without their picture, are refused.

#include <cstdint>

#include "classroom/numbers/Number.h"

namespace Velmoor::App::Classroom {

class Hands : public Number {
 public:
  static constexpr std::int32_t MaxValue = 10;
  static constexpr std::int32_t OneHand = 5;

  Hands() = default;

  bool CheckNumber(std::int32_t value) const override;

  Platform::Ref<Platform::SpriteRenderer> _left;
  Platform::Ref<Platform::SpriteRenderer> _right;

 protected:
  void SetNumber(std::int32_t value) override;
  bool HasPicturesFor(std::int32_t value) const override;
};

}  // namespace Velmoor::App::Classroom
