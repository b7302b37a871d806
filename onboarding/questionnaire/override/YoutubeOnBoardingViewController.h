#pragma once
// The view controller of the video onboarding override. Init builds the view from
// "Prefabs/UI/OnboardingOverride/YoutubeVideoView" under the panel, hidden; Show plays the video
// with the skip button held back 4 s (1 s after an onboarding restart) and sends
// "youtube_video_1" as the onboarding's start. The outcome goes to the onboarding service, not
// through the contract's events, which never fire: the video's end (or a player error) sends the
// stage's completion with the whole seconds since Show and reports completed; the skip sends the
// video-skip event and reports closed. CollectedData stays empty and IsCompleted false. Dispose
// turns the background music back on; the view stays under its panel.
//
// Only the first ending counts. A missing view template is logged; Show then reports the onboarding
// closed, so loading goes on.

#include <map>
#include <memory>
#include <string>

#include "base/Event.h"
#include "platform/engine/GameObject.h"
#include "shell/app/loading/IOnboardingFlow.h"

namespace Velmoor::Onboarding {

class OnBoardingService;
class YoutubeOnBoardingViewHierarchy;

class YoutubeOnBoardingViewController final
    : public App::IOnBoardingViewController,
      public std::enable_shared_from_this<YoutubeOnBoardingViewController> {
 public:
  static constexpr const char* ViewPath = "Prefabs/UI/OnboardingOverride/YoutubeVideoView";
  static constexpr const char* StageName = "youtube_video_1";
  static constexpr float SkipDelay = 4.0f;
  static constexpr float RestartedSkipDelay = 1.0f;

  YoutubeOnBoardingViewController() = default;
  ~YoutubeOnBoardingViewController() override;

  void Init(const App::OnBoardingViewInitArgs& args) override;
  void Show() override;
  void Hide() override;
  void SetProgress(float) override {}
  bool IsCompleted() const override { return isCompleted_; }
  std::map<std::string, Base::Any> CollectedData() const override { return {}; }
  Base::Event<float>& LastPageShown() override { return lastPageShown_; }
  Base::Event<>& LastPageHidden() override { return lastPageHidden_; }
  Base::Event<>& Closed() override { return closed_; }
  Base::Event<bool>& PageShown() override { return pageShown_; }
  Base::Event<>& OnHideAdditionalCanvas() override { return onHideAdditionalCanvas_; }
  void Dispose() override;

  // Whole seconds since Show.
  int TimeTillStart() const;
  const Platform::Ref<YoutubeOnBoardingViewHierarchy>& Hierarchy() const { return hierarchy_; }

 private:
  void EndReached();
  void SkipClicked();

  bool isCompleted_ = false;
  bool disposed_ = false;
  // One outcome: a video that ends after the skip (the view is still up) reports nothing more.
  bool reported_ = false;
  float startTime_ = 0.0f;
  std::shared_ptr<OnBoardingService> service_;
  Platform::Ref<YoutubeOnBoardingViewHierarchy> hierarchy_;
  Platform::Ref<Platform::GameObject> view_;
  Base::Event<float> lastPageShown_;
  Base::Event<bool> pageShown_;
  Base::Event<> onHideAdditionalCanvas_;
  Base::Event<> lastPageHidden_;
  Base::Event<> closed_;
};

}  // namespace Velmoor::Onboarding
