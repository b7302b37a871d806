#pragma once
// Drag-and-drop of a 2D scene object with one finger (the primary pointer only). While it is
// held, the object and its active descendants sit on LayerOnDrag and their renderers on
// SortingLayerOnDrag; each drag reports BeginDrag, Drag… (before each move), EndDrag (before the
// last move), with the times stamped for the EndDrag listeners and cleared after them.
//
// BaseDraggableObject holds the behaviour; DraggableObject starts on press and ends on release,
// DraggableObjectForButton starts on the engine's begin-drag (past the drag threshold, so that a
// tap still reaches a button) and ends on end-drag. DraggableEventTrigger reports a press-to-
// release gesture through inspector events and moves its object only when asked (Process).
//
// The position rule, with world points taken through the press camera at z 0 (the object's z
// stays): Centered puts the object under the pointer; otherwise it moves by the pointer's world
// movement (against it with Inverse), keeping its grab offset.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/DateTime.h"
#include "base/Event.h"
#include "framework/engine/scene/PointerEventDataEngineEvent.h"
#include "framework/engine/scene/SceneTypes.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/events/EventInterfaces.h"

namespace Platform {
class Renderer;
class Transform;
}  // namespace Platform

namespace Velmoor::Lib::Util {

class BaseDraggableObject : public Platform::MonoBehaviour, public Platform::IDragHandler {
 public:
  using PointerData = std::shared_ptr<Platform::PointerEventData>;

  Platform::Vector2 Shift;
  std::string SortingLayerOnDrag;
  int LayerOnDrag = 0;
  bool Centered = false;
  bool Inverse = false;

  Base::Event<BaseDraggableObject&>& Drag() { return _drag; }
  Base::Event<BaseDraggableObject&>& BeginDrag() { return _beginDrag; }
  Base::Event<BaseDraggableObject&>& EndDrag() { return _endDrag; }
  void ClearCallbacks();
  void ClearDragCallback() { _drag.Clear(); }

  const PointerData& LastPointerData() const noexcept { return _lastPointerData; }
  void SetLastPointerData(PointerData data) { _lastPointerData = std::move(data); }
  bool Dragging() const noexcept { return _dragging; }
  void SetDragging(bool dragging) noexcept { _dragging = dragging; }
  // Set at every drag start; a listener that clears it keeps the drag sorting layers after the
  // drop (RestoreSortingLayers puts them back later).
  bool AutoRestoreSortingLayersOnEndDrag() const noexcept { return _autoRestore; }
  void SetAutoRestoreSortingLayersOnEndDrag(bool value) noexcept { _autoRestore = value; }
  const std::optional<Base::DateTime>& BeginDragTime() const noexcept { return _beginDragTime; }
  void SetBeginDragTime(std::optional<Base::DateTime> time) { _beginDragTime = time; }
  const std::optional<Base::DateTime>& EndDragTime() const noexcept { return _endDragTime; }
  void SetEndDragTime(std::optional<Base::DateTime> time) { _endDragTime = time; }

  // The end step now (restore, EndDrag), without a time stamp or a last move; also when idle.
  void Interrupt() { OnDragEnd(); }
  // BeginDrag then EndDrag, with times, moving nothing and changing no layer.
  void CallTap();
  void CallBeginDrag(Base::DateTime time);
  void CallEndDrag(Base::DateTime time);

  // Each table is filled only when empty, so a second lift keeps the first one's names.
  void BringToDragLayer();
  // Objects destroyed meanwhile are skipped; the table is emptied.
  void RestoreLayers();
  void RestoreSortingLayers();

  void OnDrag(Platform::PointerEventData& eventData) override;
  virtual void SendDrag() { _drag.Raise(*this); }
  virtual void SendBeginDrag() { _beginDrag.Raise(*this); }
  // EndDrag, then both times cleared.
  virtual void SendEndDrag();

 protected:
  BaseDraggableObject() = default;

  void DragStart(Platform::PointerEventData& data);
  void DragEnd(Platform::PointerEventData& data);
  void Process(Platform::PointerEventData& data);
  void OnDragStart();
  void OnDragEnd();
  void OnDragProcess() { SendDrag(); }
  void OnDisable() override;

 private:
  friend void Quarn::RegisterSceneTypes(Base::Reflection::ModuleBuilder& m);

  Base::Event<BaseDraggableObject&> _drag, _beginDrag, _endDrag;
  PointerData _lastPointerData;
  bool _dragging = false;
  bool _autoRestore = true;
  std::optional<Base::DateTime> _beginDragTime, _endDragTime;
  std::vector<std::pair<Platform::Ref<Platform::Transform>, int>> _layerByTransform;
  std::vector<std::pair<Platform::Ref<Platform::Renderer>, std::string>> _sortingLayerByRenderer;
};

class DraggableObject : public BaseDraggableObject,
                        public Platform::IPointerDownHandler,
                        public Platform::IPointerUpHandler {
 public:
  DraggableObject() = default;
  void OnPointerDown(Platform::PointerEventData& eventData) override { DragStart(eventData); }
  void OnPointerUp(Platform::PointerEventData& eventData) override { DragEnd(eventData); }
};

class DraggableObjectForButton : public BaseDraggableObject,
                                 public Platform::IBeginDragHandler,
                                 public Platform::IEndDragHandler {
 public:
  DraggableObjectForButton() = default;
  void OnBeginDrag(Platform::PointerEventData& eventData) override { DragStart(eventData); }
  void OnEndDrag(Platform::PointerEventData& eventData) override { DragEnd(eventData); }
};

class DraggableEventTrigger : public Platform::MonoBehaviour,
                              public Platform::IPointerDownHandler,
                              public Platform::IDragHandler,
                              public Platform::IPointerUpHandler {
 public:
  DraggableEventTrigger() = default;

  PointerEventDataEngineEvent Drag;
  PointerEventDataEngineEvent BeginDrag;
  PointerEventDataEngineEvent EndDrag;
  bool Dragging() const noexcept { return _dragging; }
  void SetDragging(bool dragging) noexcept { _dragging = dragging; }

  void OnPointerDown(Platform::PointerEventData& eventData) override;
  void OnDrag(Platform::PointerEventData& eventData) override;
  void OnPointerUp(Platform::PointerEventData& eventData) override;
  // Moves the object by the pointer's world movement through the press camera, z kept.
  void Process(Platform::PointerEventData& data);

 protected:
  void OnDisable() override;

 private:
  bool _dragging = false;
};

}  // namespace Velmoor::Lib::Util
