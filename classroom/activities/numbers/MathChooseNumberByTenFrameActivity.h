#pragma once
// MathChooseNumberByTenFrameActivity: a ten-frame lesson answered on a number drum (NumberDrum)
// with a number the lesson computes from the two groups (CorrectAnswerNumber: a difference, a
// sum). Result, read by the level descriptors, is that right number whatever the child chose.
//
// Every reset renumbers the drum and centres tile 1, so the drum stands on 2 when the right
// number is 1 and on 1 otherwise: the pick is never right at the start. A tap on a tile picks it
// at once (tapping the picked tile again changes nothing); the pick follows the drum when it
// comes to rest.
//
// The tutorial starts with the task phrase (not after it): it lights the parrots one per second
// on the overlay frames, then the monkeys, holds 2 s and takes them away again; then, unless the
// child has already turned the drum to the right number, it turns the drum to a random wrong
// number and points at it until the child moves it; then the accept-button hand.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "classroom/activities/base/LevelDescriptorEvent.h"
#include "classroom/activities/numbers/MathChooseByTenFrameActivity.h"
#include "classroom/activities/numbers/NumberDrum.h"
#include "platform/tween/Tween.h"

namespace Velmoor::App::Classroom {

class HorizontalLoopLayoutGroup2D;
class LightableTextNumber;
class Scroll2D;

class MathChooseNumberByTenFrameActivity : public MathChooseByTenFrameActivity,
                                           public IHaveIntResultClassroomActivity {
 public:
  bool IsCompleted() override;
  Platform::Routine TutorialCoroutine() override;
  bool StopTutorialCoroutine() override;

  // CorrectAnswerNumber.
  std::int32_t IntResult() const override;
  virtual std::int32_t CorrectAnswerNumber() const = 0;
  // The lowest number on the drum: 1, or 0 for a lesson whose answer can be nothing.
  virtual std::int32_t FirstDrumNumber() const { return 1; }
  // The phrase id of the lesson's alternative task explanation; empty here.
  virtual std::string TaskExplanationFail1Phrase() const;

  // The click callback of every tile: centres it and picks its number at once.
  void NumberClickHandler(LightableTextNumber& tile);
  void EndScroll(std::int32_t child);
  void OnScroll();
  void SelectNumber(LightableTextNumber& tile);
  void NumberPositionChanged(std::int32_t child, bool left);
  // Turns the drum to `number`, the shorter way round.
  void MoveToNumber(std::int32_t number);
  // Lights (or unlights) every tile that shows `number`.
  static void HighlightNumber(std::span<const Platform::Ref<LightableTextNumber>> numbers,
                              std::int32_t number);
  static void UnhighlightNumber(std::span<const Platform::Ref<LightableTextNumber>> numbers,
                                std::int32_t number);
  // The tutorial's lighting of the counted animals on the overlay frames.
  Platform::Routine HighlightCoroutine();
  // Ends a running lighting or fading phase of HighlightCoroutine and clears the overlays;
  // nothing between the phases. (Stopping the tutorial also clears them in the hold between.)
  void StopHighlight();

  const std::vector<Platform::Ref<LightableTextNumber>>& Numbers() const noexcept {
    return _numbers;
  }
  bool IsDrumMoving() const noexcept { return _isDrumMoving; }

  // ---- the view template's fields ---------------------------------------------------------
  // One drum tile carrying a LightableTextNumber. Required for a working drum (logged).
  Platform::Ref<Platform::GameObject> _numberTemplate;
  // The drum's looping strip (on the scroller's content). Required. Every reset glides tile 1 to
  // the centre, so _startX = −_step saves the glide.
  Platform::Ref<HorizontalLoopLayoutGroup2D> _numbersLayout;
  // The drum's scroller. Required.
  Platform::Ref<Scroll2D> _numbersScroll;
  // Overlay frames over the parrots and the monkeys whose cells light up in the tutorial; each
  // may be absent (its lighting is skipped).
  Platform::Ref<TenFrame> _parrotsHighlight;
  Platform::Ref<TenFrame> _monkeysHighlight;
  // A highlight of the gates for the lessons' hints; may be absent.
  Platform::Ref<Platform::GameObject> _gatesHighlight;
  // Tiles on the drum; 3 unless the template says otherwise.
  std::int32_t _numbersCount = 3;

 protected:
  MathChooseNumberByTenFrameActivity() = default;

  void Activate() override;
  void Deactivate() override;
  void ResetStateInternal() override;
  bool IsTutorialWaitExplanation() const override { return false; }

  std::vector<Platform::Ref<LightableTextNumber>> _numbers;
  bool _isDrumMoving = false;
  // The running cell tweens of a lighting or fading phase; none between phases.
  std::optional<std::vector<Platform::Tween>> _tweens;
  // HighlightCoroutine runs (any phase, the hold included).
  bool _isHighlighting = false;

 private:
  bool CheckDrumMoved();
  // Every overlay cell opaque again and both overlays showing none.
  void ClearOverlays();
  // One lighting phase (cells 0 .. count − 1, 1 s apart) or fading phase (from the last cell).
  Platform::Routine LightCells(Platform::Ref<TenFrame> frame, std::int32_t count);
  Platform::Routine FadeCells(Platform::Ref<TenFrame> frame, std::int32_t count);

  NumberDrum _drum;
};

}  // namespace Velmoor::App::Classroom
