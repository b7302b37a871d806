/*
 * Drives the loading screen: a progress bar and, when enabled, an onboarding view shown over it.
 * The informer draws the progress and runs a timed coroutine, while the controller creates the
 * onboarding view, listens to its events and sends progress to both. Init may lead to
 * ShowOnBoarding, which hides the bar until the view reports that it is closed. The view's state
 * answers whether onboarding is finished, and once the view is disposed two flags answer instead.
 * Callbacks hold the controller weakly, so they do nothing after it is gone.
 */
#include "shell/app/ui/windows/ProgressBarView.h"

#include <algorithm>

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Time.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/loading/IOnboardingFlow.h"
#include "shell/app/loading/OnBoardingConfig.h"
#include "shell/app/ui/orientation/UiOrientationService.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/app/widgets/audio/SoundsSet.h"
#include "shell/backend/account/AccountBase.h"
#include "shell/content/FunvaleConfig.h"

namespace Velmoor::App {

void ProgressBarViewInformer::Start() {
  SetProgress(0.0f);
  if (_autoProgressModeEnabled) StartCoroutine(AutoProgress());
}

void ProgressBarViewInformer::SetProgress(float progress) {
  // Clamped once here, so the fill, the anchor and the text agree: 1.3 is stored as 1 and reads
  // "100%".
  progress_ = std::clamp(progress, 0.0f, 1.0f);
  if (_progressFill) {
    _progressFill->SetFillAmount(progress_);
    // The fill also spans its share of the bar, which shows without a fill sprite.
    if (auto rect = _progressFill->RectTransform()) {
      // The anchor is read, changed in x and written back, which keeps its y. At 0.46 the right
      // anchor sits at 46% of the parent's width.
      Platform::Vector2 anchorMax = rect->AnchorMax();
      anchorMax.x = progress_;
      rect->SetAnchorMax(anchorMax);
    }
  }
  if (_percentText) _percentText->SetText(Base::Format("{0:F0}%", progress_ * 100.0f));
}

void ProgressBarViewInformer::SetProgressBarVisible(bool visible) {
  if (_progressBarObject) _progressBarObject->SetActive(visible);
}

void ProgressBarViewInformer::SetAdditionalCanvasVisible(bool visible) {
  if (_additionalCanvas) _additionalCanvas->SetActive(visible);
}

bool ProgressBarViewInformer::AdditionalCanvasVisible() const {
  return _additionalCanvas && _additionalCanvas->ActiveSelf();
}

bool ProgressBarViewInformer::ProgressBarVisible() const {
  return _progressBarObject && _progressBarObject->ActiveSelf();
}

void ProgressBarViewInformer::SetAdditionalMessage(const std::string& text) {
  if (_additionalText) _additionalText->SetText(text);
}

void ProgressBarViewInformer::StartAutoProgress(float duration, Base::Action<float> callback) {
  _duration = duration;
  _setProgressFunction = std::move(callback);
  // The duration, the callback and the flag are stored before the coroutine starts, because
  // AutoProgress reads the first two from the fields.
  _autoProgressModeEnabled = true;
  StartCoroutine(AutoProgress());
}

Platform::Routine ProgressBarViewInformer::AutoProgress() {
  const float start = Platform::Time::Time();
  // The loop steps about every 0.1 seconds: with a duration of 2, half a second in gives 0.25. The
  // last step may overshoot the end, and the clamp turns it into 1. A duration of zero or less
  // skips the loop, so the callback is not called and only the completion event is raised.
  while (Platform::Time::Time() < start + _duration) {
    co_await Platform::WaitSeconds{0.1f};
    const float share = _duration > 0.0f ? (Platform::Time::Time() - start) / _duration : 1.0f;
    if (_setProgressFunction) _setProgressFunction(std::clamp(share, 0.0f, 1.0f));
  }
  // Lets the frame that received the last progress value end before listeners hear of the
  // completion.
  co_await Platform::EndOfFrame{};
  autoProgressCompleted_.Raise();
}

void ProgressBarViewController::Init(bool enableOnBoarding) {
  if (auto ui = AppContext::UI()) ui->EnableBackgroundSound(1.0f);
  // The panel starts hidden whatever the template says, and ShowOnBoarding switches it on again.
  if (informer_->OnBoardingPanel()) informer_->OnBoardingPanel()->GameObject()->SetActive(false);
  if (enableOnBoarding) ShowOnBoarding();
}

void ProgressBarViewController::ShowOnBoarding() {
  if (informer_->OnBoardingPanel()) informer_->OnBoardingPanel()->GameObject()->SetActive(true);
  const auto flow = Quarn::Service::IService::GetOrNull<IOnboardingFlow>();
  OnBoardingViewInitArgs args;
  if (flow) _onBoardingViewController = CreateOnBoardingView(*flow, args);
  if (!_onBoardingViewController) {
    Quarn::LogUtil::LogWarning(
        "[ProgressBarViewController] no questionnaire view for this onboarding style");
    // Lets OnBoardingFinished answer true, so that nobody waits for a questionnaire that cannot
    // appear.
    _onBoardingWithoutView = true;
    return;
  }
  _onBoardingViewController->Init(args);
  // This controller owns the view, and the view's events own the handlers, so a strong pointer in
  // them would form a cycle and keep both alive.
  std::weak_ptr<ProgressBarViewController> weak =
      std::static_pointer_cast<ProgressBarViewController>(shared_from_this());
  // The handlers are attached before Show, so that events raised while the view opens are not
  // missed.
  onBoardingSubscriptions_.push_back(
      _onBoardingViewController->OnHideAdditionalCanvas().Subscribe([weak] {
        if (auto self = weak.lock()) self->informer_->SetAdditionalCanvasVisible(false);
      }));
  onBoardingSubscriptions_.push_back(
      _onBoardingViewController->LastPageShown().Subscribe([weak](float duration) {
        if (auto self = weak.lock()) self->OnLastPageShown(duration);
      }));
  onBoardingSubscriptions_.push_back(_onBoardingViewController->Closed().Subscribe([weak] {
    if (auto self = weak.lock()) {
      // Set before the view is disposed, because OnBoardingFinished relies on this flag once there
      // is no view to ask.
      self->_onBoardingCompleted = true;
      self->SetProgressBarVisible(true);
      self->DisposeOnBoardingView();
    }
  }));
  onBoardingSubscriptions_.push_back(_onBoardingViewController->LastPageHidden().Subscribe([weak] {
    if (auto self = weak.lock())
      if (self->_onBoardingViewController) self->_onBoardingViewController->Hide();
  }));
  _onBoardingViewController->Show();
  SetProgressBarVisible(false);
  if (auto orientation = Quarn::Service::IService::GetOrNull<UiOrientationService>())
    orientation->SwitchOrientation(flow->UsePortrait()
                                       ? UiOrientationService::Orientation::Portrait
                                       : UiOrientationService::Orientation::Landscape);
}

std::shared_ptr<IOnBoardingViewController> ProgressBarViewController::CreateOnBoardingView(
    IOnboardingFlow& flow, OnBoardingViewInitArgs& args) {
  std::shared_ptr<IOnBoardingViewController> controller;
  // An override brings its own controller and leaves the config in the arguments unset. Any other
  // style takes the controller from the factory service and the config from FunvaleConfig. Without
  // a controller the result is null and the remaining arguments stay unfilled.
  if (flow.Style() == OnBoardingStyle::Override) {
    controller = flow.CurrentOverrideController();
  } else {
    if (const auto factory = Quarn::Service::IService::GetOrNull<IOnBoardingViewFactory>())
      controller = factory->CreateViewController(flow.Style());
    const Platform::Ref<FunvaleConfig> config = FunvaleConfig::Instance();
    args.OnBoardingConfig = config ? config->GetOnBoardingConfig() : nullptr;
  }
  if (!controller) return nullptr;
  args.OnBoardingViewPanel = informer_->OnBoardingPanel();
  args.NeedPlayWelcomeSound = flow.PlayWelcomeSound();
  args.WelcomeSoundName = flow.WelcomeSoundName();
  // "Localized" is a marker, not a clip name: it is replaced by the clip for the account's game
  // language. Without a config or a sound set the name becomes empty, as happens for an override.
  if (args.WelcomeSoundName == "Localized") {
    const Platform::Ref<SoundsSet> sounds =
        args.OnBoardingConfig ? args.OnBoardingConfig->OnBoardingSounds : nullptr;
    const auto account = Quarn::Service::IService::GetOrNull<Rarerar::Account::AccountBase>();
    const std::optional<std::string> language =
        account ? account->GameLanguage().Value() : std::nullopt;
    args.WelcomeSoundName = sounds ? sounds->GetClipByLanguage(language.value_or("")) : "";
  }
  args.PageIdsOrSettings = flow.PagesOrSettings();
  // Both sound callbacks look up the root UI when they are called, so they do nothing if it is
  // gone by then.
  args.SetBackgroundSoundVolume = [](float volume) {
    if (auto ui = AppContext::UI()) ui->EnableBackgroundSound(volume);
  };
  args.PlaySound = [](const Platform::Ref<Platform::AudioClip>& clip) {
    if (auto ui = AppContext::UI()) ui->PlaySound(clip);
  };
  args.UsePortrait = flow.UsePortrait();
  return controller;
}

void ProgressBarViewController::OnLastPageShown(float duration) {
  if (!_initializationCompleted) return;
  SetProgress(0.85f);
  std::weak_ptr<ProgressBarViewController> weak =
      std::static_pointer_cast<ProgressBarViewController>(shared_from_this());
  // Each step goes through the controller's SetProgress rather than the informer's, so the
  // onboarding view receives it as well.
  informer_->StartAutoProgress(duration, [weak](float progress) {
    if (auto self = weak.lock()) self->SetProgress(progress);
  });
}

void ProgressBarViewController::SetProgress(float progress) {
  informer_->SetProgress(progress);
  // The view gets the value as passed in, since the informer clamps only its own copy.
  if (_onBoardingViewController) _onBoardingViewController->SetProgress(progress);
}

bool ProgressBarViewController::OnBoardingFinished() const {
  // While a view exists, its own answer counts and the flags are ignored. Before onboarding has
  // started there is neither, and the result is false.
  if (_onBoardingViewController) return _onBoardingViewController->IsCompleted();
  return _onBoardingWithoutView || _onBoardingCompleted;
}

std::map<std::string, Base::Any> ProgressBarViewController::OnBoardingCollectedData() const {
  // The answers live in the view, so they have to be read before it is disposed; afterwards the
  // map is empty.
  return _onBoardingViewController ? _onBoardingViewController->CollectedData()
                                   : std::map<std::string, Base::Any>{};
}

void ProgressBarViewController::DisposeOnBoardingView() {
  // Unsubscribing first keeps events raised during the disposal from coming back here.
  for (auto& subscription : onBoardingSubscriptions_) subscription.Dispose();
  onBoardingSubscriptions_.clear();
  // The move empties the member before Dispose runs, so a nested or repeated call finds no view
  // and does nothing.
  if (auto view = std::move(_onBoardingViewController)) view->Dispose();
}

void ProgressBarViewController::CommandClose() {
  // The view is released before the base class closes the window, so it is also cleaned up when
  // loading ends before onboarding does.
  DisposeOnBoardingView();
  WindowController::CommandClose();
}

}  // namespace Velmoor::App
