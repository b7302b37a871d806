#pragma once
// Gear: one numbered gear of the gears wall's inventory. Its first child is the visible gear; a
// gear whose visible part is hidden stands in a wall slot (the slot shows its number), so touching
// the slot picks the gear up again.

#include "classroom/numbers/TextNumber.h"

namespace Platform {
class GameObject;
}

namespace Velmoor::App::Classroom {

class Gear : public TextNumber {
 public:
  Gear() = default;

  // False also when the gear has no child.
  bool Visible() const;
  void SetVisible(bool visible);
  const Platform::Ref<Platform::GameObject>& Child() const noexcept { return _child; }

 protected:
  void Awake() override;

 private:
  Platform::Ref<Platform::GameObject> _child;
};

}  // namespace Velmoor::App::Classroom
