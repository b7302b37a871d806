#pragma once
// The app configuration's interface settings: the steps of the circle zoom of the screen
// transition, each moving the circle's scale from the previous step's Scale to its own in
// Duration seconds.

#include <vector>

namespace Velmoor::App {

struct UIZoomStep {
  float Duration = 0.0f;  // seconds
  float Scale = 0.0f;

  bool operator==(const UIZoomStep&) const = default;
};

struct UISettings {
  std::vector<UIZoomStep> ZoomSteps;
};

}  // namespace Velmoor::App
