#pragma once
// Layout by screen ratio. PortraitUIPositionChangerComponent places its rectangle by the screen's
// width / height in one orientation (on phones only): the last property whose range holds the
// ratio gives the anchored position, else DefaultPositions. UIRectChangerComponent sets a
// position or size by the short side / long side (always at most 1): every property whose range
// (MinRatio, MaxRatio] holds it applies in order, and the last match's range is remembered, so
// UpdateParams changes nothing again while the ratio stays in it. Both act when they start.

#include <cstdint>
#include <vector>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/RectTransform.h"
#include "shell/app/ui/orientation/UiOrientationService.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App {

void RegisterSharedWidgetsTypes(Base::Reflection::ModuleBuilder& m);

class PortraitUIPositionChangerComponent : public Platform::MonoBehaviour {
 public:
  struct Property {
    float MinRatio = 0.0f;
    float MaxRatio = 0.0f;
    Platform::Vector2 Positions;
  };

  PortraitUIPositionChangerComponent() = default;

  Platform::Ref<Platform::RectTransform> RectTransform;
  Platform::Vector2 DefaultPositions;
  UiOrientationService::Orientation Orientation = UiOrientationService::Orientation::Portrait;
  std::vector<Property> Properties;

 protected:
  void Start() override;
};

class UIRectChangerComponent : public Platform::MonoBehaviour {
 public:
  enum class Mode : std::int32_t { Position = 0, Size = 1 };
  struct Property {
    float MinRatio = 0.0f;
    float MaxRatio = 0.0f;
    UIRectChangerComponent::Mode Mode = UIRectChangerComponent::Mode::Position;
    Platform::Vector2 Value;
  };

  UIRectChangerComponent() = default;

  void UpdateParams();

  Platform::Ref<Platform::RectTransform> RectTransform;
  std::vector<Property> Properties;

 protected:
  void Start() override { UpdateParams(); }

 private:
  friend void RegisterSharedWidgetsTypes(Base::Reflection::ModuleBuilder& m);
  Platform::Vector2 _lastSelectedRatio;
};

}  // namespace Velmoor::App
