/*
 * Runs the video and the timing of its skip button. Init wires the player and the button, Play
 * starts the video and a delayed call that makes the skip group usable, and taps or player events
 * end in the callbacks set by the owner. The group's interactable flag is what decides whether a
 * tap counts.
 */
#include "onboarding/questionnaire/override/YoutubeOnBoardingViewHierarchy.h"

#include <filesystem>
#include <string>

#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "platform/engine/Application.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Button.h"
#include "platform/video/VideoPlayer.h"
#include "shell/app/ui/root/IUIController.h"

namespace Velmoor::Onboarding {

void YoutubeOnBoardingViewHierarchy::Init() {
  ui_ = Quarn::Service::IService::GetOrNull<App::IUIController>();
  const Platform::Ref<YoutubeOnBoardingViewHierarchy> self(this);
  if (MediaPlayer) {
    playerEvents_.push_back(MediaPlayer->LoopPointReached().Subscribe([self](auto&) {
      if (self) self->EndReached(true);
    }));
    playerEvents_.push_back(
        MediaPlayer->ErrorReceived().Subscribe([self](auto&, const std::string& message) {
          if (!self) return;
          Quarn::LogUtil::LogError(*self, "VideoPlayer Error: " + message);
          self->EndReached(true);
        }));
  } else {
    Quarn::LogUtil::LogError(*this, "the video view has no MediaPlayer");
  }
  if (SkipBtn)
    SkipBtn->OnClick().AddListener([self] {
      if (self) self->SkipClicked();
    });
}

void YoutubeOnBoardingViewHierarchy::Play(float skipDelay) {
  if (ui_) ui_->DisableBackgroundSound();
  if (MediaPlayer) {
    // A path in the template is the content folder's; an address or absolute path stays.
    const bool relativePath = VideoPath.find("://") == std::string::npos &&
                              std::filesystem::path(VideoPath).is_relative();
    // A path such as "video/a.mp4" is joined to the data path; a text containing "://" is passed
    // on unchanged.
    MediaPlayer->SetUrl(relativePath ? (Platform::Application::DataPath() / VideoPath).string()
                                     : VideoPath);
    MediaPlayer->Play();
  }
  // With no delay the group keeps the alpha and interactable state it already has.
  if (skipDelay <= 0.0f || !SkipGroup) return;
  SkipGroup->SetAlpha(0.0f);
  SkipGroup->SetInteractable(false);
  // After a second Play the earlier call would otherwise still be pending and show the button
  // ahead of its new delay.
  KillSkipTween();
  const Platform::Ref<YoutubeOnBoardingViewHierarchy> self(this);
  skipTween_ = Platform::Tweens::DelayedCall(skipDelay, [self] {
    if (!self || !self->SkipGroup) return;
    // Taps count from the start of the fade-in, not from its end.
    self->SkipGroup->SetInteractable(true);
    self->FadeSkipGroup(1.0f);
  });
}

void YoutubeOnBoardingViewHierarchy::SkipClicked() {
  // The group stops taking taps as soon as it starts to fade out.
  if (SkipGroup) {
    // Covers the wait before the group appears as well as a second tap during the fade-out.
    if (!SkipGroup->Interactable()) return;
    SkipGroup->SetInteractable(false);
    FadeSkipGroup(0.0f);
  }
  if (OnSkip) OnSkip();
}

void YoutubeOnBoardingViewHierarchy::EndReached(bool completed) {
  // A copy: the callback may end the onboarding and tear this view down.
  const Base::Action<> callback = completed ? OnEndReached : OnSkip;
  if (callback) callback();
}

void YoutubeOnBoardingViewHierarchy::FadeSkipGroup(float alpha) {
  // Two running fades would both write the same alpha. The new one starts from the current value,
  // so a skip at 0.4 during the fade-in goes from 0.4 down to 0.
  if (skipFade_) skipFade_.Kill();
  const Platform::Ref<Platform::CanvasGroup> group = SkipGroup;
  skipFade_ = Platform::Tweens::ToTarget(
                  group, [group] { return group->Alpha(); },
                  [group](float a) { group->SetAlpha(a); }, alpha, FadeDuration)
                  .SetUpdate(true);
}

void YoutubeOnBoardingViewHierarchy::KillSkipTween() {
  if (skipTween_) skipTween_.Kill();
  skipTween_ = {};
}

void YoutubeOnBoardingViewHierarchy::Dispose() {
  if (ui_) ui_->EnableBackgroundSound(1.0f);
  KillSkipTween();
  for (auto& subscription : playerEvents_) subscription.Dispose();
  playerEvents_.clear();
}

}  // namespace Velmoor::Onboarding
