#pragma once
// The plan's map: a horizontally scrolling landscape whose level buttons lie along a path,
// grouped on islands, with a cat marker that walks along the path to the level the child taps,
// a progress panel for the step nearest the screen's middle, a help hand and a download fill on
// levels whose bundles are still arriving.
//
// The plan state makes the view anew on every return to the map and hands it its model (the
// steps, the saved progress, the camera the UI is seen through); the view builds everything then
// and again whenever it is enabled with a model. What it computes it offers as bound properties:
// the panel's step, colours and progress on the view, each level's look on its item (the
// button's binding context gets the item), the islands as a bound list. It never starts a level
// itself: a tap that finds its level ready raises LevelChosen, a cat that sets off to another
// level raises CatMoved, and the state does the rest.
//
// The descriptors keep their loading state between views and report it to the new items. At most
// one cat walk, one scroll move and one pending help hand run at a time; all of them end with the
// view.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/Event.h"
#include "framework/binding/Property.h"
#include "framework/binding/lists/ListProperty.h"
#include "framework/binding/sources/TextBindit.h"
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
class Camera;
class ScrollRect;
class Transform;
}  // namespace Platform

class AdvancedButton;

namespace Base::Reflection {
class Registry;
}

namespace Velmoor::App::LearningPlan {

void RegisterLearningPlanGameTypes(Base::Reflection::Registry& registry);

class LearningPlanLevelSelectViewInformer final : public ViewInformer {
 public:
  template <class V>
  using Prop = std::shared_ptr<UIBinding::Base::Property<V>>;

  // One plan level on the map, the binding source of its button.
  class LevelItem final : public UIBinding::Sources::SelectableBindit,
                          public ITrackingItemInformer {
   public:
    const Prop<ButtonState> State =
        std::make_shared<UIBinding::Base::Property<ButtonState>>(ButtonState::None);
    const Prop<Skills::Skill> GameIcon =
        std::make_shared<UIBinding::Base::Property<Skills::Skill>>(Skills::Skill::All);
    const Prop<std::int32_t> Number = std::make_shared<UIBinding::Base::Property<std::int32_t>>(0);
    const Prop<Platform::Color> StepColor =
        std::make_shared<UIBinding::Base::Property<Platform::Color>>();
    const Prop<bool> IsLoading = std::make_shared<UIBinding::Base::Property<bool>>(false);
    const Prop<float> LoadingProgress = std::make_shared<UIBinding::Base::Property<float>>(0.0f);
    // The curve parameter of the path point nearest the level's button.
    float PathPointOffset = 0.0f;
    DescriptorRef Descriptor;

    void SetDownLoadFill(float progress) override { LoadingProgress->SetValue(progress); }
    void SetDownloading(bool isDownloading) override { IsLoading->SetValue(isDownloading); }
  };

  // One drawn island, the binding source of its item view.
  class IslandItem final : public UIBinding::Base::Bindit {
   public:
    const Prop<Skills::Skill> GameIcon =
        std::make_shared<UIBinding::Base::Property<Skills::Skill>>(Skills::Skill::All);
    // The icon of a following JoinLast island.
    const Prop<Skills::Skill> GameIcon2 =
        std::make_shared<UIBinding::Base::Property<Skills::Skill>>(Skills::Skill::All);
    const Prop<Step::Island::Environment> Environment =
        std::make_shared<UIBinding::Base::Property<Step::Island::Environment>>(
            Step::Island::Environment::Grass);
  };

  // What the state hands the view.
  struct Model {
    std::vector<StepRef> Steps;
    // The saved progress.
    std::int32_t Level = 0;
    std::int32_t CatPosition = 0;
    bool OpenAllLevels = false;
    // The camera the UI is seen through; none: the main camera.
    Platform::Ref<Platform::Camera> Camera;
  };

  LearningPlanLevelSelectViewInformer();

  // Takes the model and builds the map.
  void Show(Model model);

  // A level the child wants to play now: it is downloaded and the cat stands there.
  Base::Event<const DescriptorRef&>& LevelChosen() { return _levelChosen; }
  // The cat sets off to the level with this flat index.
  Base::Event<std::int32_t>& CatMoved() { return _catMoved; }

  // The progress panel, as bound.
  std::int32_t StepNumber() const noexcept { return _stepNumber->Value(); }
  const Platform::Color& StepColor() const noexcept { return _stepColor->Value(); }
  const Platform::Color& StepBackColor() const noexcept { return _stepBackColor->Value(); }
  StepProgress CurrentStepProgress() const {
    return {_islandsCount->Value(), _completedIslands->Value(), _progress->Value()};
  }

  const std::vector<std::shared_ptr<LevelItem>>& Levels() const noexcept { return _levels; }
  // The bound list's islands, in order.
  std::vector<std::shared_ptr<IslandItem>> Islands() const;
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

  void Build();
  void BuildLevelItems();
  void BuildIslands();
  void BindLevelButtons();
  void WalkCatTo(std::size_t b);
  void JumpCatToScreenEdge();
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

  // The bound properties; the panel's are also found by id (Step 1, IslandsCount 2, Progress 3,
  // CompletedIslands 4).
  const Prop<std::int32_t> _stepNumber =
      std::make_shared<UIBinding::Base::Property<std::int32_t>>(0);
  const Prop<Platform::Color> _stepColor =
      std::make_shared<UIBinding::Base::Property<Platform::Color>>();
  const Prop<Platform::Color> _stepBackColor =
      std::make_shared<UIBinding::Base::Property<Platform::Color>>();
  const Prop<std::int32_t> _islandsCount =
      std::make_shared<UIBinding::Base::Property<std::int32_t>>(0);
  const Prop<std::int32_t> _completedIslands =
      std::make_shared<UIBinding::Base::Property<std::int32_t>>(0);
  const Prop<float> _progress = std::make_shared<UIBinding::Base::Property<float>>(0.0f);
  const std::shared_ptr<UIBinding::Lists::ListProperty<IslandItem>> _islands =
      std::make_shared<UIBinding::Lists::ListProperty<IslandItem>>();

  std::optional<Model> _model;
  Base::Event<const DescriptorRef&> _levelChosen;
  Base::Event<std::int32_t> _catMoved;
  std::vector<std::shared_ptr<LevelItem>> _levels;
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
};

}  // namespace Velmoor::App::LearningPlan
