#pragma once
// PlatePart: one half of a number-bond plate, a two-digit number on a half-plate picture. Its
// info names the side it sits on and its number; applying an info picks the half-plate picture
// for the side, shows the number and mirrors the root object to that side (root x −|x| on the
// left, +|x| on the right). The half's visible object, its half-plate picture and its collider
// switch separately, so that a Plate can draw the two halves as one whole plate.

#include <cstdint>
#include <memory>
#include <vector>

#include "classroom/numbers/MaskInteractiveDoubleNumber.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
class Collider2D;
}

namespace Velmoor::App::Classroom {

class PlatePart : public MaskInteractiveDoubleNumber {
 public:
  enum class Side : std::int32_t { Left = 0, Right = 1 };

  class Info {
   public:
    Info() = default;
    Info(PlatePart::Side side, std::int32_t number) : Side(side), Number(number) {}
    // Copies are plain copies (Info(const Info&)).

    PlatePart::Side Side = PlatePart::Side::Left;
    std::int32_t Number = 0;
  };

  PlatePart() = default;

  // Stores the info (none is refused with a logged error) and shows it.
  void SetInfo(std::shared_ptr<Info> info);
  void SetVisible(bool visible);
  bool Visible() const;
  void SetPlatePartVisible(bool visible);
  void SetColliderEnabled(bool enabled);

  Side CurrentSide() const;
  const Platform::Ref<Platform::GameObject>& Part() const noexcept { return _part; }
  const std::shared_ptr<Info>& CurrentInfo() const noexcept { return _currentInfo; }
  // Where the visible object was when the part woke (world and local).
  const Platform::Vector3& DefaultPosition() const noexcept { return _defaultPosition; }
  const Platform::Vector3& DefaultLocalPosition() const noexcept { return _defaultLocalPosition; }

  Platform::Ref<Platform::SpriteRenderer> _platePart;
  // By side: Left, Right.
  std::vector<Platform::Ref<Platform::Sprite>> _sprites;
  Platform::Ref<Platform::GameObject> _part;
  Platform::Ref<Platform::Transform> _root;
  std::shared_ptr<Info> _defaultInfo = std::make_shared<Info>();
  Platform::Ref<Platform::Collider2D> _collider;

 protected:
  void Awake() override;

 private:
  std::shared_ptr<Info> _currentInfo;
  Platform::Vector3 _defaultPosition;
  Platform::Vector3 _defaultLocalPosition;
};

}  // namespace Velmoor::App::Classroom
