#pragma once
// The wish bubble above a dinosaur: a picture of its current growth target. The dinosaur creates
// it with its body, changes its picture and calls UpdatePosition once per frame. While the
// dinosaur is inside the world camera's view the bubble follows its anchor and shows the plain
// arrow; beyond an edge it is held HorizontalMargin inside that edge, shrinks to three quarters
// and shows the arrow towards the dinosaur. A target without a picture shrinks the bubble away
// (5 units of scale a second at most, as it grows). Main thread only.

#include <cstdint>
#include <vector>

#include "platform/engine/Object.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Platform {
class Camera;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace Platform

namespace Velmoor::App::Dino {

enum class GrowthTargetType : std::int32_t;

namespace detail {
void RegisterDinoProgressTypes(Base::Reflection::ModuleBuilder& module);
}

// The picture of one growth target.
struct GrowthTargetIcons {
  Dino::GrowthTargetType GrowthTargetType{};
  Platform::Ref<Platform::Sprite> Icon;
};

struct IconInformer {
  // Moved and scaled.
  Platform::Ref<Platform::Transform> Root;
  Platform::Ref<Platform::SpriteRenderer> Icon;
  // Shown while the dinosaur is beyond the right edge of the view.
  Platform::Ref<Platform::Transform> ArrowLeft;
  // Shown while the dinosaur is beyond the left edge of the view.
  Platform::Ref<Platform::Transform> ArrowRight;
  // Shown while the dinosaur is inside the view.
  Platform::Ref<Platform::Transform> Arrow;
  // World units from the view's edge at which the bubble is held.
  float HorizontalMargin = 1.0f;
  std::vector<Dino::GrowthTargetIcons> GrowthTargetIcons;

  // Hides the picture until ChangeGrowthTarget and places the bubble once.
  void Init(const Platform::Ref<Platform::Transform>& anchorTransform,
            const Platform::Ref<Platform::Camera>& camera);
  void SetAnchorTransform(const Platform::Ref<Platform::Transform>& transform);
  // The first picture configured for the target; none: the bubble shrinks away.
  void ChangeGrowthTarget(Dino::GrowthTargetType growthTarget);
  void UpdatePosition();

  bool Visible() const noexcept { return _visible; }
  float ScaleModifier() const noexcept { return _scaleModifier; }

 private:
  friend void detail::RegisterDinoProgressTypes(Base::Reflection::ModuleBuilder& module);

  Platform::Ref<Platform::Transform> _anchorTransform;
  Platform::Ref<Platform::Camera> _camera;
  bool _visible = true;
  float _scaleModifier = 1.0f;
};

}  // namespace Velmoor::App::Dino
