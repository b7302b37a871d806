#pragma once
// Mirrors a rich-text label (its own unless one is set): its left and right alignments are
// exchanged, and with ForceSetRtl its right-to-left flag follows the language.

#include "framework/storage/localization/LocalizedRtlChanger.h"
#include "platform/ui/text/RichTextLabel.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Quarn::Engine::Localization {

class LocalizedRtlRichTextChanger final : public LocalizedRtlChanger {
 public:
  LocalizedRtlRichTextChanger() = default;

  // The partner alignment (top left and top right and so on, on each of the six vertical
  // lines), or the alignment itself for centred, justified and other ones.
  Platform::TextAlignmentOptions FlipTextAnchor(Platform::TextAlignmentOptions alignment) const;

 protected:
  void Start() override;
  void Update() override;

 private:
  friend void RegisterLocalizationTypes(Base::Reflection::ModuleBuilder& m);

  Platform::Ref<Platform::RichTextLabel> targetText_;
  bool flipHorizontalTextAllignment_ = false;
  bool forceSetRtl_ = false;
  Platform::TextAlignmentOptions savedTextAlignment_ = Platform::TextAlignmentOptions::TopLeft;
};

}  // namespace Quarn::Engine::Localization
