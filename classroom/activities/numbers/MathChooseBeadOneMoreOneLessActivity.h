#pragma once
// MathChooseBeadOneMoreOneLessActivity: a necklace of three numbered beads hangs in front of the
// bear lady with one bead missing (an empty outline). One more ("oneLess" false): the necklace
// reads n − 2, n − 1, gap; one less: gap, n + 1, n + 2. The child drags one of the loose beads into
// the gap (any release puts it there; a second bead pushes the first one home) and accepts: a
// right bead sends all beads onto the bear lady's necklace, a wrong one makes her angry.
//
// Every reset destroys and rebuilds all beads (new colours, values and place of the right bead).
// Mistakes: the first makes her unhappy and invites counting; the second puts a die of crystals
// under each necklace place and counts them in the necklace's order (one less: right to left),
// shows the right bead, waits for it in the gap and rewinds. Main thread only.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "classroom/activities/numbers/MathChooseVariantActivity.h"
#include "platform/engine/Routine.h"

namespace Platform {
class Animator;
class GameObject;
class Transform;
}  // namespace Platform

namespace Quarn::Sound {
class Sound;
}

namespace Velmoor::App::Classroom {

class Dice;

class MathChooseBeadOneMoreOneLessActivity : public MathChooseVariantActivity {
 public:
  static constexpr float ShadowAlpha = 161.0f / 255.0f;
  static constexpr float ShadowFadeDuration = 0.22f;
  static constexpr int BeadSortingOrder = 4;
  static constexpr int BeadTextSortingOrder = 5;
  static constexpr float WrongWait = 4.0f;
  static constexpr float SuccessFlightDuration = 2.0f;

  MathChooseBeadOneMoreOneLessActivity();

  ResultType CheckResult() override;
  void UpdateResult(Base::Action<> onComplete) override;
  Platform::Routine TutorialCoroutine() override;
  bool StopTutorialCoroutine() override;
  void OnTaskExplanationCompleted() override;

  // ---- what the scene holds (for the level and its tests) ------------------------------------
  bool IsOneLess() const noexcept { return _isOneLess; }
  std::int32_t CorrectPlaceIndex() const noexcept { return _correctPlaceIndex; }
  // The loose beads, one per choice place.
  const std::vector<Platform::Ref<Draggable>>& Choices() const noexcept { return _choices; }
  // The necklace's display beads and, at the gap, the outline.
  const std::vector<Platform::Ref<Platform::GameObject>>& NecklaceBeads() const noexcept {
    return _necklaceBeadsMock;
  }
  // The value shown at necklace place `index` (-1 at the gap and out of range).
  std::int32_t NecklaceValue(std::int32_t index) const;
  const ChoiceSet& Choice() const noexcept { return _choiceSet; }
  ChoiceSet& Choice() noexcept { return _choiceSet; }
  const Platform::Ref<Draggable>& CorrectObject() const noexcept { return _correctObject; }
  const std::vector<Platform::Ref<Dice>>& HintDice() const noexcept { return _dice; }

  // ---- the view template's fields ---------------------------------------------------------
  // The bear lady: triggers "Reset", "Right", "Wrong", "Unhappy"; her object carries a box
  // collider (switched off while a bead is held). May be absent (logged; no reactions).
  Platform::Ref<Platform::Animator> _animator;
  // The empty bead outline shown in the gap (required for the gap to show).
  Platform::Ref<Platform::GameObject> _beadContour;
  // Beads of different colours; each has a draggable, a box collider, a text and children
  // "Shadow" and "ShadowFlat" with sprites. At least one is required (none: logged, no beads).
  std::vector<Platform::Ref<Platform::GameObject>> _beadTemplates;
  // Where the beads to choose from stand; at least as many as _variants.
  std::vector<Platform::Ref<Platform::Transform>> _choicePositions;
  // The three necklace places, left to right.
  std::vector<Platform::Ref<Platform::Transform>> _variants;
  // The places on the bear lady's necklace, one per necklace place.
  std::vector<Platform::Ref<Platform::Transform>> _bearessBeads;
  // Start of the tutorial's moving hand (may be absent: no hand).
  Platform::Ref<Platform::Transform> _moveHandStart;
  // Where the speech bubble points (may be absent: no bubble).
  Platform::Ref<Platform::Transform> _bubblePoint;
  // Lifting and putting down a bead; the bear lady's happy, angry and counting voices. Each may
  // be absent (silent).
  Platform::Ref<Quarn::Sound::Sound> _beadTakeClip;
  Platform::Ref<Quarn::Sound::Sound> _beadPutClip;
  Platform::Ref<Quarn::Sound::Sound> _bearWomanHappy;
  Platform::Ref<Quarn::Sound::Sound> _bearWomanAngry;
  Platform::Ref<Quarn::Sound::Sound> _bearCount;
  // A die of crystals for the second hint (may be absent: the hint counts nothing).
  Platform::Ref<Dice> _crystalDiceTemplate;
  // One die place under each necklace place.
  std::vector<Platform::Ref<Platform::Transform>> _crystalDicePositions;

  // Phrase ids.
  std::string _letsUnderstandWhatOneMoreMeansAudioName;
  std::string _letsUnderstandWhatOneLessMeansAudioName;
  std::string _andOneMoreAudioName;
  std::string _andOneLessAudioName;
  std::string _thisIsCorrectBeadAudioName;
  std::string _nowPlaceTheCorrectBeadAudioName;

 protected:
  void OnShow(const std::shared_ptr<ClassroomLevelViewController>& viewController,
              const Platform::Ref<ClassroomActivityDescriptor>& config,
              const ClassroomActivityData& data) override;
  Platform::Routine OnFirstFail() override;
  Platform::Routine OnSecondFail() override;
  bool IsTutorialWaitExplanation() const override { return false; }
  bool OmitWelcomingAndExplanationsPhrase() const override { return FailureCounter > 1; }
  void ResetStateInternal() override;

 private:
  Platform::Ref<Platform::GameObject> NewBeadTemplate();
  void OnBeadLift(std::int32_t index, const Platform::Ref<Draggable>& bead);
  void OnBeadPut(std::int32_t index, const Platform::Ref<Draggable>& bead);
  void OnBeadReturn(std::int32_t index, const Platform::Ref<Draggable>& bead);
  void SetColliderOfBearLady(bool enabled);
  void PlayClip(const Platform::Ref<Quarn::Sound::Sound>& clip) const;
  Platform::Routine AfterCompletedCoroutineJumpSuccess(Platform::Ref<Platform::Animator> animator,
                                                       Base::Action<> onComplete);
  Platform::Routine FailRoutine(Base::Action<> onComplete);
  Platform::Routine CountCrystals(const Platform::Ref<Dice>& dice, std::int32_t count);
  Platform::Routine RewindDemonstration();
  void DestroyBeads();

  std::vector<Platform::Ref<Draggable>> _choices;
  std::vector<Platform::Ref<Platform::GameObject>> _necklaceBeadsMock;
  std::vector<std::int32_t> _necklaceValues;
  std::vector<std::pair<std::int32_t, Platform::Ref<Platform::GameObject>>> _usedColorVariants;
  bool _isOneLess = false;
  std::int32_t _correctPlaceIndex = 2;
  Platform::Ref<Draggable> _correctObject;
  ChoiceSet _choiceSet;
  std::vector<Platform::Ref<Dice>> _dice;
  bool _tutorialRunning = false;
};

}  // namespace Velmoor::App::Classroom
