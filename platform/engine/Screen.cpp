/*
 * Reads and writes the screen values held by the current world, so the answers change when another
 * world becomes current. The setters only store: nothing here resizes a window or turns a display.
 * SetResolution is the one setter that checks its input, and SafeArea falls back to the size it
 * stored.
 */
#include "platform/engine/Screen.h"

#include "base/Errors.h"
#include "platform/engine/detail/World.h"

namespace Platform::Screen {

namespace {
detail::ScreenState& State() { return detail::CurrentWorld().screen; }
}  // namespace

int Width() { return State().width; }
int Height() { return State().height; }
float Dpi() { return State().dpi; }
void SetDpi(float dpi) { State().dpi = dpi; }
// Both sizes are checked before anything is written, so a throw leaves the old size and mode in
// place.
void SetResolution(int width, int height, bool fullScreen) {
  if (width <= 0 || height <= 0)
    throw Base::ArgumentOutOfRangeException("width", "The resolution must be positive.");
  auto& s = State();
  s.width = width;
  s.height = height;
  s.fullScreen = fullScreen;
}
bool FullScreen() { return State().fullScreen; }
void SetFullScreen(bool fullScreen) { State().fullScreen = fullScreen; }
ScreenOrientation Orientation() { return State().orientation; }
void SetOrientation(ScreenOrientation orientation) { State().orientation = orientation; }
bool AutorotateToPortrait() { return State().autoPortrait; }
void SetAutorotateToPortrait(bool value) { State().autoPortrait = value; }
bool AutorotateToPortraitUpsideDown() { return State().autoPortraitUpsideDown; }
void SetAutorotateToPortraitUpsideDown(bool value) { State().autoPortraitUpsideDown = value; }
bool AutorotateToLandscapeLeft() { return State().autoLandscapeLeft; }
void SetAutorotateToLandscapeLeft(bool value) { State().autoLandscapeLeft = value; }
bool AutorotateToLandscapeRight() { return State().autoLandscapeRight; }
void SetAutorotateToLandscapeRight(bool value) { State().autoLandscapeRight = value; }
// Computed on each call while no area is set, so it follows SetResolution: 1920 x 1080 gives (0,
// 0, 1920, 1080). A stored area does not follow it.
Rect SafeArea() {
  auto& s = State();
  return s.safeArea ? *s.safeArea
                    : Rect(0, 0, static_cast<float>(s.width), static_cast<float>(s.height));
}
void SetSafeArea(const Rect& area) { State().safeArea = area; }
int SleepTimeout() { return State().sleepTimeout; }
void SetSleepTimeout(int timeout) { State().sleepTimeout = timeout; }

}  // namespace Platform::Screen
