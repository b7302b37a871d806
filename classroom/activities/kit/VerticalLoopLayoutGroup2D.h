#pragma once
// VerticalLoopLayoutGroup2D: the endless strip along y. Child i sits at (0, _startY + step x i,
// 0); its offset from the centre is its local y plus the strip's own local y.

#include "classroom/activities/kit/BaseLoopLayoutGroup2D.h"

namespace Velmoor::App::Classroom {

class VerticalLoopLayoutGroup2D : public BaseLoopLayoutGroup2D {
 public:
  VerticalLoopLayoutGroup2D() = default;

  float StartY() const noexcept { return _startY; }

  float _startY = 0.0f;

 protected:
  Platform::Vector3 CalculateChildLocalPosition(int index) const override;
  float CalculateDelta(const Platform::Vector3& childLocalPosition) const override;
  Platform::Vector3 CalculateNewChildLocalPosition(const Platform::Vector3& childLocalPosition,
                                                   int sign) const override;
};

}  // namespace Velmoor::App::Classroom
