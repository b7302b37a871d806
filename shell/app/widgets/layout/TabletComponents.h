#pragma once
// Components that adapt a layout to tablets (a screen whose long side is less than 1.6777778
// times its short side). Each acts once, when it starts, and only on a tablet with its target
// set: a layout element's minimum width, preferred height or flexible width; a layout group's
// padding; an anchored position; a rectangle's scale and size; a plain transform's scale (its z
// scale always 1).

#include <cstdint>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/math/RectOffset.h"

namespace Platform {
class LayoutElement;
class LayoutGroup;
}  // namespace Platform

namespace Velmoor::App {

class TabletLayoutComponent : public Platform::MonoBehaviour {
 public:
  enum class Mode : std::int32_t { MinWidth = 0, PreferredHeight = 1, FlexibleWidth = 2 };

  TabletLayoutComponent() = default;

  Platform::Ref<Platform::LayoutElement> LayoutElement;
  Mode CurrentMode = Mode::MinWidth;
  float MinWidth = 0.0f;
  float PreferredHeight = 0.0f;
  float FlexibleWidth = 0.0f;

 protected:
  void Start() override;
};

class TabletLayoutGroupComponent : public Platform::MonoBehaviour {
 public:
  TabletLayoutGroupComponent() = default;

  Platform::Ref<Platform::LayoutGroup> LayoutGroup;
  Platform::RectOffset Padding;

 protected:
  void Start() override;
};

class TabletPositionComponent : public Platform::MonoBehaviour {
 public:
  TabletPositionComponent() = default;

  Platform::Ref<Platform::RectTransform> RectTransform;
  Platform::Vector2 Position;

 protected:
  void Start() override;
};

class TabletScalerComponent : public Platform::MonoBehaviour {
 public:
  enum class Mode : std::int32_t {
    Scale = 0,
    Size = 1,
    ScaleAndSize = 2,
    ScaleX = 3,
    ScaleY = 4,
    SizeX = 5,
    SizeY = 6
  };

  TabletScalerComponent() = default;

  Platform::Ref<Platform::RectTransform> RectTransform;
  Mode CMode = Mode::Scale;
  float TabletScale = 1.0f;
  Platform::Vector2 Size;

 protected:
  void Start() override;
};

class TabletTransformScalerComponent : public Platform::MonoBehaviour {
 public:
  enum class Mode : std::int32_t { Scale = 0, ScaleX = 1, ScaleY = 2 };

  TabletTransformScalerComponent() = default;

  Platform::Ref<Platform::Transform> Transform;
  Mode CMode = Mode::Scale;
  float TabletScale = 1.0f;

 protected:
  void Start() override;
};

}  // namespace Velmoor::App
