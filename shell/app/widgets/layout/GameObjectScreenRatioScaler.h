#pragma once
// GameObjectScreenRatioScaler: keeps a world object's apparent size across aspect ratios. Every
// frame its local scale is the scale it started with times f = m × R / r + (1 − m) × r / R, with
// r the screen's width / height, R the reference resolution's and m _matchWidthOrHeight.

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector3.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App {

void RegisterSharedWidgetsTypes(Base::Reflection::ModuleBuilder& m);

class GameObjectScreenRatioScaler : public Platform::MonoBehaviour {
 public:
  GameObjectScreenRatioScaler() = default;

  // Reference width / height; 1 when either is 0.
  float ReferenceRatio() const;
  // The factor for the current screen.
  float Factor() const;

 protected:
  void Start() override;
  void Update() override;

 private:
  friend void RegisterSharedWidgetsTypes(Base::Reflection::ModuleBuilder& m);

  int _referenceWidth = 1024;
  int _referenceHeight = 768;
  float _matchWidthOrHeight = 0.0f;
  Platform::Vector3 _savedScale = Platform::Vector3::One();
};

}  // namespace Velmoor::App
