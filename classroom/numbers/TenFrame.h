#pragma once
// TenFrame: the number as the first cells of a ten frame, 0 to the number of cells. Cells are
// renderers in fill order; setting a number lights cells 0..n−1 and switches off the ones lit
// before from n up. Cells beyond the previous number are not touched, so a fresh frame relies on
// its template having them off.

#include <cstdint>
#include <vector>

#include "classroom/numbers/NumberBase.h"

namespace Platform {
class Renderer;
}

namespace Velmoor::App::Classroom {

class TenFrame : public NumberBase {
 public:
  TenFrame() = default;

  bool CheckNumber(std::int32_t value) const override;
  const std::vector<Platform::Ref<Platform::Renderer>>& Items() const noexcept { return _items; }

  std::vector<Platform::Ref<Platform::Renderer>> _items;

 protected:
  std::int32_t _minValue() const override { return 0; }
  void SetNumber(std::int32_t value) override;
};

}  // namespace Velmoor::App::Classroom
