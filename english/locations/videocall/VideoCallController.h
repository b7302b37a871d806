#pragma once
// The video-call location: an intro leads the child to the call button, the camera zooms into
// the call screen, and the hello, questions and goodbye conversations follow with the call
// partner; some ask the child to tap the emoji of the expected answer.
//
// Stages replace each other through StartStage (the old one disposed first): intro → zoom →
// conversation stages until the picker gives none, which ends the call: start counter + 1, the
// tier for the mistakes, fade in, Exit. The back button and the no-speech OK leave at any stage
// without a result. Disposal destroys "GameRoot", the current stage, the avatars and the window
// and puts the camera back (size 5, its start position).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "base/Disposable.h"
#include "base/Event.h"
#include "english/conversations/IConversationPlayer.h"
#include "english/learning/MiniGameController.h"
#include "english/locations/videocall/VideoCallRules.h"
#include "platform/tween/Tween.h"

namespace Velmoor::App::Wordvale {
class AvatarController;
class ConversationController;
class ConversationPlayerLocator;
class MainCamera;
class MiniGameWindowHierarchy;
class SimpleAvatarController;
class UiManager;
struct ConversationCompleteResult;
}  // namespace Velmoor::App::Wordvale

namespace Velmoor::App::Wordvale::VideoCall {

class VideoCallStageBase;

struct VideoCallContext {
  Platform::Ref<VideoCall::VideoCallDescription> VideoCallDescription;
  AvatarController* Avatar = nullptr;
  SimpleAvatarController* MirraAvatar = nullptr;
  Platform::Ref<VideoCallLocationHierarchy> LocationHierarchy;
  std::shared_ptr<VideoCallStageBase> Stage;
  std::shared_ptr<VideoCallConversationPicker> ConversationPicker;
  std::function<void()> Completed;
  std::int32_t MistakeCount = 0;
  std::shared_ptr<App::Wordvale::MainCamera> MainCamera;
  std::shared_ptr<ConversationPlayerLocator> Locator;
};

class VideoCallStageBase : public std::enable_shared_from_this<VideoCallStageBase> {
 public:
  explicit VideoCallStageBase(std::shared_ptr<VideoCallContext> context)
      : Context(std::move(context)) {}
  virtual ~VideoCallStageBase() = default;

  void Start() { OnStart(); }
  void Dispose() { OnDispose(); }
  // Disposes the context's current stage, makes `newStage` current and starts it.
  void StartStage(std::shared_ptr<VideoCallStageBase> newStage);
  Platform::Ref<VideoCallUiHierarchy> UiHierarchy() const;

  std::shared_ptr<VideoCallContext> Context;

 protected:
  virtual void OnStart() {}
  virtual void OnDispose() {}
};

class IntroVideoCallStage final : public VideoCallStageBase {
 public:
  using VideoCallStageBase::VideoCallStageBase;
  bool CallButtonActivated() const noexcept { return _callButtonActivated; }
  void HandleMessageSent(const std::string& message);
  void Complete();

 protected:
  void OnStart() override;
  void OnDispose() override;

 private:
  void ActivateCallButton(float duration);
  void SetActivated();

  std::shared_ptr<ConversationController> conversation_;
  std::vector<Base::Subscription> subscriptions_;
  std::shared_ptr<DebugButtonController> skipButton_;
  bool _callButtonActivated = false;
  bool completed_ = false;
  Platform::Tween _callButtonActivateSequence;
};

class ZoomVideoCallStage final : public VideoCallStageBase {
 public:
  static constexpr const char* ZoomTriggerName = "Zoom";
  using VideoCallStageBase::VideoCallStageBase;
  void HandleZoomAnimationFinished();

 protected:
  void OnStart() override;
  void OnDispose() override;

 private:
  Base::Subscription zoomFinished_;
  Platform::Sequence _zoomSequence;
};

class VideoCallEmojiController final : public Base::IDisposable {
 public:
  VideoCallEmojiController(Platform::Ref<VideoCallEmojiHierarchy> hierarchy, EmojiRef description);
  ~VideoCallEmojiController() override;
  Base::Event<VideoCallEmojiController&>& Clicked() { return clicked_; }
  const EmojiRef& EmojiDescription() const noexcept { return description_; }
  bool Interactable = false;
  Platform::Ref<Platform::Transform> Transform() const;
  const Platform::Ref<VideoCallEmojiHierarchy>& Hierarchy() const noexcept { return hierarchy_; }
  Platform::Tween DoFade(float duration) const;
  void Dispose() override;

 private:
  Base::Event<VideoCallEmojiController&> clicked_;
  Platform::Ref<VideoCallEmojiHierarchy> hierarchy_;
  EmojiRef description_;
  Base::Subscription pointerUp_;
};

class VideoCallConversationStage final : public VideoCallStageBase, public IConversationPlayer {
 public:
  using VideoCallStageBase::VideoCallStageBase;
  void StartConversation(const Platform::Ref<ConversationDescription>& description) override;
  void HandleMessageSent(const std::string& message);
  void HandleConversationCompleted(const ConversationCompleteResult& result);
  const std::vector<std::shared_ptr<VideoCallEmojiController>>& Emojis() const noexcept {
    return _emojiControllers;
  }
  bool EmojisShown() const noexcept { return _emojiCreated; }

 protected:
  void OnStart() override;
  void OnDispose() override;

 private:
  void ShowEmojis();
  void HideEmojis();
  void DestroyEmojis();
  void HandleEmojiClicked(VideoCallEmojiController& emoji);

  std::shared_ptr<ConversationController> conversation_;
  std::vector<Base::Subscription> subscriptions_;
  bool _emojiCreated = false;
  std::shared_ptr<VideoCallEmojiController> _correctEmoji;
  std::vector<std::shared_ptr<VideoCallEmojiController>> _emojiControllers;
  // Those flying away after the right tap; the stage's end stops their flight and takes them.
  std::vector<std::shared_ptr<VideoCallEmojiController>> hiddenEmojis_;
  Platform::Tween _emojisSequence;
  bool _hasMistake = false;
  bool disposed_ = false;
};

class VideoCallController final : public MiniGameController {
 public:
  static constexpr const char* RootName = "GameRoot";
  static constexpr float DefaultOrthographicSize = 5.0f;

  using MiniGameController::MiniGameController;
  ~VideoCallController() override;
  std::optional<std::string> LogName() const override { return "VideoCallController"; }

  const std::shared_ptr<VideoCallContext>& Context() const noexcept { return context_; }
  // The chosen tier; none without tiers.
  std::optional<MiniGameResult> ApplyResult(std::int32_t totalMistakeAmount);

 protected:
  void OnInitialize() override;
  void OnBundlesLoaded() override;
  void OnDispose() override;
  void OnCompleteButtonClicked() override;
  void OnResetButtonClicked() override {}

 private:
  bool CreateGame();
  void Fail(const std::string& what);
  void HandleBackButtonClicked();
  void ResetCameraAndExit();
  void HandleCompleted();

  std::shared_ptr<UiManager> uiManager_;
  std::shared_ptr<MainCamera> mainCamera_;
  Platform::Ref<Platform::GameObject> root_;
  Platform::Ref<MiniGameWindowHierarchy> window_;
  std::shared_ptr<VideoCallContext> context_;
  std::shared_ptr<AvatarController> avatar_;
  std::shared_ptr<SimpleAvatarController> mirra_;
  Base::Subscription okPressed_;
  Base::Delegate<void()> backClicked_;
  bool leaving_ = false;
};

}  // namespace Velmoor::App::Wordvale::VideoCall
