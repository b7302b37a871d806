#pragma once
// HorizontalLoopLayoutGroup2D: the endless strip along x. Child i sits at (_startX + step x i,
// 0, 0); its offset from the centre is its local x plus the strip's own local x.

#include "classroom/activities/kit/BaseLoopLayoutGroup2D.h"

namespace Velmoor::App::Classroom {

class HorizontalLoopLayoutGroup2D : public BaseLoopLayoutGroup2D {
 public:
  HorizontalLoopLayoutGroup2D() = default;

  float StartX() const noexcept { return _startX; }

  float _startX = 0.0f;

 protected:
  Platform::Vector3 CalculateChildLocalPosition(int index) const override;
  float CalculateDelta(const Platform::Vector3& childLocalPosition) const override;
  Platform::Vector3 CalculateNewChildLocalPosition(const Platform::Vector3& childLocalPosition,
                                                   int sign) const override;
};

}  // namespace Velmoor::App::Classroom
