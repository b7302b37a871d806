#pragma once
// The screen as the engine reports it, per engine; set by tests and by the desktop backend.

#include "platform/engine/math/Rect.h"

namespace Platform {

enum class ScreenOrientation {
  Unknown = 0,
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
  AutoRotation = 5
};

namespace SleepTimeout {
inline constexpr int NeverSleep = -1;
inline constexpr int SystemSetting = -2;
}  // namespace SleepTimeout

namespace Screen {

int Width();
int Height();
float Dpi();
void SetDpi(float dpi);
// Also resets the safe area to the whole screen when it was never set.
void SetResolution(int width, int height, bool fullScreen);
bool FullScreen();
void SetFullScreen(bool fullScreen);
ScreenOrientation Orientation();
void SetOrientation(ScreenOrientation orientation);
bool AutorotateToPortrait();
void SetAutorotateToPortrait(bool value);
bool AutorotateToPortraitUpsideDown();
void SetAutorotateToPortraitUpsideDown(bool value);
bool AutorotateToLandscapeLeft();
void SetAutorotateToLandscapeLeft(bool value);
bool AutorotateToLandscapeRight();
void SetAutorotateToLandscapeRight(bool value);
// In pixels; the whole screen unless set.
Rect SafeArea();
void SetSafeArea(const Rect& area);
int SleepTimeout();
void SetSleepTimeout(int timeout);

}  // namespace Screen
}  // namespace Platform
