#pragma once
// One step of the melody panel: a card whose face shows the instrument and whose back hides it.
// A flip tweens the x scale through 0 to the other sign; the picture changes when the scale
// crosses 0, so a negative x scale is face down. Enabling the icon hides its back objects.

#include <functional>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/tween/Tween.h"

namespace Velmoor::App::Rockband {

class RockbandInstrumentIcon final : public Platform::MonoBehaviour {
 public:
  RockbandInstrumentIcon() = default;

  bool IsBackfaced() const noexcept { return _isBackfaced; }
  void AddContent(const Platform::Ref<Platform::GameObject>& content);
  void AddBackfaceObject(const Platform::Ref<Platform::GameObject>& content);
  // Turns the card over: face down when it is face up, and back.
  Platform::Tween StartFlipping(float duration, std::function<void()> onComplete = {});

  // The document's fields.
  std::vector<Platform::Ref<Platform::GameObject>> _faceObjects;
  std::vector<Platform::Ref<Platform::GameObject>> _backfaceObjects;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void ShowSide(bool backfaced);

  bool _isBackfaced = false;
};

}  // namespace Velmoor::App::Rockband
