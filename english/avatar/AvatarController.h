#pragma once
// The driver of one avatar in a screen of the English game (a plain object; the owner makes it
// right after cloning the avatar's template and disposes it when the screen closes).
//
// Construction: subscribes to the layer's late update (the teeth-cleaning watch), to the
// avatar's pointer proxy (a pointer released outside a drag is ClickOnAvatar, the end of a drag
// begun on it SwipeOnAvatar), wraps every active renderer of the avatar in a part controller,
// makes the customizer (dressing the avatar in the child's items when asked) and hides all dirt
// at once. Every animator operation writes its parameter to every animator of the hierarchy, in
// array order; transforms act on the model root. Dispose stops the move sequence, unsubscribes,
// disposes the parts and destroys the avatar object (one already destroyed is fine).
//
// Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Disposable.h"
#include "base/Event.h"
#include "english/avatar/AvatarPartController.h"
#include "english/avatar/AvatarTypes.h"
#include "english/conversations/IConversationTargetAvatar.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Platform {
class GameObject;
class PointerEventData;
class Transform;
}  // namespace Platform

namespace Velmoor::App {
class EngineEventProxy;
}

namespace Velmoor::App::Wordvale {

class AvatarCustomizerController;
class AvatarHierarchy;

class AvatarController final : public IConversationTargetAvatar, public Base::IDisposable {
 public:
  // The hash of "Base Layer.TeethCleaning", the emotion animator's teeth-cleaning state.
  static std::int32_t TeethCleaningFullPathHash();

  // `avatar` must carry an AvatarHierarchy. The event proxy and the customization model are the
  // "WQK" layer's.
  AvatarController(Platform::Ref<Platform::GameObject> avatar, bool applyCustomParts);
  ~AvatarController() override;
  AvatarController(const AvatarController&) = delete;
  AvatarController& operator=(const AvatarController&) = delete;

  Base::Event<>& ClickOnAvatar() { return clickOnAvatar_; }
  Base::Event<>& SwipeOnAvatar() override { return swipeOnAvatar_; }
  Base::Event<bool>& EmotionTeethCleaningStateChanged() { return teethCleaningChanged_; }

  const Platform::Ref<AvatarHierarchy>& Hierarchy() const noexcept { return hierarchy_; }
  AvatarCustomizerController& Customizer() const noexcept { return *customizer_; }
  Platform::Ref<Platform::Transform> Root() const;
  Platform::Ref<Platform::Transform> ModelRoot() const;
  const std::vector<std::shared_ptr<AvatarPartController>>& Parts() const noexcept {
    return parts_;
  }
  // The avatar's own move or rotate sequence; null until first used.
  const Platform::Sequence& MoveSequence() const noexcept { return moveSequence_; }

  // ---- animators -------------------------------------------------------------------------------
  void Hello() override;  // "Tap"
  void Swipe() override;  // "Swipe"
  void Shake() override;  // "Shake"
  void Sad() override;    // "Sad"
  // "Answer", then "AnswerVariant" on the same animator.
  void Answered(AnswerAnimationVariant variant) override;
  // Animators missing from the array are skipped.
  void SetTalk(bool value) override;
  void SetListening(bool value) override;
  void SetThinking(bool value) override;
  void SetSeating(bool value);
  void SetDirtyTooth(bool value);
  void SetIdleVariantEnabled(bool value);
  // "SleepStart" (true) or "SleepStop" (false) set to true, only when the value changes.
  void SetSleep(bool sleep);
  void SetEatState(std::int32_t state);
  void SetUnderWater(std::int32_t state);
  // 2 above 0.99, 1 above 0.6, else 0, on the animators that define "SadnessVariant".
  void SetSadness(float maxNeed);
  void PlayAnimation(const std::string& animationName, float normalizedTransitionDuration) override;

  // ---- transforms (of the model root) ----------------------------------------------------------
  void SetScale(float scale);
  void DoMove(const Platform::Vector3& position, const Platform::Vector3& scale, float duration);
  void DoRotate(const Platform::Vector3& euler, float duration,
                std::optional<Platform::Sequence> sequence = std::nullopt);
  void JoinRotate(const Platform::Vector3& euler, float duration,
                  std::optional<Platform::Sequence> sequence = std::nullopt);
  void SetSortingOrder(std::int32_t order);
  void SetVisible(bool visible);
  // The transform of that name or slash path under the model root; none when absent.
  Platform::Ref<Platform::Transform> GetBone(const std::string& boneName) const;

  // ---- dirt ------------------------------------------------------------------------------------
  void SetDirtyBody(bool enabled, float duration, DirtyParts dirtyParts);

  void Dispose() override;

 private:
  void OnPointerUp(Platform::PointerEventData& data);
  void OnLateUpdate();
  template <class F>
  void ForEachAnimator(F&& action) const;

  Base::Event<> clickOnAvatar_, swipeOnAvatar_;
  Base::Event<bool> teethCleaningChanged_;
  Platform::Ref<AvatarHierarchy> hierarchy_;
  std::unique_ptr<AvatarCustomizerController> customizer_;
  Platform::Ref<Platform::GameObject> avatar_;
  std::shared_ptr<EngineEventProxy> eventProxy_;
  Base::Subscription lateUpdate_, pointerUp_, endDrag_;
  std::vector<std::shared_ptr<AvatarPartController>> parts_;
  Platform::Sequence moveSequence_;
  bool lastSleep_ = false;
  bool teethCleaningAnimated_ = false;
  bool disposed_ = false;
};

}  // namespace Velmoor::App::Wordvale
