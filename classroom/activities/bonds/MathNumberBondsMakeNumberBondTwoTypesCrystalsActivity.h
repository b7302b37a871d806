#pragma once
// MathNumberBondsMakeNumberBondTwoTypesCrystalsActivity: two kinds of crystals and their total.
// The child completes the bond by dragging inventory plates onto the two part plates: the first
// must show how many crystals of the first kind there are, the second how many of the second
// kind. An inventory plate is never used up: a drop copies its number onto the part plate and the
// plate jumps back.
//
// Life of one showing: Awake adds the drag logic (the part plates' world points) → every reset
// writes the total, lays out both crystal groups, brings the plates home and hides the part plates
// → drops fill or replace the part plates → CheckResult: Completed when both part plates show the
// right counts (a wrong answer is repeated until the third failure; gates as in any gates lesson).
//
// Mistakes: the first speaks _firstFailExplanationPhrase; from the second on a demonstration counts
// each kind, points at the right inventory plate and waits for the child to place it, then counts
// on to the total and rewinds. A plate the inventory lacks (a count of 0 or above its size) is
// logged and the hint goes on without pointing at it or waiting for it.
//
// Parameters: "number" (first kind, default 0), "number2" (second kind, default 0).

#include <cstdint>
#include <string>
#include <vector>

#include "classroom/activities/numbers/MathNumberGatesActivity.h"
#include "platform/tween/Tween.h"

namespace Platform {
class RichTextLabel;
class SpriteRenderer;
}  // namespace Platform

namespace Quarn::Sound {
class Sound;
}

namespace Velmoor::App::Classroom {

class Dice;
class DragAndDropLogic;
class PlateNumber;

class MathNumberBondsMakeNumberBondTwoTypesCrystalsActivity : public MathNumberGatesActivity {
 public:
  MathNumberBondsMakeNumberBondTwoTypesCrystalsActivity() = default;

  void GetProperties() override;
  bool IsCompleted() override;
  Platform::Routine TutorialCoroutine() override;

  // ---- the drag callbacks ------------------------------------------------------------------
  void InventoryBeginDrag(std::int32_t plateIndex);
  void InventoryDropPointFound(std::int32_t plateIndex, std::int32_t partIndex);
  void InventoryEndDrag(std::int32_t plateIndex);
  // Ends every highlight of the demonstration.
  void StopHighlight();

  // ---- what the scene shows (for the level and its tests) ----------------------------------
  std::int32_t Number2() const noexcept { return _currentNumber2; }
  std::int32_t Sum() const noexcept { return _sum; }
  const Platform::Ref<DragAndDropLogic>& DragLogic() const noexcept {
    return _inventoryDragAndDropLogic;
  }

  // ---- the view template's fields ---------------------------------------------------------
  // The total. May be absent.
  Platform::Ref<Platform::RichTextLabel> _sumText;
  // The crystals of the first and of the second kind, one dice item per crystal; each crystal
  // item's first child is its outline (a sprite renderer).
  Platform::Ref<Dice> _number1Dice;
  Platform::Ref<Dice> _number2Dice;
  // The bond's part plates, hidden until a number is dropped on them.
  Platform::Ref<PlateNumber> _number1;
  Platform::Ref<PlateNumber> _number2;
  // The draggable plates, each with its draggable component on itself; plate k shows k + 1.
  std::vector<Platform::Ref<PlateNumber>> _inventoryPlates;
  // Pick-up and put-down. Each may be absent.
  Platform::Ref<Quarn::Sound::Sound> _plateTakeSound;
  Platform::Ref<Quarn::Sound::Sound> _platePutSound;
  // Phrase ids (defaults are the shipped ids; the first letter of Mis2_2 and Mis2_3 is the
  // Cyrillic capital Es, U+0421, as the shipped phrase assets are named).
  std::string _firstFailExplanationPhrase =
      "Classroom_Math_Block2_NumberBonds_Make_NumberBond_TwoTypesCrystals_Mis1";
  std::string _classroom_Math_Block2_NumberBonds_Make_NumberBond_TwoTypesCrystals_Mis2 =
      "Classroom_Math_Block2_NumberBonds_Make_NumberBond_TwoTypesCrystals_Mis2";
  std::string _classroom_Math_Block2_NumberBonds_Make_NumberBond_TwoTypesCrystals_Mis2_1 =
      "Classroom_Math_Block2_NumberBonds_Make_NumberBond_TwoTypesCrystals_Mis2_1";
  std::string _classroom_Math_Block2_NumberBonds_Make_NumberBond_TwoTypesCrystals_Mis2_2 =
      "\u0421lassroom_Math_Block2_NumberBonds_Make_NumberBond_TwoTypesCrystals_Mis2_2";
  std::string _classroom_Math_Block2_NumberBonds_Make_NumberBond_TwoTypesCrystals_Mis2_3 =
      "\u0421lassroom_Math_Block2_NumberBonds_Make_NumberBond_TwoTypesCrystals_Mis2_3";

 protected:
  void Awake() override;
  Platform::Routine OnFirstFail() override;
  Platform::Routine OnSecondFail() override;
  void ResetStateInternal() override;

 private:
  bool PlateShows(const Platform::Ref<PlateNumber>& plate, std::int32_t number) const;
  Platform::Ref<PlateNumber> InventoryPlate(std::int32_t index) const;
  void CollectOutlines(const Platform::Ref<Dice>& dice,
                       std::vector<Platform::Ref<Platform::SpriteRenderer>>& outlines) const;
  void PlaySound(const Platform::Ref<Quarn::Sound::Sound>& sound) const;
  // Steps 2 to 7 of the demonstration for one kind.
  Platform::Routine CountKind(bool first);

  std::int32_t _currentNumber2 = 0;
  std::int32_t _sum = 0;
  Platform::Ref<DragAndDropLogic> _inventoryDragAndDropLogic;
  bool _isPointFoundTutorial = false;
  bool _isBeginDragTutorial = false;
  std::vector<Platform::Ref<Platform::SpriteRenderer>> _number1DiceOutlines;
  std::vector<Platform::Ref<Platform::SpriteRenderer>> _number2DiceOutlines;
  std::vector<Platform::Tween> _number1DiceOutlineTweens;
  std::vector<Platform::Tween> _number2DiceOutlineTweens;
  std::vector<Platform::Tween> _inventoryOutlineTweens;
  Platform::Tween _sumTween;
};

}  // namespace Velmoor::App::Classroom
