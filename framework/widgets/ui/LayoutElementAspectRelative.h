#pragma once
// LayoutElementAspectRelative: keeps its layout element's sizes at aspectRatio times its
// parent's size: the minimum sizes with updateMin, the preferred ones with updatePreferred, the
// widths when X and the heights when Y. It writes in the frame after the parent's size changed
// or a property was set, and not otherwise; writing the preferred width also makes the content
// size fitter on its object fit horizontally unconstrained.

#include "framework/widgets/WidgetsTypes.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector2.h"

namespace Platform {
class ContentSizeFitter;
class LayoutElement;
class RectTransform;
}  // namespace Platform

namespace Quarn::Engine::UI {

class LayoutElementAspectRelative : public Platform::MonoBehaviour {
 public:
  LayoutElementAspectRelative() = default;

  bool X = false;
  bool Y = true;

  float AspectRatio() const noexcept { return aspectRatio; }
  void SetAspectRatio(float value);
  bool UpdateMin() const noexcept { return updateMin; }
  void SetUpdateMin(bool value);
  bool UpdatePreferred() const noexcept { return updatePreferred; }
  void SetUpdatePreferred(bool value);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  friend void Quarn::RegisterWidgetsTypes(Base::Reflection::Registry& registry);

  void Apply(const Platform::Vector2& parentSize);

  float aspectRatio = 1.0f;
  bool updateMin = false;
  bool updatePreferred = false;
  bool isDirty = false;
  Platform::Vector2 lastParentSize;
  Platform::Ref<Platform::RectTransform> transform;
  Platform::Ref<Platform::LayoutElement> layoutElement;
  Platform::Ref<Platform::ContentSizeFitter> _contentSizeFitter;
};

}  // namespace Quarn::Engine::UI
