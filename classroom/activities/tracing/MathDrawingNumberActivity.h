#pragma once
// MathDrawingNumberActivity: the child writes "number" (0 to 99) by tracing its digits. Each
// digit is a copy of its template (tens digit at -2, units at +2 along the copy's own x; a
// single digit stays where its template is), with a drawing layer that follows the finger.
// The answer is right when every digit's layer is completed.
//
// A stroke given up before the end of its contour is wiped as the finger lifts (with every other
// incomplete stroke) and the mascot is sad. After 5 s without drawing the help hand shows the
// strokes left. Right answer: the mascot, one apple rolled in per unit, the digits open, the
// number's name in the bubble, then everything moves out. Wrong answer: the sad mascot and a
// fresh drawing. First hint: the hand draws each digit while the screen is locked. Second hint:
// the same, then a whole copy of each digit in the helping colour to trace over while the hand
// keeps demonstrating until the answer is judged.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "classroom/activities/base/ClassroomActivityBase.h"
#include "classroom/activities/tracing/ClassroomActivityDrawingConfig.h"
#include "platform/engine/math/Color.h"

namespace Platform {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace Platform

namespace Quarn::Sound {
class Sound;
}

namespace Velmoor::App::Classroom {

class MathDrawingNumberDescriptor;
class MathDrawingNumberLayerComponent;

class MathDrawingNumberActivity : public ClassroomActivityBase {
 public:
  static constexpr std::int32_t MaxNumber = 99;
  // Apples start and leave this far right / left of their places.
  static constexpr float AppleFlyOffset = 21.0f;

  MathDrawingNumberActivity() = default;

  ResultType CheckResult() override;
  void UpdateResult(Base::Action<> onComplete) override;
  using ClassroomActivityBase::ResetState;
  void ResetState(ResultType result) override;
  Platform::Routine TutorialCoroutine() override;
  bool StopTutorialCoroutine() override;

  // ---- called by the digit layers ----------------------------------------------------------
  void OnDrawingLine();
  void OnDrawEnd(MathDrawingNumberLayerComponent& layer);
  void OnComplete(MathDrawingNumberLayerComponent& layer);

  bool IsCompleted() const;
  void ResetDrawing();

  // ---- what the scene shows (for the level and its tests) ----------------------------------
  std::int32_t CurrentNumber() const noexcept { return _currentNumber; }
  const std::vector<Platform::Ref<MathDrawingNumberDescriptor>>& DrawingDescriptors()
      const noexcept {
    return _drawingDescriptors;
  }
  const std::vector<Platform::Ref<Platform::GameObject>>& Apples() const noexcept {
    return _apples;
  }
  const std::vector<Platform::Ref<Platform::SpriteRenderer>>& WorkOnMistakesFilledSprites()
      const noexcept {
    return _workOnMistakesFilledSprites;
  }
  bool IsDraw() const noexcept { return _isDraw; }
  const ClassroomActivityDrawingConfig& DrawingConfig() const noexcept { return _drawingConfig; }
  const Platform::Ref<Platform::GameObject>& PaintBrush() const noexcept { return _paintBrush; }
  const Platform::Ref<Quarn::Sound::Sound>& DrawSound() const noexcept { return _drawSound; }
  const Platform::Vector3& BottomLeftCorner() const noexcept { return _bottomLeftCorner; }
  Platform::Vector3 BottomLeftCornerWorld() const;
  Platform::Vector3 RightTopCornerWorld() const;
  void RollInApples(std::int32_t count);
  void RollOutApples();

  // ---- the view template's fields ---------------------------------------------------------
  std::vector<Platform::Ref<MathDrawingNumberDescriptor>> _numberDescriptors;
  ClassroomActivityDrawingConfig _drawingConfig;
  Platform::Ref<Platform::GameObject> _paintBrush;
  Platform::Ref<Quarn::Sound::Sound> _drawSound;
  Platform::Ref<Platform::BoxCollider2D> _boundsCollider;
  std::vector<Platform::Ref<Platform::GameObject>> _appleTemplates;
  Platform::Ref<Platform::Transform> _appleCenterPosition;
  float _appleFlyDuration = 1.3f;
  float _appleDelay = 0.3f;
  float _appleGap = 1.0f;
  std::vector<std::string> _numberTids;
  Platform::Color _helpingFilledColor{1.0f, 1.0f, 1.0f, 0.5f};
  std::string _letsLookTogetherHowToAudioName = "Classroom_Math_Block1_Drawing_Mis1";
  std::string _letsLookTogetherAgainHowToAudioName = "Classroom_Math_Block1_Drawing_Mis2";

 protected:
  void OnEnable() override;
  void OnShow(const std::shared_ptr<ClassroomLevelViewController>& viewController,
              const Platform::Ref<ClassroomActivityDescriptor>& config,
              const ClassroomActivityData& data) override;
  Platform::Routine OnFirstFail() override;
  Platform::Routine OnSecondFail() override;
  bool IsTutorialWaitExplanation() const override { return false; }
  bool IsTutorialAfterWorkOnMistakes() const override { return true; }
  void OnCloseAndDestroy() override;

 private:
  void DestroyDigits();
  void DestroyHelpingCopies();
  void CreateDigit(std::int32_t digit, float shift);
  Platform::Ref<MathDrawingNumberLayerComponent> LayerOf(
      const Platform::Ref<MathDrawingNumberDescriptor>& descriptor) const;
  float RightDrawingDuration() const;
  Platform::Routine SuccessRoutine(Base::Action<> onComplete);
  Platform::Routine FailureRoutine(Base::Action<> onComplete);
  Platform::Routine FingerDemonstration(Platform::Ref<MathDrawingNumberDescriptor> descriptor);
  Platform::Routine FingerDemonstrationAll();
  Platform::Routine HandDemonstration(Platform::Ref<MathDrawingNumberDescriptor> descriptor);
  Platform::Routine InactivityDemonstration();
  Platform::Routine LoopingHandDemonstration();
  void ShowHand(const Platform::Vector3& position);

  std::int32_t _currentNumber = 0;
  std::vector<Platform::Ref<MathDrawingNumberDescriptor>> _drawingDescriptors;
  bool _isDraw = false;
  std::vector<Platform::Ref<Platform::GameObject>> _apples;
  std::vector<Platform::Ref<Platform::SpriteRenderer>> _workOnMistakesFilledSprites;
  Platform::Coroutine _failShowDrawRoutine;
  Platform::Tween _tutorialHandMoveTween;
  Platform::Vector3 _bottomLeftCorner;
};

}  // namespace Velmoor::App::Classroom
