#pragma once
// The hub's award presentation, a service of the main menu's "MainMenuLayer": Process makes the
// view from the general description's AwardView template, the UFO brings the gift box in (3 s)
// and drops it; the box settles, opens ("Action") and the items fan out in an arc 18 degrees
// apart; the items become OpenedNew as the box lands (so they stay presented even when the child
// leaves now). The first pointer-up on the back catcher after the drop hands the items over one
// by one, 0.4 s apart, into the customization button, which pulses and plays the award sound for
// each; then the view is destroyed (the UFO with it) and AwardReceivedCompleted is raised.
//
// Missing content: without the view or the UFO template the error names it and the game goes
// back to the menu; an item whose part kind has no border colour is logged and left out. The
// layer's disposal releases the item controllers and the view. Main thread only.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "base/Disposable.h"
#include "base/Event.h"
#include "english/avatar/AvatarDescription.h"
#include "framework/core/services/ServiceBase.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Animator;
class AudioSource;
class GameObject;
class PointerEventData;
class SkeletonRenderer;
class SpriteRenderer;
class Transform;
}  // namespace Platform

namespace Quarn::Components::Events {
class PointerEventProxyComponent;
}
namespace Velmoor::Lib::Cameras {
class Anchor2Camera;
}

namespace Velmoor::App::Wordvale {

class CustomizationModel;
class UfoController;

// One awarded item of the view's template.
class AwardViewItemHierarchy final : public Platform::MonoBehaviour {
 public:
  AwardViewItemHierarchy() = default;

  Platform::Ref<Platform::SpriteRenderer> Icon;        // the item's shop sprite
  Platform::Ref<Platform::SpriteRenderer> BorderIcon;  // tinted by part kind
  Platform::Ref<Platform::SpriteRenderer> Back;
  Platform::Ref<Lib::Cameras::Anchor2Camera> Anchor2Camera;
};

// On the award view template's root.
class AwardViewHierarchy final : public Platform::MonoBehaviour {
 public:
  AwardViewHierarchy() = default;

  Platform::Ref<Platform::Animator> BoxAnimator;  // triggers "Action" (open) and "Hide"
  Platform::Ref<Platform::SkeletonRenderer> SkeletonRenderer;
  Platform::Ref<Platform::Transform> BoxRoot;  // carried by the UFO
  Platform::Ref<AwardViewItemHierarchy> Prefab;
  // Full-screen; its pointer-up ends the view.
  Platform::Ref<Quarn::Components::Events::PointerEventProxyComponent> Back;
  std::vector<Platform::Ref<Platform::SpriteRenderer>> BackSprites;
  Platform::Ref<Platform::AudioSource> AwardReceivedSound;
  Platform::Ref<Platform::Transform> CustomizationButtonTransform;
  Platform::Ref<Platform::SpriteRenderer> CustomizationButtonSprite;
};

class AwardViewItemController final : public Base::IDisposable {
 public:
  // Clones the template beside it (inactive), with the item's shop sprite and the border colour
  // of its part kind, its camera anchor on the English game's camera.
  AwardViewItemController(const Platform::Ref<AwardViewItemHierarchy>& itemTemplate,
                          Platform::Ref<AvatarPartDescription> item,
                          const Platform::Color& borderColor);
  ~AwardViewItemController() override;

  // The fan-out flight: from the box, overshooting `to` by one unit, turned by -angle.
  void Move(const Platform::Vector3& from, const Platform::Vector3& to, float angle);
  // The hand-over flight into the button, shrinking and fading; the caller owns the sequence.
  Platform::Sequence MoveBack(const Platform::Vector3& to, float duration);
  // Stops the move sequence.
  void Dispose() override;

  const Platform::Ref<AvatarPartDescription>& Item() const noexcept { return _item; }
  const Platform::Ref<AwardViewItemHierarchy>& Hierarchy() const noexcept { return _hierarchy; }

 private:
  Platform::Ref<AvatarPartDescription> _item;
  Platform::Sequence _moveSequence;
  Platform::Ref<AwardViewItemHierarchy> _hierarchy;
};

class AwardView final : public Quarn::Service::ServiceBase,
                        public std::enable_shared_from_this<AwardView> {
 public:
  static constexpr std::int32_t UfoSortingOrder = 3300;
  static const Platform::Vector3 UfoStartPosition;   // (12.35, 4.36, -9.5)
  static const Platform::Vector3 UfoFinishPosition;  // (-12.35, 4.36, -9.5)
  static const Platform::Vector3 BoxTarget;          // (0.2, -1, -9.5)
  static constexpr float BringDuration = 3;

  // `leaveGame` runs when the content lacks a template; none: the running English game's exit.
  explicit AwardView(Base::Action<> leaveGame = {});
  ~AwardView() override;

  // Takes the customization model of the "WQK" layer.
  void Initialize() override;
  std::optional<std::string> LogName() const override { return "AwardView"; }

  // The whole presentation; meant to run once per view.
  void Process(std::vector<Platform::Ref<AvatarPartDescription>> items);
  // Raised once the view is gone after the hand-over.
  Base::Event<>& AwardReceivedCompleted() { return _awardReceivedCompleted; }

  // While a presentation is on screen.
  const Platform::Ref<AwardViewHierarchy>& Hierarchy() const noexcept { return _hierarchy; }
  const std::shared_ptr<UfoController>& Ufo() const noexcept { return _ufoController; }
  const std::vector<std::shared_ptr<AwardViewItemController>>& Items() const noexcept {
    return _itemControllers;
  }

 protected:
  void OnDispose() override;

 private:
  void OnBoxDropped();
  void FanOut();
  void OnBackPointerUp(Platform::PointerEventData& data);
  void Hide();
  void Leave(const std::string& error);
  std::optional<Platform::Color> BorderColor(AvatarPart part) const;

  Base::Event<> _awardReceivedCompleted;
  Base::Action<> _leaveGame;
  std::shared_ptr<CustomizationModel> _customizationModel;
  Platform::Ref<AwardViewHierarchy> _hierarchy;
  std::shared_ptr<UfoController> _ufoController;
  Platform::Vector3 _finishPosition;
  std::vector<Platform::Ref<AvatarPartDescription>> _awardItems;
  std::vector<std::shared_ptr<AwardViewItemController>> _itemControllers;
  Base::Subscription _backPointerUp;
  Platform::Sequence _sequence;
};

}  // namespace Velmoor::App::Wordvale
