#pragma once
// Shows a localisation key on a plain label (TargetText), with "<br>" as line breaks and the
// parameters filled in; the label is written only when its text really changes.

#include <memory>
#include <optional>
#include <string>

#include "framework/storage/localization/LocalizedTextBase.h"

namespace Platform {
class Label;
}

namespace Quarn::Engine::Localization {

class LanguageInfo;

class LocalizedText final : public LocalizedTextBase {
 public:
  LocalizedText() = default;

  Platform::Ref<Platform::Label> TargetText() const noexcept { return targetText_; }
  void SetTargetText(Platform::Ref<Platform::Label> label) { targetText_ = label; }

 protected:
  void UpdateText(bool forceUpdate) override;

 private:
  friend void RegisterLocalizationTypes(Base::Reflection::ModuleBuilder& m);

  // None until the first render, so that a first empty text is written too.
  std::optional<std::string> currentText_;
  std::shared_ptr<LanguageInfo> currentLanguage_;
  Platform::Ref<Platform::Label> targetText_;
};

}  // namespace Quarn::Engine::Localization
