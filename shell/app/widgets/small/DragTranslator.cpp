/*
 * Passes pointer events on to wired listeners while tracking, from the press position onwards,
 * whether the gesture counts as dragged.
 */
#include "shell/app/widgets/small/DragTranslator.h"

#include <cmath>

#include "platform/engine/Screen.h"
#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::App {

void DragTranslator::OnPointerDown(Platform::PointerEventData& eventData) {
  // The flag is cleared before listeners run, so they read the new press's state. A release leaves
  // it set, so a listener on pointer up can still ask IsDragged.
  _isDragged = false;
  _dragStart = eventData.Position();
  _onPointerDown.Invoke(eventData.Share<Platform::PointerEventData>());
}

void DragTranslator::OnPointerUp(Platform::PointerEventData& eventData) {
  _onPointerUp.Invoke(eventData.Share<Platform::PointerEventData>());
}

void DragTranslator::OnDrag(Platform::PointerEventData& eventData) {
  const Platform::Vector2 moved = eventData.Position() - _dragStart;
  // Each axis is measured against its own screen side: 40 pixels on a width of 1000 is 0.04,
  // within a threshold of 0.05.
  const bool withinThreshold =
      std::abs(moved.x) / static_cast<float>(Platform::Screen::Width()) <= _dragThreshold &&
      std::abs(moved.y) / static_cast<float>(Platform::Screen::Height()) <= _dragThreshold;
  if (eventData.Dragging() || withinThreshold) _isDragged = true;
  _onDrag.Invoke(eventData.Share<Platform::PointerEventData>());
}

void DragTranslator::OnBeginDrag(Platform::PointerEventData& eventData) {
  _onBeginDrag.Invoke(eventData.Share<Platform::PointerEventData>());
}

void DragTranslator::OnEndDrag(Platform::PointerEventData& eventData) {
  _onEndDrag.Invoke(eventData.Share<Platform::PointerEventData>());
}

}  // namespace Velmoor::App
