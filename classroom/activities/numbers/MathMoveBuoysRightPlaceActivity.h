#pragma once
// MathMoveBuoysRightPlaceActivity: the buoys in number order. One or more rows of numbered buoys
// float on the water, counting up ("reverseOrder": down) along each row, with some places empty;
// loose buoys carrying the missing numbers bob beside the rows. The child drags a loose buoy onto
// an empty place (a release within 1 unit of it), or taps it and it swims to the first empty
// place (a placed buoy tapped swims home). On accept the gull flies off and the mascot hops along
// the path counting aloud: onto the finish when every place is right, else into the water at the
// first wrong place (straight in at an empty one, after a hop onto a wrong buoy).
//
// Layout: R rows (_buoysRows), b places per row (_pathBuoys, row after row), D loose buoys per row
// (_draggableBuoys, row after row). A row holds the numbers _minNumber.._maxNumber, where
// _maxNumber is "maxNumber" raised to at least b and _minNumber = _maxNumber − b + 1. Each reset
// draws the row's D missing numbers: from the row's slice of "numbers" removed, when given, or
// freely with never three consecutive numbers missing. A draw that cannot keep that rule gives up
// after a bounded number of tries and relaxes it (logged); a layout that cannot be dealt at all
// (no rows, rows of unequal length, a missing buoy, more loose buoys than places or candidates) is
// logged and shows every row full, its loose buoys hidden, and counts as answered.
//
// Mistakes: the first glows and counts the numbered places; the second lays the number path
// beside the rows, counts every position pointing at the loose buoy that belongs to an empty
// place, waits for the right answer and rewinds. The mascot's clips call JumpHandler,
// JumpWrongHandler and HappyHandler. Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "classroom/activities/numbers/MathNumberActivity.h"
#include "platform/engine/Routine.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Animator;
class MeshRenderer;
class Transform;
}  // namespace Platform

namespace Quarn::Sound {
class Sound;
}

namespace Velmoor::App::Classroom {

class Buoy;
class DragAndDropLogic;
class Mathpath;
class PathBuoy;

// One row of the path (view template).
struct BuoysRowData {
  // The mascot's sorting order while it falls into the water at this row.
  std::int32_t MosselFallSortingOrder = 11;
  // Its height is where a falling mascot ends (may be absent: the place's own height).
  Platform::Ref<Platform::Transform> FallHeightPoint;

  bool operator==(const BuoysRowData&) const = default;
};

class MathMoveBuoysRightPlaceActivity : public MathNumberActivity {
 public:
  // Tries of one draw before it takes the first allowed number.
  static constexpr int DrawTries = 100;
  static constexpr float SwimDuration = 0.4f;
  // How long a jump waits for the mascot's animation to reach its moving state.
  static constexpr float JumpStateWaitLimit = 3.0f;

  MathMoveBuoysRightPlaceActivity() = default;

  // ---- the level runner's and the base's calls ---------------------------------------------
  void UpdateResult(Base::Action<> onComplete) override;
  Platform::Routine AfterCompletedCoroutine(Platform::Ref<Platform::Animator> animator,
                                            Base::Action<> onComplete) override;
  Platform::Routine AfterFailedCoroutineWithReset(Platform::Ref<Platform::Animator> animator,
                                                  Base::Action<> onComplete) override;
  // The success phrase comes from the mascot's animation (HappyHandler).
  void PlayResultPhrase(ResultType) override {}
  void GetProperties() override;
  // Counts the right places from the start of the path into the jump count; all right: true.
  bool IsCompleted() override;
  Platform::Routine TutorialCoroutine() override;
  bool StopTutorialCoroutine() override;

  // ---- the lesson's operations ---------------------------------------------------------------
  // The number of path position `index` (row after row); -1 for a negative index.
  std::int32_t GetNumberByPathIndex(std::int32_t index) const;
  // The path buoy of empty place `pointIndex` (none for an index out of range).
  Platform::Ref<PathBuoy> GetDropPointBuoy(std::int32_t pointIndex) const;
  // Bound to the loose buoys' buttons: loose buoy `index` swims to the first empty place, or
  // home when it sits on a place.
  void BuoyTapHandler(std::int32_t index);
  // Animation events of the mascot's clips: JumpHandler in each hop (it counts the next right
  // number aloud), JumpWrongHandler in a fall, HappyHandler in the winning landing (the success
  // phrase). Clip events reach only components on the animator's own object.
  void JumpHandler();
  void JumpWrongHandler();
  void HappyHandler();
  void StopBuoysBlink();
  void StopBuoyBlink(const Platform::Ref<Buoy>& buoy);

  // ---- what the scene holds (for the level and its tests) ------------------------------------
  std::int32_t MinNumber() const noexcept { return _minNumber; }
  bool ReverseOrder() const noexcept { return _reverseOrder; }
  const std::vector<std::int32_t>& NumbersParameters() const noexcept { return _numbersParameters; }
  const std::vector<std::int32_t>& MissingPathIndexes() const noexcept {
    return _missingPathIndexes;
  }
  const std::vector<Platform::Vector2>& DropPoints() const noexcept { return _dropPoints; }
  const std::vector<Platform::Vector2>& DraggableBuoysPositions() const noexcept {
    return _draggableBuoysPositions;
  }
  // The place loose buoy `buoy` sits on; none when it sits on none.
  Platform::Ref<PathBuoy> PlacementOf(const Platform::Ref<Buoy>& buoy) const;
  const Platform::Ref<DragAndDropLogic>& DragAndDrop() const noexcept { return _dragAndDropLogic; }
  std::int32_t JumpCount() const noexcept { return _jumpCount; }
  std::int32_t CurrentJumpCount() const noexcept { return _currentJumpCount; }
  bool IsBuoyMoved() const noexcept { return _isBuoyMoved; }
  // The layout of the last reset could not be dealt (logged): every row full.
  bool IsLayoutRefused() const noexcept { return _layoutRefused; }
  const std::vector<Platform::Tween>& BlinkTweens() const noexcept { return _blinkTweens; }
  bool IsSwimming(std::int32_t index) const;

  // ---- the view template's fields ---------------------------------------------------------
  // The loose buoys, row after row; each has a draggable component among its children (required
  // to drag it) and may have a Button2D whose click is bound to BuoyTapHandler(index).
  std::vector<Platform::Ref<Buoy>> _draggableBuoys;
  // All places, row after row, each row equally long.
  std::vector<Platform::Ref<PathBuoy>> _pathBuoys;
  // One entry per row (their count is the number of rows).
  std::vector<BuoysRowData> _buoysRows;
  // The gull sitting on a buoy, bool "Fly" (may be absent).
  Platform::Ref<Platform::Animator> _gull;
  // The cheering animal, trigger "Fun" (may be absent).
  Platform::Ref<Platform::Animator> _galago;
  // The mascot's body, for its sorting order (may be absent).
  Platform::Ref<Platform::MeshRenderer> _mosselRenderer;
  // The number path of the second hint (may be absent: the hint goes on without it).
  Platform::Ref<Mathpath> _mathpath;
  // The mascot's last jump on success (may be absent: it cheers where it stands).
  Platform::Ref<Platform::Transform> _finishPoint;
  // A hop, a wrong hop (both from the mascot's clip events), the gull flying off, a buoy picked
  // up, a buoy landing. Each may be absent (silent).
  Platform::Ref<Quarn::Sound::Sound> _jumpSound;
  Platform::Ref<Quarn::Sound::Sound> _jumpWrongSound;
  Platform::Ref<Quarn::Sound::Sound> _gullSound;
  Platform::Ref<Quarn::Sound::Sound> _buoyTapSound;
  Platform::Ref<Quarn::Sound::Sound> _buoyMoveSound;
  // Phrase ids of the hints.
  std::string _letsLookAtNumbersAudioName = "Classroom_Math_Block1_Move_Buoys_RightPlace_Mis1";
  std::string _whatBuoysShouldBeBetweenAudioName =
      "Classroom_Math_Block1_Move_Buoys_RightPlace_Mis1_2";
  std::string _allNumbersGoInOrderAudioName = "Classroom_Math_Block1_Choose_LastTurtle_Mis2";
  std::string _nowPlaceBuoysWithCorrectNumbersAudioName =
      "Classroom_Math_Block1_Move_Buoys_RightPlace_Mis2";

 protected:
  void Awake() override;
  void ResetStateInternal() override;
  Platform::Routine OnFirstFail() override;
  Platform::Routine OnSecondFail() override;
  bool IsTutorialWaitExplanation() const override { return false; }
  bool IsTutorialAfterWorkOnMistakes() const override { return true; }

 private:
  std::int32_t Rows() const noexcept { return static_cast<std::int32_t>(_buoysRows.size()); }
  // Places per row, loose buoys per row (0 without rows).
  std::int32_t PlacesPerRow() const noexcept;
  std::int32_t LooseBuoysPerRow() const noexcept;
  bool DealRow(std::int32_t row);
  void RefuseLayout(const std::string& why);
  void PlaceGull();
  std::optional<std::int32_t> DropPointIndexOf(const Platform::Ref<PathBuoy>& place) const;
  // The drag-and-drop reactions. A pick-up reports whether the buoy sat on a place (which it
  // leaves); OnBeginDrag also stops the buoy's swim.
  bool OnBeginDrag(std::int32_t index);
  bool PickUp(std::int32_t index);
  bool SkipDropPoint(std::int32_t index, std::int32_t pointIndex) const;
  void OnDropPointFound(std::int32_t index, std::int32_t pointIndex);
  void OnEndDrag(std::int32_t index);
  void PlaySound(const Platform::Ref<Quarn::Sound::Sound>& sound) const;
  Platform::Routine SwimRoutine(std::int32_t index);
  void StopSwim(std::int32_t index);
  Platform::Routine UpdateResultCoroutine(bool success, Base::Action<> onComplete);
  Platform::Routine Jump(Platform::Vector3 position, float power);
  Platform::Routine Fall(Platform::Vector3 position);
  Platform::Routine RewindRoutine();
  Platform::Routine BuoysBlinkCoroutine();
  Platform::Tween BlinkOutline(const Platform::Ref<Buoy>& buoy);
  void HideOutline(const Platform::Ref<Buoy>& buoy);

  std::int32_t _minNumber = 0;
  bool _reverseOrder = false;
  std::vector<std::int32_t> _numbersParameters;
  std::vector<std::int32_t> _missingPathIndexes;
  std::vector<Platform::Vector2> _dropPoints;
  std::vector<Platform::Vector2> _draggableBuoysPositions;
  std::unordered_map<Platform::Ref<Buoy>, Platform::Ref<PathBuoy>> _buoyPlacements;
  Platform::Ref<DragAndDropLogic> _dragAndDropLogic;
  std::int32_t _jumpCount = 0;
  std::int32_t _currentJumpCount = 0;
  std::vector<Platform::Tween> _movingTweens;
  std::vector<Platform::Coroutine> _movingCoroutines;
  // The place a swimming buoy has claimed, released when its swim is stopped on the way.
  std::vector<Platform::Ref<PathBuoy>> _swimPlaces;
  std::vector<Platform::Tween> _blinkTweens;
  bool _isBuoyMoved = false;
  bool _layoutRefused = false;
  Platform::Tween _mosselJumpTween;
  Platform::Vector3 _startPoint;
};

}  // namespace Velmoor::App::Classroom
