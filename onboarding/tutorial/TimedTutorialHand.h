#pragma once
// A hint hand driven from a document instead of code: buttons and animation events of the scene
// call SetTarget, ShowWithDelay, Hide and friends (registered methods), and enabling the
// component runs its `_onEnabledEvent`. It keeps its own hand and delay slots for the Tutorial
// helpers; the hand hangs under this component's transform. A delayed show that fires after the
// component was destroyed does nothing.

#include "platform/assets/InspectorEvent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Base::Reflection {
class ModuleBuilder;
}
namespace Platform {
class Transform;
}

namespace Velmoor::Onboarding {

void RegisterTutorialTypes(Base::Reflection::ModuleBuilder& m);

class TimedTutorialHand : public Platform::MonoBehaviour {
 public:
  TimedTutorialHand() = default;

  // The hand's place from now on; a shown hand moves there at once.
  void SetTarget(Platform::Ref<Platform::Transform> target);
  void ShowWithDelay(float delay);
  void Hide();
  void HideAndShowWithDelay(float delay);
  // Hides a shown hand for a moment (the pending delay goes on); ShowIfWasShowed brings it back
  // when it was showing.
  void HideTemporary();
  void ShowIfWasShowed();

  const Platform::Ref<Platform::GameObject>& Hand() const noexcept { return _hand; }

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  friend void RegisterTutorialTypes(Base::Reflection::ModuleBuilder& m);

  Platform::InspectorEvent<> _onEnabledEvent;
  Platform::Ref<Platform::GameObject> _helpHandPrefab;

  Platform::Tween _delay;
  Platform::Ref<Platform::GameObject> _hand;
  Platform::Vector3 _targetPosition;
  bool _wasShowed = false;
};

}  // namespace Velmoor::Onboarding
