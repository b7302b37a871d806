#pragma once
// MathNumberBondsMakeNumberBondGearsActivity: the gears wall. Three numbered gears lie in an
// inventory; the wall has three slots, 0 and 2 for the parts and 1 for the whole. The child drags
// gears into the slots so that slot 0 + slot 2 = slot 1 and accepts; the mechanism then turns
// (right) or jams (wrong) before the gates open or shake.
//
// Life of one showing: Awake adds the drag logic (the slots' world points, unaccepted gears snap
// home) → every reset brings the gears home, empties the slots and idles the mechanism → a drop
// on a slot shows the gear's number there and hides the gear's visible part (a gear already there
// flies home in 0.4 s); picking a gear up from a slot empties the first slot showing its number →
// CheckResult: Completed when all slots show numbers and the parts add up to the whole (a wrong
// answer is repeated until the third failure).
//
// Mistakes: the first speaks _firstFailExplanationPhrase1; from the second on a demonstration
// moves a bond's gears into the slots, shows the parts in ten frames, joins them in the middle
// frame and counts on, then rewinds. Gears that admit no bond are logged and end the hint.
//
// Parameters: gear i reads "number{i + 1}" (defaults 1, 2, 3).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "classroom/activities/numbers/MathNumberGatesActivity.h"
#include "platform/engine/math/Color.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Animator;
class SpriteRenderer;
}  // namespace Platform

namespace Quarn::Sound {
class Sound;
}

namespace Velmoor::App::Classroom {

class DragAndDropLogic;
class Gear;
class TenFrame;
class TextNumber;

class MathNumberBondsMakeNumberBondGearsActivity : public MathNumberGatesActivity {
 public:
  static constexpr std::int32_t SlotsCount = 3;
  static constexpr float ReturnDuration = 0.4f;
  static constexpr float DemoMoveDuration = 0.6f;
  static constexpr float FrameFadeDuration = 0.4f;
  static constexpr float RedStep = 0.2f;
  // Bounded waits on the mechanism's result states (seconds).
  static constexpr float MechanismWaitLimit = 10.0f;
  static constexpr const char* WrongParametersMessage =
      "MathNumberBondsMakeNumberBondGearsActivity: wrong parameters";

  // The gear indexes (a, w, b) of a bond: number(a) + number(b) = number(w).
  struct Bond {
    std::int32_t a = -1;
    std::int32_t w = -1;
    std::int32_t b = -1;
  };

  MathNumberBondsMakeNumberBondGearsActivity() = default;

  void GetProperties() override;
  bool IsCompleted() override;
  Platform::Routine TutorialCoroutine() override;
  Platform::Routine AfterCompletedCoroutine(Platform::Ref<Platform::Animator> animator,
                                            Base::Action<> onComplete) override;
  Platform::Routine AfterFailedCoroutineWithReset(Platform::Ref<Platform::Animator> animator,
                                                  Base::Action<> onComplete) override;

  // ---- the drag callbacks ------------------------------------------------------------------
  void BeginDrag(std::int32_t gearIndex);
  void DropPointFound(std::int32_t gearIndex, std::int32_t slotIndex);
  void EndDrag(std::int32_t gearIndex);
  void ReturnNumber(std::int32_t gearIndex);
  void StopMove(std::int32_t gearIndex);
  using MathNumberActivity::StopMove;

  // The first bond among three different gears, searching a, then w, then b in gear order.
  std::optional<Bond> FindBond() const;

  // ---- what the scene shows (for the level and its tests) ----------------------------------
  const std::vector<std::int32_t>& GearNumbers() const noexcept { return _gearNumbers; }
  const std::vector<std::int32_t>& SelectedGears() const noexcept { return _selectedGears; }
  const Platform::Ref<DragAndDropLogic>& DragLogic() const noexcept { return _dragAndDropLogic; }

  // ---- the view template's fields ---------------------------------------------------------
  // The wall slots (TextNumbers whose object is hidden while empty); 0 and 2 the parts, 1 the
  // whole. Three entries.
  std::vector<Platform::Ref<TextNumber>> _wallNumbers;
  // The draggable gears; each has a draggable component among its children. Three entries.
  std::vector<Platform::Ref<Gear>> _inventoryNumbers;
  // The wall mechanism: bools "Gear1_enabled", "Gear_2_enabled", "Gear_3_enabled", "Right";
  // triggers "Idle", "Action"; states "RightAnswer", "WrongAnswer". May be absent (logged).
  Platform::Ref<Platform::Animator> _gearsAnimator;
  // Each slot's marking, drawn while the slot is empty. Entries may be absent.
  std::vector<Platform::Ref<Platform::SpriteRenderer>> _gearsLines;
  // Pick-up, put-down, mechanism turns, mechanism jams. Each may be absent.
  Platform::Ref<Quarn::Sound::Sound> _gearTakeSound;
  Platform::Ref<Quarn::Sound::Sound> _gearPutSound;
  Platform::Ref<Quarn::Sound::Sound> _gearsRightSound;
  Platform::Ref<Quarn::Sound::Sound> _gearsWrongSound;
  // The first-mistake phrase id (from the template; empty speaks nothing).
  std::string _firstFailExplanationPhrase1;
  // One ten frame per slot, used by the demonstration. Entries may be absent.
  std::vector<Platform::Ref<TenFrame>> _tenFrames;
  // The ten frames' backgrounds, shown only during the demonstration. Entries may be absent.
  std::vector<Platform::Ref<Platform::SpriteRenderer>> _tenFrameSprites;
  // The outline of each slot's gear. Entries may be absent.
  std::vector<Platform::Ref<Platform::SpriteRenderer>> _gearsOutlines;
  // The colour the whole's cells take at the end of the demonstration.
  Platform::Color32 _red{255, 0, 0, 255};
  // Phrase ids of the demonstration (defaults are the shipped ids).
  std::string _classroom_Math_Block2_NumberBonds_Make_NumberBond_Gears_Mis2 =
      "Classroom_Math_Block2_NumberBonds_Make_NumberBond_Gears_Mis2";
  std::string _classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_15 =
      "Classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_15";
  std::string _classroom_Math_Block2_NumberBonds_Make_NumberBond_Gears_Mis2_1 =
      "Classroom_Math_Block2_NumberBonds_Make_NumberBond_Gears_Mis2_1";
  std::string _classroom_Math_Block2_NumberBonds_Make_NumberBond_Gears_Mis2_2 =
      "Classroom_Math_Block2_NumberBonds_Make_NumberBond_Gears_Mis2_2";
  std::string _classroom_Math_Block2_NumberBonds_Make_NumberBond_Gears_Mis2_3 =
      "Classroom_Math_Block2_NumberBonds_Make_NumberBond_Gears_Mis2_3";

  // The mechanism's bool per slot.
  std::array<std::string, SlotsCount> _gearsStrings{"Gear1_enabled", "Gear_2_enabled",
                                                    "Gear_3_enabled"};

 protected:
  void Awake() override;
  Platform::Routine OnFirstFail() override;
  Platform::Routine OnSecondFail() override;
  Platform::Routine DuringRewindRoutine() override;
  void ResetStateInternal() override;

 private:
  Platform::Ref<Gear> GearAt(std::int32_t index) const;
  Platform::Ref<TextNumber> Slot(std::int32_t index) const;
  bool SlotShown(std::int32_t index) const;
  std::int32_t SlotNumber(std::int32_t index) const;
  void ClearSlot(std::int32_t slot);
  void SetMechanismBool(const std::string& name, bool value);
  void SetMechanismTrigger(const char* trigger);
  void PlaySound(const Platform::Ref<Quarn::Sound::Sound>& sound) const;
  Platform::Routine MoveGearToSlot(std::int32_t gearIndex, std::int32_t slot);
  Platform::Routine WaitMechanism(const char* state);

  std::vector<std::int32_t> _gearNumbers;
  std::vector<std::int32_t> _selectedGears;
  Platform::Ref<DragAndDropLogic> _dragAndDropLogic;
  std::vector<Platform::Tween> _moveTweens;
  std::vector<Platform::Tween> _demoTweens;
  bool _isBeginDrag = false;
};

}  // namespace Velmoor::App::Classroom
