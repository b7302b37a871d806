#pragma once
// DrawingMenuItemController: one item of the drawing location's gallery: an open page (its
// thumbnail shown), a locked page (the lock and "Level\r\n<level>") or the coming-soon item. A
// pointer-up raises Clicked with the page only for an open item and only when the pointer was not
// dragging; drags on the item go to the gallery's scroll view. The item swings about z on its
// anchor: scrolling kicks it, a damped spring brings it back.

#include <cstdint>

#include "base/Disposable.h"
#include "base/Event.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Platform {
class GameObject;
class Image;
class ParticleSystem;
class PointerEventData;
class RichTextLabel;
class ScrollRect;
class Sprite;
class Transform;
}  // namespace Platform

namespace Quarn::Components::Events {
class PointerEventProxyComponent;
}

namespace Velmoor::App::Wordvale {

class DrawingLevelDescription;

class DrawingMenuItemHierarchy final : public Platform::MonoBehaviour {
 public:
  Platform::Ref<Platform::Transform> Anchor;
  Platform::Ref<Quarn::Components::Events::PointerEventProxyComponent> Button;
  Platform::Ref<Platform::Image> Icon;
  Platform::Ref<Platform::GameObject> Locked;
  Platform::Ref<Platform::GameObject> ComingSoon;
  Platform::Ref<Platform::RichTextLabel> LockedTitle;
  Platform::Ref<Platform::Transform> PadLockRoot;
  Platform::Ref<Platform::ParticleSystem> UnlockParticleSystem;
};

class DrawingMenuItemController final : public Base::IDisposable {
 public:
  enum class VisualState { Open = 0, Locked = 1, ComingSoon = 2 };
  static constexpr const char* LockedTitleFormat = "Level\r\n{0}";
  static constexpr float ScrollDuration = 0.6f;

  DrawingMenuItemController(Platform::Ref<DrawingLevelDescription> level,
                            Platform::Ref<DrawingMenuItemHierarchy> hierarchy,
                            Platform::Ref<Platform::ScrollRect> scrollRect, bool locked);
  DrawingMenuItemController(Platform::Ref<DrawingMenuItemHierarchy> hierarchy,
                            Platform::Ref<Platform::ScrollRect> scrollRect,
                            VisualState visualState);
  ~DrawingMenuItemController() override;

  Base::Event<const Platform::Ref<DrawingLevelDescription>&>& Clicked() noexcept {
    return clicked_;
  }
  const Platform::Ref<DrawingLevelDescription>& LevelDescription() const noexcept {
    return _levelDescription;
  }
  VisualState State() const noexcept { return _visualState; }
  float Angle() const noexcept { return _angle; }
  Platform::Ref<Platform::Image> Icon() const;
  Platform::Vector3 Position() const;
  void SetIcon(const Platform::Ref<Platform::Sprite>& thumbnail);
  void ResetLastPosition();
  // Scrolls the gallery so that the whole item shows (0.6 s); screenPosition is where the item's
  // centre will be on the screen, through the canvas's camera, z 0.
  Platform::Tween ScrollToScreen(Platform::Vector3& screenPosition) const;
  // The unlock: the padlock shakes, the particles play, the thumbnail fades in and the lock
  // fades out; the item is open at the end.
  Platform::Sequence DoOpen();
  // One swing step of dt seconds.
  void Update(float dt);
  void HandleChanged(const Platform::Vector2& change, float dt);
  void HandlePointerUp(Platform::PointerEventData& eventData);
  void Dispose() override;

 private:
  void Initialize(VisualState visualState);

  Platform::Ref<DrawingLevelDescription> _levelDescription;
  Platform::Ref<DrawingMenuItemHierarchy> _hierarchy;
  Platform::Ref<Platform::ScrollRect> _scrollRect;
  float _angle = 0.0f;
  float _velocity = 2.0f;
  float _acceleratingRatio = 3.0f;
  Platform::Vector3 _lastPosition;
  VisualState _visualState = VisualState::Open;
  Platform::Sequence _openSequence;  // killed with the item, so its end never outlives it
  std::vector<Base::Subscription> subscriptions_;
  Base::Event<const Platform::Ref<DrawingLevelDescription>&> clicked_;
};

}  // namespace Velmoor::App::Wordvale
