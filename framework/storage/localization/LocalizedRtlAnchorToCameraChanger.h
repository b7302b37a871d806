#pragma once
// Mirrors a camera-anchored object (Anchor2Camera, its own unless one is set): in a
// right-to-left language its horizontal offset is negated and it anchors to the other side.

#include "framework/storage/localization/LocalizedRtlChanger.h"

namespace Base::Reflection {
class ModuleBuilder;
}
namespace Velmoor::Lib::Cameras {
class Anchor2Camera;
}

namespace Quarn::Engine::Localization {

class LocalizedRtlAnchorToCameraChanger final : public LocalizedRtlChanger {
 public:
  LocalizedRtlAnchorToCameraChanger() = default;

 protected:
  void Update() override;

 private:
  friend void RegisterLocalizationTypes(Base::Reflection::ModuleBuilder& m);

  Platform::Ref<Velmoor::Lib::Cameras::Anchor2Camera> anchor2Camera_;
  bool flipHorizontalAnchors_ = false;
  bool initialized_ = false;
  Platform::Vector3 savedOffset_;
  bool savedHorizontalAlign_ = false;
};

}  // namespace Quarn::Engine::Localization
