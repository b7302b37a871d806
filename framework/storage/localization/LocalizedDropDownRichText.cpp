/*
 * Writes the localised text of each key into the drop-down option at the same index. Awake finds
 * the drop-down, and Update looks for a changed language in every frame; SetKeys only raises a
 * flag that the next Update takes. Labels are touched only when an option's text really changed.
 */
#include "framework/storage/localization/LocalizedDropDownRichText.h"

#include "framework/storage/localization/Localizator.h"
#include "framework/storage/localization/LocalizedRichText.h"
#include "platform/engine/GameObject.h"
#include "platform/text/RightToLeftText.h"
#include "platform/ui/controls/RichTextDropdown.h"
#include "platform/ui/text/RichTextUI.h"

namespace Quarn::Engine::Localization {

void LocalizedDropDownRichText::SetKeys(std::vector<std::string> keys) {
  keys_ = std::move(keys);
  forceUpdate_ = true;
}

void LocalizedDropDownRichText::Awake() {
  dropdown_ = GetComponent<Platform::RichTextDropdown>();
  if (dropdown_) dropdown_->SetAlphaFadeSpeed(0.0f);
  forceUpdate_ = true;
}

void LocalizedDropDownRichText::OnEnable() { UpdateText(true); }

void LocalizedDropDownRichText::Update() {
  UpdateText(forceUpdate_);
  forceUpdate_ = false;
}

void LocalizedDropDownRichText::UpdateText(bool forceUpdate) {
  if (!dropdown_ || keys_.empty()) return;
  std::shared_ptr<LanguageInfo> language = Localizator::CurrentLanguage();
  // Compares the language objects, so a frame without a switch fetches no text.
  if (!forceUpdate && language == currentLanguage_) return;
  currentLanguage_ = std::move(language);
  std::vector<Platform::OptionData>& options = dropdown_->Options();
  bool changed = false;
  // The shorter list sets the end: with five options and three keys, the last two options keep
  // their texts.
  for (std::size_t i = 0; i < options.size() && i < keys_.size(); ++i) {
    std::string text = LocalizedRichText::FetchText(keys_[i], removeTags_);
    if (!text.empty() && Platform::RightToLeftText::IsRightToLeftInput(text)) {
      text = Platform::RightToLeftText::DisplayForm(text);
    }
    // Compared after the display form is made, because that form is what the option stores;
    // comparing the raw text would count a right-to-left option as changed on each pass.
    if (options[i].text == text) continue;
    options[i].text = std::move(text);
    changed = true;
  }
  if (!changed) return;
  // Hiding and showing an open list again would only close it (the old list is still there when
  // it is shown); its items take the new texts instead, in option order.
  if (dropdown_->IsExpanded()) {
    std::vector<Platform::Ref<Platform::DropdownItem>> items =
        dropdown_->DropdownList()->GetComponentsInChildren<Platform::DropdownItem>();
    for (std::size_t i = 0; i < items.size() && i < options.size(); ++i) {
      if (const auto label = items[i]->text.As<Platform::RichTextUI>()) {
        label->SetText(options[i].text);
      }
    }
  }
  // The caption shows the selected option's text and has to be told that it changed.
  dropdown_->RefreshShownValue();
}

}  // namespace Quarn::Engine::Localization
