#pragma once
// MathChooseTenFrameVoiceNumberActivity: the ten frame for a spoken number. The task phrase names
// "number"; four ten frames show different numbers of dots (one of them "number", the others
// drawn from 1 to "maxNumber"), and the child taps the frame with that many dots and accepts. A
// right answer shows the number on the display beside the gates.
//
// The frames are dealt in ResetState(result) only, at the first showing and at each restart
// after a wrong answer; the rewinds of the hints keep them. With "maxNumber" 4 or more the four
// numbers differ; with 3 one wrong number may appear on two frames. Parameters that leave no
// wrong number to draw are logged and the rule is relaxed, so the lesson always deals.
//
// Mistakes: the first repeats the number in a bubble; the second also counts the dots of the
// right frame and marks it. The inactivity tutorial blinks the frames every 7 s until the first
// tap, then points at the accept button; it starts again after the first hint.

#include <cstdint>
#include <string>
#include <vector>

#include "classroom/activities/numbers/MathNumberGatesActivity.h"

namespace Velmoor::App::Classroom {

class SelectableTenFrame;

class MathChooseTenFrameVoiceNumberActivity : public MathNumberGatesActivity {
 public:
  static constexpr std::int32_t _tenFramesCount = 4;

  MathChooseTenFrameVoiceNumberActivity() = default;

  void ResetState(ResultType result) override;
  void UpdateResult(Base::Action<> onComplete) override;
  Platform::Routine TutorialCoroutine() override;
  bool StopTutorialCoroutine() override;

  // Set as every frame's OnTenFrameClick at reset.
  void TenFrameClickHandler(const Platform::Ref<SelectableTenFrame>& frame);
  // The tutorial's blink: every frame shows its selection sprite glowing, then fading out.
  void TenFramesBlink();
  void StopTenFramesBlink();
  // Only the chosen frame keeps its selection sprite.
  void StopTenFrameBlink(const Platform::Ref<SelectableTenFrame>& frame);

  const Platform::Ref<SelectableTenFrame>& SelectedSelectableTenFrame() const noexcept {
    return _selectedSelectableTenFrame;
  }

  // ---- the view template's fields ---------------------------------------------------------
  // The four choices.
  std::vector<Platform::Ref<SelectableTenFrame>> _tenFrames;
  // The number display: integer "Number", trigger "SetNumber"; may be absent (no display).
  Platform::Ref<Platform::Animator> _numbers;
  // A frame is tapped / the number display is shown; either may be absent.
  Platform::Ref<Quarn::Sound::Sound> _tenFrameTapSound;
  Platform::Ref<Quarn::Sound::Sound> _numberSound;
  // Where the speech bubble with the number points; absent: the bubble is not shown.
  Platform::Ref<Platform::Transform> _bubblePosition;
  // Phrase ids.
  std::string _letsListenWhantNumberAudioName =
      "Classroom_Math_Block1_Choose_TenFrame_VoiceNumber_Mis1";
  std::string _letsCountThemTogetherAudioName =
      "Classroom_Math_Block1_Choose_TenFrame_VoiceNumber_Mis2";

 protected:
  Platform::Routine OnFirstFail() override;
  Platform::Routine OnSecondFail() override;
  bool IsTutorialAfterWorkOnMistakes() const override { return true; }

 private:
  void DealTenFrames();
  std::int32_t DrawWrongNumber(std::vector<std::int32_t>& useCounts, std::int32_t maxValue);
  Platform::Ref<SelectableTenFrame> RightTenFrame() const;
  void ShowNumberBubble();
  void HideNumberBubble();
  Platform::Routine HideRightFrameDemonstration(Platform::Ref<SelectableTenFrame> frame,
                                                std::int32_t dots);

  Platform::Ref<SelectableTenFrame> _selectedSelectableTenFrame;
  // Cleared by reset; read and cleared by the tutorial's last step.
  bool _tenFrameClicked = false;
  // The blink of each frame, by frame index.
  std::vector<Platform::Tween> _tweens;
};

}  // namespace Velmoor::App::Classroom
