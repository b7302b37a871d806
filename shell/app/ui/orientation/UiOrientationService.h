#pragma once
// The screen's orientation: the app starts in landscape; SwitchOrientation turns the screen 0.1 s
// of real time after the last request for another orientation (a request for the current one
// changes nothing, not even a pending switch), re-targets the root canvas scaler for the new
// shape and raises OrientationChanged.

#include <cstdint>

#include "base/Event.h"
#include "framework/core/services/ServiceBase.h"
#include "platform/tween/Tween.h"

namespace Velmoor::App {

class IUIController;

class UiOrientationService final : public Quarn::Service::ServiceBase {
 public:
  enum class Orientation : std::int32_t { Portrait = 0, Landscape = 1 };

  void Initialize() override;

  Orientation CurrentOrientation() const noexcept { return _currentOrientation; }
  // Stores and raises OrientationChanged, also when unchanged.
  void SetCurrentOrientation(Orientation orientation);
  Base::Event<Orientation>& OrientationChanged() { return orientationChanged_; }
  static bool IsTablet();

  void SwitchOrientation(Orientation orientation);
  // Cancels a pending switch without running it.
  void StopChangeOrientationTween();
  bool IsSwitchPending() const noexcept { return static_cast<bool>(_changeOrientationTween); }
  // The root canvas scaler's width-or-height match; returns the previous one.
  float ChangeCanvasScalerMatchWidthOrHeight(float value);

  static const char* NameOf(Orientation orientation);

 protected:
  // A pending switch dies with the service: it would call a service that is gone.
  void OnDispose() override { StopChangeOrientationTween(); }

 private:
  void Apply(Orientation orientation);

  Orientation _currentOrientation = Orientation::Landscape;
  Base::Event<Orientation> orientationChanged_;
  std::shared_ptr<IUIController> _uiController;
  Platform::Tween _changeOrientationTween;
};

}  // namespace Velmoor::App
