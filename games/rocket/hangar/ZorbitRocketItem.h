#pragma once
// One rocket part in the scene: a command centre, a fuel tank, an engine, or a translucent
// blueprint piece (a hologram) standing in for a missing part. Parts stack into a rocket by their
// joints: the next part up is placed so that its bottom anchor meets this part's top anchor. The
// hangar rings, mounts and badges parts; the launch pad, the flight and the landing stack and
// spin the same templates.
//
// Animations act on the visual child (`_visuial`), never on the part's root, so a part can turn
// and spin while it stands in a stack. Each kind of tween (delay, scale, move, rotation) has one
// slot; starting one kills or completes the one before, as each operation says. Destroying the
// part kills them all.

#include <cstdint>
#include <functional>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Transform;
}

namespace Velmoor::App::Zorbit {

class ZorbitHangarItemControlComponent;
class ZorbitRocketItemConfig;

class ZorbitRocketItem final : public Platform::MonoBehaviour {
 public:
  using Completed = std::function<void(const Platform::Ref<ZorbitRocketItem>&)>;

  ZorbitRocketItem() = default;

  bool IsItHologram() const noexcept { return _isItHologram; }
  const Platform::Ref<Platform::Transform>& TopAnchor() const noexcept { return _topAnchor; }
  const Platform::Ref<Platform::Transform>& BottomAnchor() const noexcept { return _bottomAnchor; }
  const Platform::Ref<Platform::Transform>& Visual() const noexcept { return _visuial; }
  // Index of the part's configuration among its slot's options; -1 for blueprint pieces.
  std::int32_t OptionIndex() const noexcept { return _optionIndex; }
  // None for blueprint pieces.
  const Platform::Ref<ZorbitRocketItemConfig>& Config() const noexcept { return _config; }
  // True without a configuration, else the configuration's.
  bool Unlocked() const;
  // Always 0.1: the footprint the collider is sized by (reading it resets the stored radius).
  float Radius();
  // The world position raised by half the vertical distance between the anchors.
  Platform::Vector3 Center() const;
  // The badge, once InitItemStateController made it.
  const Platform::Ref<ZorbitHangarItemControlComponent>& Control() const noexcept {
    return _control;
  }

  // Remembers the visual's rest pose, the option index and the configuration; tints every active
  // mesh renderer of a locked, non-blueprint part with `lockedColor`.
  void Init(std::int32_t optionIndex, Platform::Ref<ZorbitRocketItemConfig> config,
            const Platform::Color& lockedColor);
  // The badge (cloned from the template the first time, 0.1 above the top anchor), reset with
  // `target`, its lock on for a locked non-blueprint part.
  void InitItemStateController(const Platform::Ref<ZorbitHangarItemControlComponent>& badgeTemplate,
                               const Platform::Ref<Platform::Transform>& target);
  void ShowIsNew();
  void HideIsNew();
  // A box collider spanning the anchors, as wide as the lossy scale times the stored radius.
  void CreateColliderTrigger();

  // Completes a running delay and scale at once; scale `startScale`, activated; after `delay`
  // scales to `targetScale` in `duration`, then spins on (or turns back to rest), then
  // `onComplete`.
  void Show(const Platform::Vector3& startScale, const Platform::Vector3& targetScale, float delay,
            float duration, bool startInfiniteRotation, Completed onComplete = {});
  // Stops the spin; completes a running delay and scale; activated; after `delay` shrinks to
  // 0.01 in `duration`, then `onComplete`, then deactivated.
  void Hide(float delay, float duration, Completed onComplete = {});
  // Completes a running move, then moves to the world position in `duration`.
  void Move(const Platform::Vector3& targetPos, float duration);
  // +180 degrees about the vertical axis every 3 s, linear, without end.
  void StartInfiniteRotation();
  // Back to the rest pose in 0.3 s.
  void Park();
  void StopRotation();
  void StopScaleAnimation();
  void StopTweens();

  // The template's fields.
  bool _isItHologram = false;
  Platform::Ref<Platform::Transform> _visuial;
  Platform::Ref<Platform::Transform> _topAnchor;
  Platform::Ref<Platform::Transform> _bottomAnchor;
  float _radius = 0.1f;

 protected:
  void OnDestroy() override;

 private:
  bool IsLockedPart() const { return !_isItHologram && !Unlocked(); }
  // The visual's transform, or the root's when the template has no visual child.
  Platform::Ref<Platform::Transform> VisualOrRoot() const;

  std::int32_t _optionIndex = -1;
  Platform::Ref<ZorbitRocketItemConfig> _config;
  Platform::Tween _delayTween;
  Platform::Tween _scaleTween;
  Platform::Tween _moveTween;
  Platform::Tween _rotationTween;
  Platform::Vector3 _defaultAngles;
  Platform::Ref<ZorbitHangarItemControlComponent> _control;
};

}  // namespace Velmoor::App::Zorbit
