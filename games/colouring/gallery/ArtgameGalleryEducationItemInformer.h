#pragma once
// The story item of a room. In Portal mode it invites the child with its skeletal animation
// ("Tap" once, then "Idle", every 2 s) and a tap opens the room's story (OnClickAction, set by the
// room); in Tap mode a tap only plays "Tap". Drags pan the room camera (found in the scene each
// time the item is enabled), and a press that became a drag is no tap.

#include <functional>
#include <string>

#include "games/colouring/gallery/ArtgameDragRelay.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/tween/Tween.h"
#include "platform/ui/events/EventInterfaces.h"

namespace Velmoor::App::Artgame {

class ArtgameGalleryEducationItemInformer final : public Platform::MonoBehaviour,
                                                  public Platform::IPointerDownHandler,
                                                  public Platform::IPointerUpHandler,
                                                  public Platform::IBeginDragHandler,
                                                  public Platform::IDragHandler,
                                                  public Platform::IEndDragHandler {
 public:
  enum class Mode : int { Portal = 0, Tap = 1 };

  static constexpr const char* AnimationNameTap = "Tap";
  static constexpr const char* AnimationNameIdle = "Idle";
  // Seconds between two invitations.
  static constexpr float AnimationPause = 2.0f;

  ArtgameGalleryEducationItemInformer() = default;

  std::function<void()> OnClickAction;

  // Plays "Tap" once, then "Idle", and invites again after the pause.
  void StartAnimation();
  void Click();

  void OnPointerDown(Platform::PointerEventData& eventData) override;
  void OnPointerUp(Platform::PointerEventData& eventData) override;
  void OnBeginDrag(Platform::PointerEventData& eventData) override;
  void OnDrag(Platform::PointerEventData& eventData) override;
  void OnEndDrag(Platform::PointerEventData& eventData) override;

  // The document's fields.
  Platform::Ref<Platform::SkeletonAnimation> _skeletonAnimation;
  Mode _mode = Mode::Portal;

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void InviteLater();
  void PlayOnce(const char* animationName);

  ArtgameDragRelay _drag;
  Platform::Tween _inviteTween;
  Base::Subscription _tapCompleted;
};

}  // namespace Velmoor::App::Artgame
