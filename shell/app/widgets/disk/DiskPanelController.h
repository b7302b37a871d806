#pragma once
// DiskPanelController: a rotating disk of items. Items sit on circles around the informer's
// centre; a finger (the mouse or the first touch) turns them, the disk coasts on after release
// with a slight overshoot while a tick sound slows down, and an item leaving the ring's range at
// one end comes back in at the other, so the disk is an endless ring. It never snaps.
//
// Angles are degrees clockwise from world up as seen from the centre. The ring's range is the
// items' span widened by one item gap, and further to where the lower screen corners lie, so
// items wrap only out of sight. Reset destroys the items, forgets them and removes every entry
// of the surface's trigger; the panel is then done. Main thread only.

#include <memory>
#include <vector>

#include "framework/engine/scene/FloatChangeBuffer.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"
#include "shell/app/ui/ControllerBase.h"
#include "shell/app/widgets/disk/DiskPanelInformer.h"

namespace Platform {
class AudioClip;
class Camera;
class PointerEventData;
}  // namespace Platform

namespace Velmoor::App {

struct ControllerFactory;

class IDiskPanelController {
 public:
  virtual ~IDiskPanelController() = default;
  virtual void Initialize(const Platform::Ref<Platform::Camera>& eventCamera,
                          std::vector<bool> seenObjects,
                          Platform::Ref<Platform::AudioClip> rotateDiskSound,
                          float anglBetweenFirstAndLastObject) = 0;
  virtual void Hide() = 0;
  virtual void Reset() = 0;
  virtual Platform::Tween MoveOutOfScreen(float duration) = 0;
  virtual Platform::Tween MoveBackToScreen(float duration) = 0;
  virtual void MoveBackToScreen(const Platform::Vector3& position) = 0;
  virtual void DetachChild(const Platform::Ref<Platform::GameObject>& child) = 0;
  virtual void AttachChild(const Platform::Ref<Platform::GameObject>& child) = 0;
};

class DiskPanelController final : public ControllerBase<DiskPanelInformer>,
                                  public IDiskPanelController {
 public:
  struct ChildEntry {
    Platform::Ref<Platform::Transform> Transform;
    float Angle = 0.0f;
    // The item's offset from the centre at angle 0.
    Platform::Vector3 ZeroAnglePosition;
  };

  ~DiskPanelController() override;

  using ControllerBase<DiskPanelInformer>::Initialize;
  void Initialize(const Platform::Ref<Platform::Camera>& eventCamera, std::vector<bool> seenObjects,
                  Platform::Ref<Platform::AudioClip> rotateDiskSound,
                  float anglBetweenFirstAndLastObject) override;
  void Hide() override;
  void Reset() override;
  // The container's local y to -8 (its y remembered for MoveBackToScreen).
  Platform::Tween MoveOutOfScreen(float duration) override;
  Platform::Tween MoveBackToScreen(float duration) override;
  void MoveBackToScreen(const Platform::Vector3& position) override;
  // Out of any parent, keeping its world position.
  void DetachChild(const Platform::Ref<Platform::GameObject>& child) override;
  // Into the container, keeping its world position.
  void AttachChild(const Platform::Ref<Platform::GameObject>& child) override;

  // Scale 0; faded: the item's renderers fade from 1 to targetFade (else none).
  static Platform::Sequence ShowElement(const Platform::Ref<Platform::Transform>& item,
                                        float showObjectTime, bool faded, float targetFade);
  // Degrees from a to b about n: positive when n · (a × b) ≥ 0; 0 for vectors of no length.
  static float SignedAngle(const Platform::Vector3& a, const Platform::Vector3& b,
                           const Platform::Vector3& n);

  // Places every item `deltaAngle` further counter-clockwise (the items' angles drop by it).
  void RotateChildrens(float deltaAngle);

  void OnPointerDown(const std::shared_ptr<Platform::PointerEventData>& data);
  void OnDrag(const std::shared_ptr<Platform::PointerEventData>& data);
  void OnEndDrag(const std::shared_ptr<Platform::PointerEventData>& data);

  const std::vector<ChildEntry>& Childrens() const noexcept { return _childrens; }
  float MinAngle() const noexcept { return _minAngle; }
  float MaxAngle() const noexcept { return _maxAngle; }
  float CurrentAngle() const noexcept { return _currentAngle; }
  const Platform::Tween& InertiaTween() const noexcept { return _inertiaRotateTween; }
  const std::vector<bool>& SeenObjects() const noexcept { return _seenObjects; }
  // Game time of the last rotate sound.
  float LastRotateSoundTime() const noexcept { return _lastPlayRotateTime; }

 private:
  friend struct ControllerFactory;
  explicit DiskPanelController(Platform::Ref<DiskPanelInformer> informer);

  void PlayRotate();
  // Pointer down, drag and end drag of the trigger turn the disk (joined to the item's own
  // entries, or as entries of their own on the disk's surface).
  void HandleDragsOf(const Platform::Ref<Platform::EventTrigger>& trigger, bool join);
  // The handlers the triggers hold reach the controller only while it lives.
  template <class F>
  Base::Action<std::shared_ptr<Platform::PointerEventData>> Handler(F member);

  float _currentAngle = 0.0f;
  Platform::Tween _inertiaRotateTween;
  Velmoor::Lib::Util::FloatChangeBuffer _angleChangeBuffer{10};
  std::vector<ChildEntry> _childrens;
  float _maxAngle = 0.0f;
  float _minAngle = 0.0f;
  float _savedContainerPositionY = 0.0f;
  std::vector<bool> _seenObjects;
  Platform::Ref<Platform::AudioClip> _rotateDiskSound;
  float _lastPlayRotateTime;
  std::shared_ptr<DiskPanelController*> self_;
};

}  // namespace Velmoor::App
