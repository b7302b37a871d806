#pragma once
// A planet marker's selection marker: while selected it shows its animator's object and, after
// 4 s of real time, the pointing hand, which then stays until the map is left. The pending delay
// dies with the marker.

#include "games/rocket/detail/ZorbitTypeParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Animator;
}

namespace Velmoor::App::Zorbit {

class ZorbitMapLevelControlComponent final : public Platform::MonoBehaviour {
 public:
  static constexpr float HandDelay = 4.0f;

  ZorbitMapLevelControlComponent() = default;

  void SetSelected(bool isSelected);

  const Platform::Ref<Platform::Animator>& Selected() const noexcept { return _selected; }
  const Platform::Ref<Platform::GameObject>& HelpHand() const noexcept { return _helpHand; }

 protected:
  void OnDestroy() override;

 private:
  friend void detail::RegisterZorbitMapTypes(Base::Reflection::ModuleBuilder& module);

  void ShowHand();

  Platform::Ref<Platform::Animator> _selected;
  Platform::Ref<Platform::GameObject> _helpHand;
  Platform::Tween _handTween;
};

}  // namespace Velmoor::App::Zorbit
