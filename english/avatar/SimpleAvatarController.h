#pragma once
// The simple character (the video-call partner) behind the same conversation interface as the
// avatar, on its one animator. It has no shake or sad animation: those calls are logged and do
// nothing. Its SwipeOnAvatar is never raised. Dispose destroys the character's object.

#include <memory>
#include <string>

#include "base/Disposable.h"
#include "base/Event.h"
#include "english/avatar/AvatarTypes.h"
#include "english/conversations/IConversationTargetAvatar.h"
#include "platform/engine/Object.h"

namespace Velmoor::App::Wordvale {

class SimpleAvatarHierarchy;

class SimpleAvatarController final : public IConversationTargetAvatar, public Base::IDisposable {
 public:
  explicit SimpleAvatarController(Platform::Ref<SimpleAvatarHierarchy> hierarchy);
  ~SimpleAvatarController() override;

  Base::Event<>& SwipeOnAvatar() override { return swipeOnAvatar_; }
  const Platform::Ref<SimpleAvatarHierarchy>& Hierarchy() const noexcept { return hierarchy_; }

  void Hello() override;
  void SetTalk(bool value) override;
  void SetListening(bool value) override;
  void SetThinking(bool value) override;
  void Shake() override;
  void Swipe() override;
  void Answered(AnswerAnimationVariant variant) override;
  void Sad() override;
  // Switches at once, whatever the duration.
  void PlayAnimation(const std::string& animationName, float normalizedTransitionDuration) override;

  void Dispose() override;

 private:
  Base::Event<> swipeOnAvatar_;
  Platform::Ref<SimpleAvatarHierarchy> hierarchy_;
};

}  // namespace Velmoor::App::Wordvale
