#include "framework/storage/localization/LocalizedText.h"

#include "framework/storage/localization/Localizator.h"
#include "platform/ui/text/Label.h"

namespace Quarn::Engine::Localization {

void LocalizedText::UpdateText(bool forceUpdate) {
  if (!targetText_ || key_.empty()) return;
  std::shared_ptr<LanguageInfo> language = Localizator::CurrentLanguage();
  if (!forceUpdate && language == currentLanguage_) return;
  currentLanguage_ = std::move(language);
  const std::optional<std::string> filled = FillParameters(Localizator::GetFormattedString(key_));
  if (!filled) return;
  const std::string& text = *filled;
  if (text == currentText_) return;
  if (targetText_->Text() != text) targetText_->SetText(text);
  currentText_ = text;
}

}  // namespace Quarn::Engine::Localization
