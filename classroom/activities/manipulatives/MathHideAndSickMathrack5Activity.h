#pragma once
// MathHideAndSickMathrack5Activity: a two-rope abacus with monkeys playing hide-and-seek. The
// child pushes apples to the left on the upper rope, the lower one or both, so that the left
// apples of the two ropes together make "number". Both signs show "?" while the child works and
// flip to each rope's count when the answer is right; the monkeys cheer ("Right" true, "Action")
// or are sad ("Right" false, "Action").
//
// Mistakes: the first speaks _firstFailExplanationPhrase1. The second (locked) is a scripted
// demonstration: the monkeys count off, the number (five in the lesson's data) is made on the
// upper rope, then one less on the upper and one on the lower, the child making each step with
// the screen unlocked while the lit apples are counted aloud; then the ropes rewind.
//
// Tutorial: a moving hand across the signs while both ropes are empty on the left, the
// accept-button hand after.

#include <cstdint>
#include <string>
#include <vector>

#include "classroom/activities/base/ClassroomActivityBase.h"
#include "platform/engine/math/Color.h"

namespace Platform {
class Animator;
class Collider2D;
class RichTextLabel;
class Transform;
}  // namespace Platform

namespace Quarn::Sound {
class Sound;
}

namespace Velmoor::App::Classroom {

class AbacusRow;
class MonkeySounds;
class NumberSounds;

class MathHideAndSickMathrack5Activity : public ClassroomActivityBase {
 public:
  static constexpr std::int32_t ApplesPerRope = 10;
  static constexpr float FlipHalfDuration = 0.3f;
  static constexpr float RewindMoveDuration = 1.0f;
  static constexpr float RewindStep = 0.5f;
  static constexpr float HighlightStep = 0.1f;
  static constexpr float TutorialHandScale = 0.35f;

  MathHideAndSickMathrack5Activity() = default;

  ResultType CheckResult() override;
  void UpdateResult(Base::Action<> onComplete) override;
  Platform::Routine TutorialCoroutine() override;

  // Bound in the view template to taps on the monkeys; the second hint uses it too.
  void PlayMonkeyInteraction(std::int32_t index);
  void ShowNumberUpper();
  void ShowNumberLower();

  std::int32_t CorrectAnswer() const noexcept { return _correctAnswer; }

  // ---- the view template's fields ---------------------------------------------------------
  // The monkeys: state "Idle"; triggers "Idle", "Tap", "Action"; boolean "Right". May be empty.
  std::vector<Platform::Ref<Platform::Animator>> _monkeys;
  // The two ropes; required (without them the lesson logs and shows no apples).
  Platform::Ref<AbacusRow> _abacusRowUpper;
  Platform::Ref<AbacusRow> _abacusRowLower;
  // The two apple templates for the ropes (apples 0–4 and 5–9 of a group).
  std::vector<Platform::Ref<Platform::Collider2D>> _apples;
  // The number signs (transforms that flip) and their texts.
  Platform::Ref<Platform::Transform> _roundNumberUpper;
  Platform::Ref<Platform::RichTextLabel> _roundNumberTextUpper;
  Platform::Ref<Platform::Transform> _roundNumberLower;
  Platform::Ref<Platform::RichTextLabel> _roundNumberTextLower;
  // Text colour while a sign is hidden ("?") and once it shows its count.
  Platform::Color _roundNumberDefaultColor = Platform::Color::White();
  Platform::Color _roundNumberActiveColor = Platform::Color::White();
  // Happy, sad and interaction sounds; may be absent (silent).
  Platform::Ref<MonkeySounds> _monkeySounds;
  // Phrase names of the spoken numbers, entry n for n; may be absent (the common numbers).
  Platform::Ref<NumberSounds> _numberSounds;
  // Each may be absent: skipped.
  Platform::Ref<Quarn::Sound::Sound> _numberFlipClip;
  Platform::Ref<Quarn::Sound::Sound> _appleOutlineClip;
  // Phrase of the first hint.
  std::string _firstFailExplanationPhrase1;
  // The second hint's ten phrases, indices 0–9, in speaking order; missing ones are skipped.
  std::vector<std::string> _secondFailExplanationPhrases;

 protected:
  void Awake() override;
  void Activate() override;
  void Deactivate() override;
  void OnShow(const std::shared_ptr<ClassroomLevelViewController>& viewController,
              const Platform::Ref<ClassroomActivityDescriptor>& config,
              const ClassroomActivityData& data) override;
  Platform::Routine OnFirstFail() override;
  Platform::Routine OnSecondFail() override;
  Platform::Routine DuringRewindRoutine() override;
  void ResetStateInternal() override;
  void OnCloseAndDestroy() override;

 private:
  bool HasRows() const;
  void ShowRoundNumber(std::int32_t count, const Platform::Ref<Platform::Transform>& sign,
                       const Platform::Ref<Platform::RichTextLabel>& text);
  void SetMonkeysResult(bool right);
  void PlaySound(const Platform::Ref<Quarn::Sound::Sound>& sound) const;
  void Highlight(const Platform::Ref<Platform::Collider2D>& apple);
  // One frame of the second hint's counting: see the source.
  void UpdateItemGlow(AbacusRow& row, std::int32_t& count,
                      const Platform::Ref<Platform::RichTextLabel>& text, bool movingLeft);
  Platform::Routine PlayPhrase(std::size_t index);
  Platform::Routine WaitForCount(Platform::Ref<AbacusRow> row, std::int32_t& count,
                                 Platform::Ref<Platform::RichTextLabel> text, bool movingLeft,
                                 std::int32_t target);
  Platform::Routine RewindRow(Platform::Ref<AbacusRow> row);

  float _scaleXInitial = 1.0f;
  std::int32_t _correctAnswer = 0;
  bool _isDrag = false;
  std::vector<Base::Subscription> _dragSubscriptions;
  std::vector<Platform::Tween> _tweens;
};

}  // namespace Velmoor::App::Classroom
