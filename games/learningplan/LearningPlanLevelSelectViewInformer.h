#pragma once
// The plan's map: a horizontally scrolling landscape whose level buttons lie along a path,
// grouped on islands, with a cat marker that walks along the path to the level the child taps,
// a progress panel for the step nearest the screen's middle, a help hand and a download fill on
// levels whose bundles are still arriving. It reads the steps, the levels and the saved progress
// of the running plan state, and hands a level the child starts back to it.
//
// The view is made anew on every return to the map and builds everything when enabled; the
// descriptors keep their loading state between views and report it to the new items. At most one
// cat walk, one scroll move and one pending help hand run at a time; all of them end with the
// view.

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "games/learningplan/LearningPlanMap.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"
#include "shell/app/levels/ITrackingItemInformer.h"
#include "shell/app/ui/ViewInformer.h"
#include "shell/learningplan/Step.h"

namespace Platform {
class BezierCurve;
class ScrollRect;
class Transform;
}  // namespace Platform

class AdvancedButton;

namespace Base::Reflection {
class Registry;
}

namespace Velmoor::App::LearningPlan {

void RegisterLearningPlanGameTypes(Base::Reflection::Registry& registry);

class LearningPlanGameState;

class LearningPlanLevelSelectViewInformer final : public ViewInformer {
 public:
  // One plan level on the map.
  class LevelItem final : public ITrackingItemInformer {
   public:
    ButtonState State = ButtonState::None;
    Skills::Skill GameIcon = Skills::Skill::All;
    std::int32_t Number = 0;
    Platform::Color StepColor;
    bool IsLoading = false;
    float LoadingProgress = 0.0f;
    // The curve parameter of the path point nearest the level's button.
    float PathPointOffset = 0.0f;
    DescriptorRef Descriptor;

    void SetDownLoadFill(float progress) override { LoadingProgress = progress; }
    void SetDownloading(bool isDownloading) override { IsLoading = isDownloading; }
  };

  // One drawn island.
  struct IslandItem {
    Skills::Skill GameIcon = Skills::Skill::All;
    // The icon of a following JoinLast island.
    Skills::Skill GameIcon2 = Skills::Skill::All;
    Step::Island::Environment Environment = Step::Island::Environment::Grass;
  };

  LearningPlanLevelSelectViewInformer() = default;

  // The progress panel.
  std::int32_t StepNumber() const noexcept { return _step; }
  const Platform::Color& StepColor() const noexcept { return _stepColor; }
  const Platform::Color& StepBackColor() const noexcept { return _stepBackColor; }
  const StepProgress& CurrentStepProgress() const noexcept { return _stepProgress; }

  const std::vector<std::shared_ptr<LevelItem>>& Levels() const noexcept { return _levels; }
  const std::vector<IslandItem>& Islands() const noexcept { return _islands; }
  const std::shared_ptr<LevelItem>& CatItem() const noexcept { return _catItem; }
  float CurrentPathOffset() const noexcept { return _currentPathOffset; }
  const Platform::Ref<Platform::Transform>& Cat() const noexcept { return _cat; }
  const Platform::Ref<Platform::GameObject>& TutorialHand() const noexcept { return _tutorialHand; }
  const std::vector<Platform::Ref<::AdvancedButton>>& LevelButtons() const noexcept {
    return _levelButtons;
  }
  const Platform::Sequence& CatTween() const noexcept { return _catTween; }

  void CenterOnLevel(const ILearningPlanLevelDescriptor* centeredDescriptor);
  void CenterAtMaxLevel();
  void ShowHelpHand();
  void ShowHelpHandWithDelay();
  // Scrolls to the cat.
  void OnNavigateClicked();
  // The child taps level button `b`.
  void OnLevelButtonClicked(std::size_t b);
  void SetCatAtLevel(std::size_t index);
  void UpdateCurrentStepProgress();
  bool IsLevelOnScreen(std::size_t button, Platform::Vector3& viewportPoint) const;

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  friend void RegisterLearningPlanGameTypes(Base::Reflection::Registry& registry);

  void Build(LearningPlanGameState& plan);
  void StartLevel(const DescriptorRef& descriptor);
  void FadeAndStart(const DescriptorRef& descriptor);
  void WalkCatTo(std::size_t b);
  Platform::Vector3 ViewportPoint(const Platform::Vector3& world) const;
  std::optional<std::size_t> ButtonOf(const std::shared_ptr<LevelItem>& item) const;
  std::optional<std::size_t> IndexOf(const std::shared_ptr<LevelItem>& item) const;
  float CenteringPosition(std::size_t button) const;
  Platform::Vector3 InCatSpace(const Platform::Vector3& world) const;

  // The document's fields.
  Platform::Ref<Platform::Transform> _levelButtonsContainer;
  Platform::Ref<Platform::ScrollRect> _scrollRect;
  Platform::Ref<Platform::Transform> _cat;
  Platform::Ref<Platform::BezierCurve> _pathCurve;
  Platform::Ref<Platform::GameObject> _tutorialHand;

  std::int32_t _step = 0;
  Platform::Color _stepColor;
  Platform::Color _stepBackColor;
  StepProgress _stepProgress;
  std::vector<std::shared_ptr<LevelItem>> _levels;
  std::vector<IslandItem> _islands;
  std::vector<Platform::Ref<::AdvancedButton>> _levelButtons;
  std::vector<Platform::InspectorEvent<>::Listener> _clickListeners;
  Platform::InspectorEvent<Platform::Vector2>::Listener _scrollListener;
  std::shared_ptr<LevelItem> _catItem;
  float _currentPathOffset = 0.0f;
  Platform::Tween _handTween;
  Platform::Sequence _catTween;
  Platform::Tween _scrollRectMoveTween;
  std::optional<std::size_t> _previousStep;
  bool _hasPreviousStep = false;
  std::mt19937 _random{std::random_device{}()};
};

}  // namespace Velmoor::App::LearningPlan
