#pragma once
// MathCuisenaireRodsMakeLadder: five rod columns of heights 1 to 5 stand on five places in a
// shuffled order; the child swaps them by dragging (a column dropped on a place or on another
// column changes places with the column there) until column k stands on place k, and accepts. A
// monkey then climbs the staircase, or falls at the first wrong step, whose column glows.
//
// Life: show (the choice set in its swappable mode over the columns, one column per place) →
// reset (all columns white and draggable, a new random order, every order possible, the solved
// one included) → the child swaps → accept. The "number" parameters play no part.
//
// Mistakes: the first asks to swap columns; the second builds the staircase step by step with a
// number strip, letting the child drag only the two columns to swap and only onto their two
// places, counts the steps and rewinds. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "classroom/activities/numbers/MathChooseVariantActivity.h"
#include "platform/engine/Routine.h"
#include "platform/engine/math/Color.h"

namespace Platform {
class Animator;
class Transform;
}  // namespace Platform

namespace Quarn::Sound {
class Sound;
}

namespace Velmoor::Lib::Util {
class DraggableObject;
}

namespace Velmoor::App::Classroom {

class Mathpath;

class MathCuisenaireRodsMakeLadder : public MathChooseVariantActivity {
 public:
  static constexpr std::int32_t ColumnCount = 5;
  static constexpr float ShuffleMoveDuration = 0.6f;
  // A column released nearer than this (world x) to another column's centre swaps with it.
  static constexpr float SwapDistance = 0.5f;
  static constexpr float ColourStep = 0.2f;
  // A monkey controller that never reaches the awaited state must not stop the lesson.
  static constexpr float MonkeyStateWaitLimit = 5.0f;

  MathCuisenaireRodsMakeLadder();

  ResultType CheckResult() override;
  void UpdateResult(Base::Action<> onComplete) override;
  Platform::Routine TutorialCoroutine() override;
  bool StopTutorialCoroutine() override;

  // The first place whose column is not its own, or -1 when the ladder is right.
  std::int32_t GetFailIndex() const;
  // Plays level clip i − 1 (i > 0), then gives column i's "block" children its colour, 0.2 s
  // apart.
  Platform::Routine ColoriseColumn(std::int32_t i);
  // Every sprite of the column glows together and stays.
  void GlowColumn(const Platform::Ref<Velmoor::Lib::Util::DraggableObject>& column);
  // Only columns a and b can be dragged, and only onto place i and the place column i stands on.
  void LockAllColumnsExcluding(std::int32_t i,
                               const Platform::Ref<Velmoor::Lib::Util::DraggableObject>& a,
                               const Platform::Ref<Velmoor::Lib::Util::DraggableObject>& b);
  // The monkey's animations call these.
  void OnMonkeyFun();
  void OnMonkeySad();
  void OnMonkeyJump();

  // ---- what the scene holds (for the level and its tests) ------------------------------------
  const ChoiceSet& Choice() const noexcept { return _choiceSet; }
  ChoiceSet& Choice() noexcept { return _choiceSet; }
  // The column standing on place `place` (none when the place is empty or unknown).
  Platform::Ref<Velmoor::Lib::Util::DraggableObject> ColumnOnPlace(std::int32_t place) const;

  // ---- the view template's fields ---------------------------------------------------------
  // The five columns; column k (height k + 1) belongs on place k. Each column's direct children
  // whose names start with "block" are its unit blocks (sprite renderers); it carries a box
  // collider. Five are required (fewer: logged, the lesson shows nothing to swap).
  std::vector<Platform::Ref<Velmoor::Lib::Util::DraggableObject>> _columns;
  // The five places, in ladder order. As many as the columns.
  std::vector<Platform::Ref<Platform::Transform>> _dropPoints;
  // One colour per column for its blocks on success; a missing entry leaves the blocks white.
  std::vector<Platform::Color> _columnColors;
  // The number strip (tiles 0 to 5) of the second hint. May be absent (no strip).
  Platform::Ref<Mathpath> _mathpath;
  // The monkey (layer 0): triggers "Reset", "Jump"; int "WrongRodIndex"; bool "JumpWait"; states
  // "Happy_loop" and "Sad_loop_pos_0" to "Sad_loop_pos_4". May be absent (logged; not waited for).
  Platform::Ref<Platform::Animator> _monkey1;
  // The two ends of the tutorial hand's path. May be absent (no hand).
  Platform::Ref<Platform::Transform> _handStart;
  Platform::Ref<Platform::Transform> _handTarget;
  // Played by OnMonkeyFun, OnMonkeySad, OnMonkeyJump; each may be absent (silent).
  Platform::Ref<Quarn::Sound::Sound> _monkeyFunClip;
  Platform::Ref<Quarn::Sound::Sound> _monkeySadClip;
  Platform::Ref<Quarn::Sound::Sound> _monkeyJumpClip;
  // Colouring column i > 0 plays clip i − 1 (fewer clips: silent). May be empty.
  std::vector<Platform::Ref<Quarn::Sound::Sound>> _levelClips;

  // Phrase ids (the defaults are the shipped ids). The template is formatted with 1 to 11.
  std::string _weNeedToSwapColumnsAudioName;
  std::string _letsHelpMonkeyAudioName;
  std::string _columnsOneAudioNameTemplate;

 protected:
  void OnShow(const std::shared_ptr<ClassroomLevelViewController>& viewController,
              const Platform::Ref<ClassroomActivityDescriptor>& config,
              const ClassroomActivityData& data) override;
  Platform::Routine OnFirstFail() override;
  Platform::Routine OnSecondFail() override;
  Platform::Routine DuringRewindRoutine() override;
  bool IsTutorialWaitExplanation() const override { return false; }
  bool OmitWelcomingAndExplanationsPhrase() const override { return FailureCounter > 1; }
  void ResetStateInternal() override;

 private:
  bool Valid() const;
  void OnColumnLift(std::int32_t index, const Platform::Ref<Draggable>& column);
  void OnColumnSwapped(std::int32_t index, const Platform::Ref<Draggable>& column);
  void OnColumnHome(std::int32_t index, const Platform::Ref<Draggable>& column);
  bool NearAnotherColumn(std::int32_t place, const Platform::Ref<Draggable>& column) const;
  void SetBlocksColor(std::int32_t column, const Platform::Color& color);
  void PlayClip(const Platform::Ref<Quarn::Sound::Sound>& clip) const;
  // Waits until the monkey's layer-0 state is `state`: at once when it has no such state, at most
  // MonkeyStateWaitLimit otherwise (both logged).
  Platform::Routine WaitForMonkeyState(std::string state);
  Platform::Routine Speak(std::string phrase, float pause);
  Platform::Routine SpeakStep(std::int32_t n, float pause);
  Platform::Routine SuccessRoutine(Base::Action<> onComplete);
  Platform::Routine FailRoutine(Base::Action<> onComplete);
  void PingTile(std::int32_t tile);

  ChoiceSet _choiceSet;
};

}  // namespace Velmoor::App::Classroom
