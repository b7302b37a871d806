#pragma once
// Mirrors a rectangle transform (its own unless one is set) after the frame's updates: each
// ticked aspect — scale, position, anchors, pivot, anchored position — is flipped horizontally
// from its saved value, and the z rotation is negated at every change of direction.

#include "framework/storage/localization/LocalizedRtlChanger.h"

namespace Base::Reflection {
class ModuleBuilder;
}
namespace Platform {
class RectTransform;
}

namespace Quarn::Engine::Localization {

class LocalizedRtlRectTransformChanger final : public LocalizedRtlChanger {
 public:
  LocalizedRtlRectTransformChanger() = default;

 protected:
  void LateUpdate() override;

 private:
  friend void RegisterLocalizationTypes(Base::Reflection::ModuleBuilder& m);

  Platform::Ref<Platform::RectTransform> targetRectTransform_;
  bool flipHorizontalScale_ = false;
  bool flipHorizontalPosition_ = false;
  bool flipHorizontalAnchors_ = false;
  bool flipHorizontalPivot_ = false;
  bool flipHorizontalAnchoredPosition_ = false;
  bool flipZRotation_ = false;
  Platform::Vector3 savedScale_;
  Platform::Vector3 savedPosition_;
  Platform::Vector2 minAnchor_;
  Platform::Vector2 maxAnchor_;
  Platform::Vector2 savedPivot_;
  Platform::Vector2 savedAnchoredPosition_;
  bool initialized_ = false;
};

}  // namespace Quarn::Engine::Localization
