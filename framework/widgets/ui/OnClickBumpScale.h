#pragma once
// Press feedback on a UI object's scale. OnClickBumpScale: each click puts the scale back to the
// one recorded when the component was created and punches it by AfterClickBumpFactor (0.1 s,
// out-elastic). OnPointerDownBumpScale: each press jumps to the recorded scale × ScaleFactor and
// punches back by ScaleFactor − 1 over AfterClickBumpDuration with AfterClickBumpEase, ending
// exactly on the recorded scale; a release does nothing. OnPointerDownHandheldVibrate: each
// press gives one short haptic tap of the device.

#include "framework/widgets/WidgetsTypes.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/ui/events/EventInterfaces.h"

namespace Quarn::Engine::UI {

class OnClickBumpScale : public Platform::MonoBehaviour, public Platform::IPointerClickHandler {
 public:
  OnClickBumpScale() = default;

  float AfterClickBumpFactor = 0.2f;
  float ScaleFactor = 1.2f;  // not used

  void OnPointerClick(Platform::PointerEventData& eventData) override;

 protected:
  void Awake() override;

 private:
  Platform::Vector3 _initialScale;
  Platform::Tween _tween;
};

class OnPointerDownBumpScale : public Platform::MonoBehaviour,
                               public Platform::IPointerDownHandler,
                               public Platform::IPointerUpHandler {
 public:
  OnPointerDownBumpScale() = default;

  float ScaleFactor = 1.2f;
  float AfterClickBumpDuration = 0.2f;
  Platform::Ease AfterClickBumpEase = Platform::Ease::OutBounce;
  float AfterClickBumpFactor = 0.2f;  // not used

  void OnPointerDown(Platform::PointerEventData& eventData) override;
  void OnPointerUp(Platform::PointerEventData& eventData) override;

 protected:
  void Awake() override;

 private:
  Platform::Vector3 _initialScale;
  Platform::Tween _tween;
};

class OnPointerDownHandheldVibrate : public Platform::MonoBehaviour,
                                     public Platform::IPointerDownHandler {
 public:
  OnPointerDownHandheldVibrate() = default;
  void OnPointerDown(Platform::PointerEventData& eventData) override;
};

}  // namespace Quarn::Engine::UI
