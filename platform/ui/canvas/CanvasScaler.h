#pragma once
// Sets its root canvas's scale factor and reference pixels per unit every frame, from the screen
// size (ScaleWithScreenSize), a fixed factor (ConstantPixelSize) or the screen's DPI
// (ConstantPhysicalSize); on a world-space canvas the factor is DynamicPixelsPerUnit. With
// MatchWidthOrHeight the factor blends the width and height ratios logarithmically (base 2), so
// that a match of 0.5 halfway between a doubled width and an unchanged height gives sqrt(2).
// Disabling it resets the canvas to factor 1 and 100 reference pixels per unit.

#include "platform/engine/math/Vector2.h"
#include "platform/ui/UIBehaviour.h"

namespace Base::Reflection {
class Registry;
}

namespace Platform {

class Canvas;

class CanvasScaler final : public UIBehaviour {
 public:
  enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
  enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
  enum class Unit { Centimeters = 0, Millimeters = 1, Inches = 2, Points = 3, Picas = 4 };

  CanvasScaler() = default;

  ScaleMode UiScaleMode() const noexcept { return uiScaleMode_; }
  void SetUiScaleMode(ScaleMode mode) { uiScaleMode_ = mode; }
  float ReferencePixelsPerUnit() const noexcept { return referencePixelsPerUnit_; }
  void SetReferencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; }
  float ScaleFactor() const noexcept { return scaleFactor_; }
  // At least 0.01.
  void SetScaleFactor(float value);
  Vector2 ReferenceResolution() const noexcept { return referenceResolution_; }
  // Components below 0.00001 are raised to it (a zero would divide by zero).
  void SetReferenceResolution(const Vector2& value);
  Platform::CanvasScaler::ScreenMatchMode GetScreenMatchMode() const noexcept { return matchMode_; }
  void SetScreenMatchMode(ScreenMatchMode mode) { matchMode_ = mode; }
  float MatchWidthOrHeight() const noexcept { return matchWidthOrHeight_; }
  // Clamped to 0..1.
  void SetMatchWidthOrHeight(float value);
  Unit PhysicalUnit() const noexcept { return physicalUnit_; }
  void SetPhysicalUnit(Unit unit) { physicalUnit_ = unit; }
  float FallbackScreenDPI() const noexcept { return fallbackScreenDPI_; }
  void SetFallbackScreenDPI(float dpi) { fallbackScreenDPI_ = dpi; }
  float DefaultSpriteDPI() const noexcept { return defaultSpriteDPI_; }
  // At least 1.
  void SetDefaultSpriteDPI(float dpi);
  float DynamicPixelsPerUnit() const noexcept { return dynamicPixelsPerUnit_; }
  void SetDynamicPixelsPerUnit(float value) { dynamicPixelsPerUnit_ = value; }

  // Applies the scaling to the canvas now (each frame's Update and the layout phase call it).
  void Handle();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override { Handle(); }

 private:
  friend void RegisterUiTypes(Base::Reflection::Registry& registry);
  void SetCanvas(float scaleFactor, float referencePixelsPerUnit);

  ScaleMode uiScaleMode_ = ScaleMode::ConstantPixelSize;
  float referencePixelsPerUnit_ = 100.0f;
  float scaleFactor_ = 1.0f;
  Vector2 referenceResolution_{800.0f, 600.0f};
  ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight_ = 0.0f;
  Unit physicalUnit_ = Unit::Points;
  float fallbackScreenDPI_ = 96.0f;
  float defaultSpriteDPI_ = 96.0f;
  float dynamicPixelsPerUnit_ = 1.0f;
};

}  // namespace Platform
