#pragma once
// MathMoveNumbersDropPoint: one step of the stairs. It knows its number, where the mascot stands
// on it, where a fall from it ends, and the crystals the second hint counts on it (one per unit
// of the number, laid in a row under CrystalsLayout when the step is created). Main thread only.

#include <cstdint>
#include <vector>

#include "platform/engine/MonoBehaviour.h"

namespace Platform {
class GameObject;
class RichTextLabel;
class Transform;
}  // namespace Platform

namespace Velmoor::App::Classroom {

class MathMoveNumbersDropPoint : public Platform::MonoBehaviour {
 public:
  MathMoveNumbersDropPoint() = default;

  std::int32_t Value() const noexcept { return _value; }

  // Destroys the step's crystals and makes `count` new ones from the template under
  // CrystalsLayout, crystal i at local (i × _crystalStep, 0, 0). Nothing without CrystalsLayout
  // (or, logged, without a template).
  void InstantiateCrystals(std::int32_t count);

  // ---- the view template's fields ---------------------------------------------------------
  // The step's number (the steps from the bottom up rise by one).
  std::int32_t _value = 0;
  // One crystal (required when CrystalsLayout is set).
  Platform::Ref<Platform::GameObject> _crystalTemplate;
  // The distance between two crystals in CrystalsLayout.
  float _crystalStep = 0.0f;
  // The number shown above the step when the mascot lands on it or the hint confirms it (may be
  // absent: nothing shown).
  Platform::Ref<Platform::GameObject> HelpNumber;
  // The step's number written on the step, shown in the second hint (may be absent).
  Platform::Ref<Platform::RichTextLabel> Number;
  // Where the mascot stands on the step (absent: the step's own position).
  Platform::Ref<Platform::Transform> StandPoint;
  // The parent of the crystals, hidden except in the second hint (may be absent: no crystals).
  Platform::Ref<Platform::Transform> CrystalsLayout;
  // Where a fall that starts on this step ends (absent: the mascot falls in place).
  Platform::Ref<Platform::Transform> FinishFallPoint;

  // ---- at run time ---------------------------------------------------------------------------
  // The crystals made for this step (empty until the step is created).
  std::vector<Platform::Ref<Platform::Transform>> Crystals;

 protected:
  void Awake() override;
};

}  // namespace Velmoor::App::Classroom
