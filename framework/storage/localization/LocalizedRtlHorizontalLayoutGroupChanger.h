#pragma once
// Mirrors a horizontal layout group (its own unless one is set): its children in reverse order,
// those that ignore layout staying where they are; left and right padding exchanged; the child
// alignment's left and right exchanged.

#include "framework/storage/localization/LocalizedRtlChanger.h"
#include "platform/ui/text/TextAnchor.h"

namespace Base::Reflection {
class ModuleBuilder;
}
namespace Platform {
class HorizontalLayoutGroup;
}

namespace Quarn::Engine::Localization {

class LocalizedRtlHorizontalLayoutGroupChanger final : public LocalizedRtlChanger {
 public:
  LocalizedRtlHorizontalLayoutGroupChanger() = default;

  // The partner anchor (upper left and upper right and so on), or the anchor itself for the
  // centre column.
  Platform::TextAnchor FlipTextAnchor(Platform::TextAnchor textAnchor) const;

 protected:
  void Start() override;
  void Update() override;

 private:
  friend void RegisterLocalizationTypes(Base::Reflection::ModuleBuilder& m);
  void ReverseChildren();

  Platform::Ref<Platform::HorizontalLayoutGroup> targetHorizontalLayoutGroup_;
  bool flipHorizontalChildren_ = false;
  bool flipHorizontalPadding_ = false;
  bool flipHorizontalChildAligment_ = false;
  Platform::RectOffset savedPadding_;
  Platform::TextAnchor savedChildAlignment_ = Platform::TextAnchor::UpperLeft;
};

}  // namespace Quarn::Engine::Localization
