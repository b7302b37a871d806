#pragma once
// MathNumberBondsChooseAllTermsWithSumActivity: every way of splitting one sum. A house shows the
// sum (_sum, a scene value) and n windows, each with a term on its left sash and an empty right
// place; below lie n loose sashes. The child fills every window (a drag, or a tap that sends an
// inventory sash to the first empty window and a placed sash home) so that in each window the two
// numbers make the sum, then accepts. The parrots react window by window, then the mascot.
//
// Numbers: an odd sum has n = sum + 1 windows showing 0..sum, an even sum n = sum windows showing
// 1..sum; the sashes are 0..n − 1. Both are shuffled at every reset, so every window has exactly
// one sash that completes it.
//
// Life of one showing: Awake sizes the move slots by the window count, hands each window the
// parrot tap sound and adds a DragAndDropLogic over the inventory sashes with one drop point per
// window (its right sash's place; a miss flies the sash back to its slot) → every reset draws the
// numbers, empties the windows, sends the sashes home and clears the ten frame → free play with
// the inactivity tutorial (a moving hand from the inventory to the windows until every window is
// filled, then the accept hand) → on accept the parrots react (WindowAnimations), then the
// mascot's success or failure animation.
//
// Mistakes: the first replays _firstFailExplanationPhrase; the second and later ones run the
// guided hint (MathNumberBondsChooseAllTermsWithSumHints.cpp): the child places one sash at a
// time, each explained on the ten frame, and only the explained window takes it (_isWOM2); taps
// are ignored meanwhile. The hint ends with the rewind.
//
// Sash state: Index is the sash's place in _inventory (its inventory slot), LastPointIndex the
// window it is in (−1 in the inventory). A window counts as filled from the moment a sash is sent
// to it. Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "classroom/activities/numbers/MathNumberActivity.h"
#include "platform/engine/math/Color.h"

namespace Platform {
class Animator;
class RichTextLabel;
class SpriteRenderer;
}  // namespace Platform

namespace Quarn::Sound {
class Sound;
}

namespace Velmoor::App::Classroom {

class DragAndDropLogic;
class DraggableTextNumberWithOutline;
class TenFrame;
class Window;

class MathNumberBondsChooseAllTermsWithSumActivity : public MathNumberActivity {
 public:
  static constexpr float SashMoveDuration = 0.6f;
  static constexpr float AfterWindowAnimationsWait = 1.0f;
  static constexpr float TutorialHandStartDelay = 5.0f;
  static constexpr float TutorialHandDelay = 5.0f;
  static constexpr float TutorialHandDuration = 3.0f;
  static constexpr float TutorialHandScale = 0.7f;
  static constexpr float GlowDuration = 2.0f;
  static constexpr float GlowMinAlpha = 0.4f;
  static constexpr float BoardFadeDuration = 0.4f;
  static constexpr float CellColorDuration = 0.2f;
  static constexpr float NarrationPause = 0.5f;

  MathNumberBondsChooseAllTermsWithSumActivity() = default;

  using MathNumberActivity::ResetState;
  // The base reset, then _sumText shows _sum.
  void ResetState(ResultType result) override;
  // Every window complete for _sum.
  bool IsCompleted() override;
  Platform::Routine TutorialCoroutine() override;
  Platform::Routine AfterCompletedCoroutine(Platform::Ref<Platform::Animator> animator,
                                            Base::Action<> onComplete) override;
  Platform::Routine AfterFailedCoroutineWithReset(Platform::Ref<Platform::Animator> animator,
                                                  Base::Action<> onComplete) override;

  // ---- bound in the view template -------------------------------------------------------------
  // A tap on inventory sash `index` (ignored while the guided hint runs): an inventory sash goes
  // to the first empty window, a placed one back to its slot.
  void SashTapHandler(std::int32_t index);

  // ---- the lesson's operations --------------------------------------------------------------
  // Lifts the sash to the drag layer, moves it (0.6 s by the callers) and plays the put sound,
  // calls onComplete, then puts its layers back. Stored in the sash's move slot by the callers.
  Platform::Routine MoveSash(Platform::Ref<DraggableTextNumberWithOutline> sash, std::int32_t index,
                             Platform::Vector3 endPosition, bool localMove, float duration,
                             Base::Action<> onComplete);
  // Stops sash `index`'s move; with restoreLayers its layers come back when one was running.
  void StopMoveSash(const Platform::Ref<DraggableTextNumberWithOutline>& sash, std::int32_t index,
                    bool restoreLayers);
  // The board transparent, no cells, every cell blink stopped.
  void HideTenframe();
  // Every window's Action for _sum.
  void WindowAnimations();

  // ---- what the scene shows (for the level and its tests) ----------------------------------
  std::int32_t Sum() const noexcept { return _sum; }
  bool IsWOM2() const noexcept { return _isWOM2; }
  std::int32_t WindowIndex() const noexcept { return _windowIndex; }
  std::int32_t DraggingSashCount() const noexcept { return _draggingSashCount; }
  const Platform::Ref<DragAndDropLogic>& DragLogic() const noexcept { return _dragAndDropLogic; }
  // Whether some window has no sash.
  bool HasEmptyWindow() const;

  // ---- the view template's fields ---------------------------------------------------------
  // The sum; no parameter sets it (the lesson's phrases are those of the bonds of 5).
  std::int32_t _sum = 5;
  // Shows the sum. May be absent.
  Platform::Ref<Platform::RichTextLabel> _sumText;
  // The n loose sashes; sash i starts in inventory slot i (its parent, at local zero). Each has a
  // button bound to SashTapHandler(i).
  std::vector<Platform::Ref<DraggableTextNumberWithOutline>> _inventory;
  // The n windows, in screen order (as many as the sashes). Each parrot's button is bound to its
  // window's ParrotTapHandler.
  std::vector<Platform::Ref<Window>> _windows;
  // A sash is picked up; a sash lands (also at the end of every sash move). Each may be absent.
  Platform::Ref<Quarn::Sound::Sound> _sashTakeSound;
  Platform::Ref<Quarn::Sound::Sound> _sashPutSound;
  // Parrots on failure; a parrot's tap; parrots on success. Each may be absent.
  Platform::Ref<Quarn::Sound::Sound> _parrotCrySound;
  Platform::Ref<Quarn::Sound::Sound> _parrotTapSound;
  Platform::Ref<Quarn::Sound::Sound> _parrotSleepSound;
  // The ten frame's board, transparent outside the hint. May be absent.
  Platform::Ref<Platform::SpriteRenderer> _tenFrameSpriteRenderer;
  // The hint's ten frame (at least _sum cells, each a sprite renderer). May be absent (logged
  // when the hint needs it; the narration still speaks).
  Platform::Ref<TenFrame> _tenFrame;
  // The hint's cell colours: the window's term, the picked sash's part.
  Platform::Color32 _green{0, 200, 0, 255};
  Platform::Color32 _magenta{220, 0, 200, 255};
  // The phrases; each defaults to its id.
  std::string _firstFailExplanationPhrase =
      "Classroom_Math_Block2_NumberBonds_Choose_AllTerms_WithSum_5_Mis1";
  std::string _classroom_Math_Block2_NumberBonds_Choose_AllTerms_WithSum_Mis2 =
      "Classroom_Math_Block2_NumberBonds_Choose_AllTerms_WithSum_5_Mis2";
  std::string _classroom_Math_Block2_NumberBonds_Choose_AllTerms_WithSum_Mis2_1 =
      "Classroom_Math_Block2_NumberBonds_Choose_AllTerms_WithSum_5_Mis2_1";
  std::string _classroom_Math_Block2_NumberBonds_Choose_AllTerms_WithSum_Mis2_2 =
      "Classroom_Math_Block2_NumberBonds_Choose_AllTerms_WithSum_5_Mis2_2";
  std::string _classroom_Math_Block2_NumberBonds_Choose_AllTerms_WithSum_Mis2_3 =
      "Classroom_Math_Block2_NumberBonds_Choose_AllTerms_WithSum_5_Mis2_3";
  std::string _classroom_Math_Block2_NumberBonds_Choose_Terms_WithSum_Mis2_4 =
      "Classroom_Math_Block2_NumberBonds_Choose_Terms_WithSum_Mis2_4";
  std::string _classroom_Math_Block2_NumberBonds_Choose_AllTerms_WithSum_Mis2_4 =
      "Classroom_Math_Block2_NumberBonds_Choose_AllTerms_WithSum_5_Mis2_4";
  std::string _classroom_Math_Block2_NumberBonds_Choose_AllTerms_WithSum_5_Mis2_1n =
      "Classroom_Math_Block2_NumberBonds_Choose_AllTerms_WithSum_5_Mis2_1n";

 protected:
  void Awake() override;
  Platform::Routine OnFirstFail() override;
  // The guided hint (MathNumberBondsChooseAllTermsWithSumHints.cpp).
  Platform::Routine OnSecondFail() override;
  void ResetStateInternal() override;

 private:
  // ---- the drag handlers --------------------------------------------------------------------
  void BeginDrag(std::int32_t index);
  bool SkipDropPoint(std::int32_t index, std::int32_t windowIndex) const;
  void DropPointFound(std::int32_t index, std::int32_t windowIndex);
  void EndDrag(std::int32_t index);

  // Starts sash `index`'s move into its slot of _moveCoroutines.
  void StartMoveSash(const Platform::Ref<DraggableTextNumberWithOutline>& sash, std::int32_t index,
                     const Platform::Vector3& endPosition, bool localMove,
                     Base::Action<> onComplete);
  // Sends the sash to window `windowIndex` (it holds it from now on); it lands there, and with
  // markPointFound its landing counts as the child's act.
  void SendSashToWindow(const Platform::Ref<DraggableTextNumberWithOutline>& sash,
                        std::int32_t windowIndex, bool markPointFound);
  Platform::Ref<DraggableTextNumberWithOutline> Sash(std::int32_t index) const;
  Platform::Ref<Window> WindowAt(std::int32_t index) const;
  void PlaySound(const Platform::Ref<Quarn::Sound::Sound>& sound) const;
  void SetScreenLocked(bool locked) const;

  // ---- the guided hint's steps ------------------------------------------------------------------
  Platform::Routine PutSash(std::int32_t iteration);
  Platform::Routine WaitPutSash();
  Platform::Routine GlowSelectedSash(Platform::Ref<Window> window, std::int32_t windowIndex,
                                     std::int32_t term);
  Platform::Routine TutorialHandCoroutine();
  // At least one sash is being dragged.
  bool Predicate() const { return _draggingSashCount > 0; }
  void StopHandRoutine();
  void StopWaitPutSash();
  // Glows the outline into slot `index` of `tweens`; nothing for a missing outline.
  static void GlowInto(const Platform::Ref<Platform::SpriteRenderer>& outline,
                       std::optional<std::vector<Platform::Tween>>& tweens, std::int32_t index);
  // Stops the blink of slot `index`; an empty slot (or no array) is left alone.
  static void StopBlink(const Platform::Ref<Platform::SpriteRenderer>& outline,
                        const std::optional<std::vector<Platform::Tween>>& tweens,
                        std::int32_t index);
  // Cell `index` of the ten frame as a sprite renderer; none when missing.
  Platform::Ref<Platform::SpriteRenderer> Cell(std::int32_t index) const;
  std::int32_t CellCount() const;
  void TweenCellColors(std::int32_t magentaCells);

  Platform::Ref<DragAndDropLogic> _dragAndDropLogic;
  std::vector<Platform::Tween> _moveTweens;
  std::vector<Platform::Coroutine> _moveCoroutines;
  bool _isPointFound = false;
  bool _isBeginDrag = false;
  std::int32_t _draggingSashCount = 0;
  bool _isWOM2 = false;
  Platform::Ref<DraggableTextNumberWithOutline> _selectedSash;
  std::int32_t _windowIndex = -1;
  std::optional<std::vector<Platform::Tween>> _inventoryTweens;
  std::optional<std::vector<Platform::Tween>> _windowLeftTweens;
  std::optional<std::vector<Platform::Tween>> _windowRightTweens;
  std::optional<std::vector<Platform::Tween>> _tenframeTweens;
  Platform::Coroutine _waitPutSashCoroutine;
  Platform::Coroutine _tutorialHandCoroutine;
  Platform::Tween _boardTween;
};

}  // namespace Velmoor::App::Classroom
