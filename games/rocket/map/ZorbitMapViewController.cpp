/*
 * Translates the touch window's commands into events and holds no gesture state of its own. The
 * informer decides when a gesture starts, moves and ends, so the order in which listeners see the
 * events is the order of its calls.
 */
#include "games/rocket/map/ZorbitMapViewController.h"

#include "framework/core/logging/LogUtil.h"
#include "games/rocket/map/ZorbitMapViewInformer.h"

namespace Velmoor::App::Zorbit {

namespace {
Platform::Vector3 MapScreenPoint(const Platform::Vector2& position) {
  return {position.x, position.y, 0.0f};
}
}  // namespace

ZorbitMapViewController::ZorbitMapViewController(Platform::Ref<ZorbitMapViewInformer> informer)
    : WindowController(std::move(informer)) {}

void ZorbitMapViewController::CommandDragStarted(const Platform::Vector2& screenPosition) {
  OnDragStarted.Raise(MapScreenPoint(screenPosition));
}

void ZorbitMapViewController::CommandDrag(const Platform::Vector2& screenPosition) {
  OnDrag.Raise(MapScreenPoint(screenPosition));
}

void ZorbitMapViewController::CommandDragFinished(const Platform::Vector2& screenPosition) {
  OnDragFinished.Raise(MapScreenPoint(screenPosition));
}

void ZorbitMapViewController::CommandZoomStarted() { OnZoomStarted.Raise(); }

// The ratio compares the finger distance with that at the start of the pinch, not with the last
// frame: 1 means unchanged, 2 means twice as far apart.
void ZorbitMapViewController::CommandZoom(float ratio) { OnZoom.Raise(ratio); }

void ZorbitMapViewController::CommandZoomFinished() { OnZoomFinished.Raise(); }

// Unlike the drag events, a click keeps its 2D position.
void ZorbitMapViewController::CommandClick(const Platform::Vector2& screenPosition) {
  OnClicked.Raise(screenPosition);
}

void ZorbitMapViewController::CommandLongClick(const Platform::Vector2& screenPosition) {
  Quarn::LogUtil::LogPrefix("ZorbitMapViewController",
                            "CommandLongClick: " + screenPosition.ToString());
}

void ZorbitMapViewController::CommandClose() {
  // Raised before the base closes the window, so listeners run ahead of the closing; swapping the
  // two lines would reverse that.
  OnCloseClicked.Raise();
  WindowController::CommandClose();
}

}  // namespace Velmoor::App::Zorbit
