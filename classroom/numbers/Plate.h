#pragma once
// Plate: a number-bond plate of two halves. While both halves are visible it shows the
// whole-plate picture and hides the half-plate pictures; with one half it shows that half's
// half-plate picture. A half being dragged away splits the plate until the drag ends, when the
// half's info is applied again.
//
// In each operation "this half" is the half on the named side, "the other half" the opposite one.

#include <memory>

#include "classroom/numbers/PlatePart.h"
#include "platform/engine/MonoBehaviour.h"

namespace Platform {
class RichTextWorld;
class SpriteRenderer;
}  // namespace Platform

namespace Velmoor::App::Classroom {

class Plate : public Platform::MonoBehaviour {
 public:
  Plate() = default;

  void SetInfo(const std::shared_ptr<PlatePart::Info>& info);
  // Hides the whole plate, both halves and the plus sign.
  void Reset();
  void PartBeginDrag(PlatePart::Side side);
  void PartEndDrag(PlatePart::Side side);
  void SetPartUnvisible(PlatePart::Side side);

  const Platform::Ref<Platform::SpriteRenderer>& PlateSprite() const noexcept { return _plate; }
  const Platform::Ref<PlatePart>& Left() const noexcept { return _left; }
  const Platform::Ref<PlatePart>& Right() const noexcept { return _right; }
  bool Plus() const;
  void SetPlus(bool shown);

  Platform::Ref<Platform::SpriteRenderer> _plate;
  Platform::Ref<PlatePart> _left;
  Platform::Ref<PlatePart> _right;
  Platform::Ref<Platform::RichTextWorld> _plus;

 private:
  // The half on `side` and the opposite one; none (logged) when the template lacks it.
  const Platform::Ref<PlatePart>& Half(PlatePart::Side side) const;
  const Platform::Ref<PlatePart>& OtherHalf(PlatePart::Side side) const;
  bool OtherVisible(PlatePart::Side side) const;
  void SetWholePlateShown(bool shown);
};

}  // namespace Velmoor::App::Classroom
