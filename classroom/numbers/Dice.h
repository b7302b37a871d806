#pragma once
// Dice: the number as dots in groups of five, laid out like dice faces. Groups follow each other
// along the axis (right for Horizontal, down for Vertical), `_spacing` apart and centred on the
// widget; the last group holds what is left (five when the number is a multiple of five). A dot
// sits at its group's centre plus its pattern offset scaled by the size.
//
// Dots are kept: lowering the number deactivates the surplus ones, raising it reuses them before
// cloning new ones from the dot template (named "<template>_<place in group from 1>"). The
// animated forms move existing dots with a local-move tween; new dots appear in place at once.
// Without a dot template, a number that would need a new dot is refused with a logged error.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "classroom/numbers/NumberBase.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Velmoor::App::Classroom {

class Dice : public NumberBase {
 public:
  enum class Type : std::int32_t { Horizontal = 0, Vertical = 1 };
  // Pattern places, in dot order per group size: 1 Center; 2 LeftUp, RightDown; 3 LeftUp,
  // Center, RightDown; 4 LeftUp, RightUp, LeftDown, RightDown; 5 LeftUp, RightUp, Center,
  // LeftDown, RightDown. Offsets: (−1, 1), (1, 1), (0, 0), (−1, −1), (1, −1).
  enum class Position : std::int32_t {
    LeftUp = 0,
    RightUp = 1,
    Center = 2,
    LeftDown = 3,
    RightDown = 4
  };
  using DotRef = Platform::Ref<Platform::Transform>;

  static constexpr std::int32_t _maxNumber = 5;

  Dice() = default;

  bool CheckNumber(std::int32_t value) const override;
  // A dot still glides to its place of an animated layout.
  bool IsMoving() const;
  // The first inactive dot reactivated, else a new one; the number grows by one. The dot keeps
  // its place; the caller lays it out.
  DotRef AddItem();
  // Forgets the dot (the object is the caller's) and lowers the number by one; a dot the dice
  // does not hold is refused with a logged error.
  void RemoveItem(const DotRef& dot);
  // Re-lays the current number (or `count`, which needs no change to be taken), moving the dots
  // over `duration`; Changed is not raised.
  void SetNumberAnimated(float duration);
  void SetNumberAnimated(std::int32_t count, float duration);
  // Dot `index`'s place in a layout of `count` dots; zero when count < 1 or index is not below
  // count.
  Platform::Vector3 GetLocalPositionForItem(std::int32_t count, std::int32_t index) const;
  // A new dot cloned from the template under the dice; none (logged) without a template.
  DotRef CreateNew();

  Platform::Vector2 Size() const noexcept { return {_sizeX, _sizeY}; }
  const Platform::Ref<Platform::GameObject>& Prefab() const noexcept { return _prefab; }
  const std::vector<DotRef>& Items() const noexcept { return _items; }

  float _sizeX = 1.0f;
  float _sizeY = 1.0f;
  float _spacing = 1.0f;
  Type _type = Type::Horizontal;
  Platform::Ref<Platform::GameObject> _prefab;
  std::vector<DotRef> _items;

 protected:
  std::int32_t _minValue() const override { return 0; }
  void SetNumber(std::int32_t value) override;

 private:
  // Lays out `count` dots; animated, existing dots move there by tween.
  void Layout(std::int32_t count, float duration, bool animated);
  void PlaceDot(const DotRef& dot, const Platform::Vector3& position, float duration,
                bool animated);
  // Whether `count` dots can be laid out (logged when not): not negative, and a template for
  // the dots it lacks.
  bool CanShow(std::int32_t count) const;
  // Places below `count` without a live dot.
  std::int32_t MissingDots(std::int32_t count) const;

  std::unordered_map<DotRef, Platform::Tween> _moves;
};

}  // namespace Velmoor::App::Classroom
