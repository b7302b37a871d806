/*
 * Works out a scale factor and a reference pixels-per-unit value and pushes them to the Canvas on
 * the same object. Handle() chooses the numbers from the render mode and scale mode, and
 * SetCanvas() writes them; both do nothing unless that canvas exists and is a root canvas. The
 * setters here only store bounded values, which reach the canvas when Handle() next runs.
 */
#include "platform/ui/canvas/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Screen.h"
#include "platform/engine/math/Mathf.h"
#include "platform/ui/canvas/Canvas.h"

namespace Platform {

namespace {
constexpr float kLogBase = 2.0f;
}

void CanvasScaler::SetScaleFactor(float value) { scaleFactor_ = std::max(0.01f, value); }

void CanvasScaler::SetReferenceResolution(const Vector2& value) {
  // Handle() divides the screen size by both axes, so neither may reach zero.
  constexpr float kMinimum = 0.00001f;
  referenceResolution_ = {std::max(kMinimum, value.x), std::max(kMinimum, value.y)};
}

void CanvasScaler::SetMatchWidthOrHeight(float value) {
  matchWidthOrHeight_ = Mathf::Clamp01(value);
}

void CanvasScaler::SetDefaultSpriteDPI(float dpi) { defaultSpriteDPI_ = std::max(1.0f, dpi); }

void CanvasScaler::OnEnable() {
  UIBehaviour::OnEnable();
  Handle();
}

void CanvasScaler::OnDisable() {
  // Returns the canvas to a scale of 1 and 100 pixels per unit, so the scaling does not outlast
  // the scaler.
  SetCanvas(1.0f, 100.0f);
  UIBehaviour::OnDisable();
}

void CanvasScaler::SetCanvas(float scaleFactor, float referencePixelsPerUnit) {
  Ref<Canvas> canvas = GetComponent<Canvas>();
  if (!canvas || !canvas->IsRootCanvas()) return;
  // A screen width of 0 makes Expand yield 0, for instance; the canvas then keeps its previous
  // scale, while the pixels per unit are still written.
  if (std::isfinite(scaleFactor) && scaleFactor > 0.0f) canvas->SetScaleFactor(scaleFactor);
  canvas->SetReferencePixelsPerUnit(referencePixelsPerUnit);
}

void CanvasScaler::Handle() {
  Ref<Canvas> canvas = GetComponent<Canvas>();
  if (!canvas || !canvas->IsRootCanvas()) return;
  if (canvas->RenderMode() == RenderMode::WorldSpace) {
    SetCanvas(dynamicPixelsPerUnit_, referencePixelsPerUnit_);
    return;
  }
  switch (uiScaleMode_) {
    case ScaleMode::ConstantPixelSize:
      SetCanvas(scaleFactor_, referencePixelsPerUnit_);
      break;
    case ScaleMode::ScaleWithScreenSize: {
      const Vector2 screen{static_cast<float>(Screen::Width()),
                           static_cast<float>(Screen::Height())};
      float scale = 1.0f;
      switch (matchMode_) {
        case ScreenMatchMode::MatchWidthOrHeight: {
          // Blending logarithms lets opposite ratios cancel: ratios 2 and 0.5 at match 0.5 give
          // logs 1 and -1, average 0, scale 1, where a plain average would give 1.25.
          const float logWidth = Mathf::Log(screen.x / referenceResolution_.x, kLogBase);
          const float logHeight = Mathf::Log(screen.y / referenceResolution_.y, kLogBase);
          const float average = Mathf::Lerp(logWidth, logHeight, matchWidthOrHeight_);
          scale = std::pow(kLogBase, average);
          break;
        }
        case ScreenMatchMode::Expand:
          // A 1920x1080 screen with an 800x600 reference has ratios 2.4 and 1.8; taking 1.8 leaves
          // about 1067x600 units, never less than the reference on either axis.
          scale = std::min(screen.x / referenceResolution_.x, screen.y / referenceResolution_.y);
          break;
        case ScreenMatchMode::Shrink:
          // The same screen takes 2.4 here, leaving 800x450 units, never more than the reference.
          scale = std::max(screen.x / referenceResolution_.x, screen.y / referenceResolution_.y);
          break;
      }
      SetCanvas(scale, referencePixelsPerUnit_);
      break;
    }
    case ScaleMode::ConstantPhysicalSize: {
      const float current = Screen::Dpi();
      const float dpi = current == 0.0f ? fallbackScreenDPI_ : current;
      float target = 1.0f;
      switch (physicalUnit_) {
        case Unit::Centimeters:
          target = 2.54f;
          break;
        case Unit::Millimeters:
          target = 25.4f;
          break;
        case Unit::Inches:
          target = 1.0f;
          break;
        case Unit::Points:
          target = 72.0f;
          break;
        case Unit::Picas:
          target = 6.0f;
          break;
      }
      // `target` is units per inch, so one canvas unit spans one physical unit: points at 96 dpi
      // scale by 96 / 72 = 1.33.
      SetCanvas(dpi / target, referencePixelsPerUnit_ * target / defaultSpriteDPI_);
      break;
    }
  }
}

}  // namespace Platform
