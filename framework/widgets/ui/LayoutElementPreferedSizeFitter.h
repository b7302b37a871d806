#pragma once
// Layout elements sized after other elements, every frame.
//
// LayoutElementPreferedImageSizeFitter: preferred width and own height from its image's
// preferred size times _scale. LayoutElementPreferedSizeAnimator: preferred width = the widest
// preferred width among the size providers on its object and below (other than layout elements,
// a provider on an object whose layout element sets a preferred width limited to it) times Ratio
// (never below 0): animating Ratio from 0 to 1 grows it to its content. LayoutElementPreferedSize
// Fitter: preferred width and own width = the sum of its children's preferred widths (each child's
// provider of highest priority, when above 0), plus the horizontal group's spacing and padding.

#include <vector>

#include "framework/widgets/WidgetsTypes.h"
#include "platform/engine/MonoBehaviour.h"

namespace Platform {
class HorizontalLayoutGroup;
class ILayoutElement;
class Image;
class LayoutElement;
}  // namespace Platform

namespace Velmoor::App::Components::UI {

class LayoutElementPreferedImageSizeFitter : public Platform::MonoBehaviour {
 public:
  LayoutElementPreferedImageSizeFitter() = default;
  // Logs "Refresh" and takes its element and image again.
  void Refresh();

 protected:
  void Start() override;
  void Update() override;

 private:
  friend void Quarn::RegisterWidgetsTypes(Base::Reflection::Registry& registry);

  float _scale = 1.0f;
  Platform::Ref<Platform::LayoutElement> _layoutElement;
  Platform::Ref<Platform::Image> _image;
};

class LayoutElementPreferedSizeAnimator : public Platform::MonoBehaviour {
 public:
  LayoutElementPreferedSizeAnimator() = default;

  float Ratio() const noexcept { return _ratio; }
  void SetRatio(float ratio) { _ratio = ratio; }

 protected:
  void Start() override;
  void Update() override;

 private:
  friend void Quarn::RegisterWidgetsTypes(Base::Reflection::Registry& registry);

  float _ratio = 1.0f;
  Platform::Ref<Platform::LayoutElement> _layoutElement;
  std::vector<Platform::Ref<Platform::ILayoutElement>> _otherElements;
};

class LayoutElementPreferedSizeFitter : public Platform::MonoBehaviour {
 public:
  LayoutElementPreferedSizeFitter() = default;
  // Logs "Refresh" and collects again.
  void HHH();

 protected:
  void Start() override;
  void Update() override;

 private:
  Platform::Ref<Platform::LayoutElement> _layoutElement;
  Platform::Ref<Platform::HorizontalLayoutGroup> _horizontalLayoutGroup;
  std::vector<Platform::Ref<Platform::ILayoutElement>> _otherElements;
};

}  // namespace Velmoor::App::Components::UI
