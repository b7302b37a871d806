#pragma once
// AbacusRow: one rope of a classroom abacus. A row of apples slides between a left and a right
// stop; the child grabs an apple and pushes it, apples push their neighbours through the 2D
// physics, a released apple keeps sliding with the speed of the hand, and every frame the row
// snaps apples that overshoot their stop and recounts the apples on the left. The row knows
// nothing of numbers or answers: lessons build it (SetItems), read LeftCount, listen to its
// events and switch single apples on or off for dragging (SetDragActive).
//
// Rest places, with s the row's world x scale, X its world x and n apples:
//   left rest place of apple i:  X + (_leftX + _itemSize × i) × s
//   right rest place of apple i: X + s × (_rightX − _itemSize × (n − i))
// An apple counts as "left" until it is more than one item size plus 0.1 right of its rest
// place; the count runs from apple 0 and stops at the first apple that is not left.
//
// A grab without a drag move is a tap: the apple is sent across at speed 7. A release slower
// than 0.1 is sent at 7 in the direction of its sign (−7 for exactly 0). A frame of zero
// duration adds nothing to the hand's average speed.
//
// Before the first SetItems the row is empty: both counts are 0 and pointer events are ignored.
// A row whose stops cannot hold its apples, or SetItems without a usable template, is logged;
// the row shows what it can. Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Event.h"
#include "framework/core/events/ChangedEventArgument.h"
#include "framework/engine/sound/AudioInfo.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/ui/events/EventInterfaces.h"

namespace Platform {
class AudioClip;
class Collider2D;
class PointerEventData;
class Rigidbody2D;
}  // namespace Platform

namespace Velmoor::App::Classroom {

class AbacusRow : public Platform::MonoBehaviour, public Platform::IBeginDragHandler {
 public:
  using PointerData = std::shared_ptr<Platform::PointerEventData>;
  using ItemEvent = Base::Event<AbacusRow&, const Platform::Ref<Platform::Collider2D>&,
                                const PointerData&>;

  static constexpr float TapSpeed = 7.0f;
  static constexpr float SlowReleaseSpeed = 0.1f;
  static constexpr float CountTolerance = 0.1f;
  static constexpr std::int32_t GroupSize = 5;
  static constexpr float RollingSoundFade = 0.3f;

  AbacusRow() = default;

  // Replaces the whole row with leftCount apples on the left and rightCount on the right; in
  // each group apples 0–4 clone templates[0], the rest templates[1]. LeftCount takes leftCount
  // without a LeftCountChanged.
  void SetItems(const std::vector<Platform::Ref<Platform::Collider2D>>& templates,
                std::int32_t leftCount, std::int32_t rightCount);
  float GetLeftPosition(std::int32_t index) const;
  float GetRightPosition(std::int32_t index) const;
  // The apples on the left now (see the header's rule).
  std::int32_t GetLeftCount() const;
  // From the last apple down: each apple within 0.1 of its right rest place or right of it.
  std::int32_t GetRightCount() const;
  // Indices outside the row are ignored. A disabled apple cannot be grabbed but is still pushed.
  void SetDragActive(std::int32_t index, bool isActive);
  // Stops the rolling sound at once (lessons call it when they close).
  void Stop();

  std::int32_t LeftCount() const noexcept { return _leftCount; }
  const std::vector<Platform::Ref<Platform::Collider2D>>& Items() const noexcept { return _items; }
  const std::vector<Platform::Ref<Platform::Rigidbody2D>>& RigidBodies() const noexcept {
    return _rigidBodies;
  }
  std::int32_t DraggedIndex() const noexcept { return _draggedIndex; }
  float Inertia() const noexcept { return _inertia; }
  std::int32_t MovingDirection() const noexcept { return _movingDirection; }
  const Quarn::Sound::AudioInfo& AppleMoveAudioInfo() const noexcept {
    return _appleMoveAudioInfo;
  }

  ItemEvent ItemOnBeginDrag;
  // The pointer data is empty when the release comes from the apple's trigger being switched
  // off during the drag.
  ItemEvent ItemOnEndDrag;
  Base::Event<AbacusRow&, const Quarn::ChangedEventArgument<std::int32_t>&> LeftCountChanged;

  // The row's own begin-drag pointer handler: a grab as from an apple's trigger.
  void OnBeginDrag(Platform::PointerEventData& eventData) override;

  // ---- the view template's fields ---------------------------------------------------------
  // Distance between two neighbouring apples at rest, in the row's local units (> 0).
  float _itemSize = 1.0f;
  // Local x of the rest place of the first apple on the left.
  float _leftX = 0.0f;
  // Local x of the right end of the row; the last apple rests one item size left of it.
  float _rightX = 10.0f;
  // Rolling sound while an apple is dragged; may be absent (silent).
  Platform::Ref<Platform::AudioClip> _appleMoveClip;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Grab(const PointerData& data);
  void DragMove(const PointerData& data);
  void Release(const PointerData& data);
  bool PointerWorld(const PointerData& data, Platform::Vector3& world) const;
  void StopRollingSound(float fade);
  void DestroyItems();

  std::vector<Platform::Ref<Platform::Collider2D>> _items;
  std::vector<Platform::Ref<Platform::Rigidbody2D>> _rigidBodies;
  std::int32_t _draggedIndex = -1;
  Platform::Vector3 _worldPosPrev{};
  float _startDelta = 0.0f;
  std::int32_t _movingDirection = 0;
  float _inertia = 0.0f;
  Quarn::Sound::AudioInfo _appleMoveAudioInfo;
  std::int32_t _leftCount = 0;
  Base::Subscription _beginDragSound;
  Base::Subscription _endDragSound;
};

}  // namespace Velmoor::App::Classroom
