#pragma once
// Rects that follow a named target: the nearest object, starting with their own, whose name is
// TargetTransformName and that has a rect (none found: they do nothing).
//
// ContentSizeFitterSwitcher: insets itself by LeftOffset from the left edge (right offset 0);
// its content-size fitter is switched on once the target is at least StartWidth wide, and off
// again (with the insets re-applied) once it is narrower.
// ContentWidthFollower: its width is the target's, at most MaxWidth.

#include <limits>
#include <string>

#include "platform/ui/UIBehaviour.h"

namespace Platform {
class ContentSizeFitter;
class RectTransform;
}  // namespace Platform

namespace Velmoor::App::Components::UI {

class ContentSizeFitterSwitcher : public Platform::UIBehaviour {
 public:
  ContentSizeFitterSwitcher() = default;

  float LeftOffset = 0.0f;
  float StartWidth = 0.0f;
  std::string TargetTransformName;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void ApplyOffsets();

  Platform::Ref<Platform::RectTransform> _rectTransform;
  Platform::Ref<Platform::ContentSizeFitter> _contentSizeFitter;
  Platform::Ref<Platform::RectTransform> _targetTransform;
  bool _isTurnedOn = false;
};

class ContentWidthFollower : public Platform::UIBehaviour {
 public:
  ContentWidthFollower() = default;

  float MaxWidth = std::numeric_limits<float>::max();
  std::string TargetTransformName;

 protected:
  void Awake() override;
  void Update() override;

 private:
  Platform::Ref<Platform::RectTransform> _rectTransform;
  Platform::Ref<Platform::RectTransform> _targetTransform;
};

}  // namespace Velmoor::App::Components::UI
