#pragma once
// The progress screen of the start-up: a bar with a percent text ("{0:F0}%"), an optional extra
// line, a logo layer and a panel that can host the first-run questionnaire. The controller
// forwards the loading progress to the bar and to the questionnaire view, runs the view of the
// style the onboarding chose (Override: the flow's override controller; the others: the view
// factory's, over the app configuration's OnBoardingConfig; a style without a view has nothing to
// show and counts as finished), hides the logo layer when the view asks, and fills the bar by
// itself over the questionnaire's closing page once loading has completed (from 0.85, every
// 0.1 s, never outside 0..1).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Any.h"
#include "base/Delegate.h"
#include "base/Event.h"
#include "shell/app/ui/WindowController.h"
#include "shell/app/ui/WindowInformer.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Platform {
class Image;
class RichTextUI;
}  // namespace Platform

namespace Velmoor::App {

void RegisterAppTypes(Base::Reflection::ModuleBuilder& m);

class IOnBoardingViewController;
class IOnboardingFlow;
class ProgressBarViewController;
struct OnBoardingViewInitArgs;

class ProgressBarViewInformer final : public WindowInformer<ProgressBarViewController> {
 public:
  static constexpr const char* DefaultPath = "UI/Views/ProgressBarView";
  static constexpr const char* PortraitPath = "UI/Views/ProgressBarView_Portrait";

  ProgressBarViewInformer() = default;

  // The bar's fill and percent text; the value is clamped to 0..1.
  void SetProgress(float progress);
  float Progress() const noexcept { return progress_; }
  void SetProgressBarVisible(bool visible);
  bool ProgressBarVisible() const;
  void SetAdditionalMessage(const std::string& text);
  // Calls `callback` every 0.1 s with the elapsed share of `duration` (0..1), then, at the end
  // of the frame after the time is up, raises AutoProgressCompleted.
  void StartAutoProgress(float duration, Base::Action<float> callback);
  Base::Event<>& AutoProgressCompleted() { return autoProgressCompleted_; }
  const Platform::Ref<Platform::Transform>& OnBoardingPanel() const noexcept {
    return _onBoardingPanel;
  }
  // The logo layer over the background; a questionnaire past its welcome page hides it.
  void SetAdditionalCanvasVisible(bool visible);
  bool AdditionalCanvasVisible() const;

 protected:
  void Start() override;

 private:
  friend void RegisterAppTypes(Base::Reflection::ModuleBuilder& m);
  Platform::Routine AutoProgress();

  Platform::Ref<Platform::GameObject> _progressBarObject;
  Platform::Ref<Platform::Image> _progressFill;
  Platform::Ref<Platform::RichTextUI> _percentText;
  Platform::Ref<Platform::RichTextUI> _additionalText;
  Platform::Ref<Platform::Transform> _onBoardingPanel;
  Platform::Ref<Platform::GameObject> _additionalCanvas;
  bool _autoProgressModeEnabled = false;
  float _duration = 0.0f;
  float progress_ = 0.0f;
  Base::Action<float> _setProgressFunction;
  Base::Event<> autoProgressCompleted_;
};

class ProgressBarViewController final
    : public WindowController<ProgressBarViewInformer, ProgressBarViewController> {
 public:
  // Background music on at volume 1, the panel hidden, then the questionnaire when asked.
  void Init(bool enableOnBoarding);
  void ShowOnBoarding();
  void SetProgress(float progress);
  void SetProgressBarVisible(bool visible) { informer_->SetProgressBarVisible(visible); }
  void ReportLoadingComplete() { _initializationCompleted = true; }
  bool OnBoardingFinished() const;
  std::map<std::string, Base::Any> OnBoardingCollectedData() const;
  bool IsOnBoardingPresent() const { return _onBoardingViewController != nullptr; }
  const std::shared_ptr<IOnBoardingViewController>& OnBoardingViewController() const noexcept {
    return _onBoardingViewController;
  }
  void CommandClose() override;

 private:
  friend struct ControllerFactory;
  explicit ProgressBarViewController(Platform::Ref<ProgressBarViewInformer> informer)
      : WindowController(std::move(informer)) {}
  void DisposeOnBoardingView();
  void OnLastPageShown(float duration);
  std::shared_ptr<IOnBoardingViewController> CreateOnBoardingView(IOnboardingFlow& flow,
                                                                  OnBoardingViewInitArgs& args);

  std::shared_ptr<IOnBoardingViewController> _onBoardingViewController;
  std::vector<Base::Subscription> onBoardingSubscriptions_;
  // A style without a view here: nothing to answer, so the questionnaire counts as done.
  bool _onBoardingWithoutView = false;
  bool _onBoardingCompleted = false;
  bool _initializationCompleted = false;
};

}  // namespace Velmoor::App
