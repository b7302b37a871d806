#pragma once
// Shows a localisation key on the rich-text label of its own object, with the parameters filled
// in and right-to-left texts shaped (platform/text/RightToLeftText.h) and stored reversed with
// the label's right-to-left flag set. An override text is shown instead of the key's, and with
// ShowTid the key itself. After a new text the layout of its rectangle is rebuilt at once, so
// fitters and groups take the new size in the same frame.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "framework/storage/localization/LocalizedTextBase.h"

namespace Platform {
class RichTextLabel;
}

namespace Quarn::Engine::Localization {

class LanguageInfo;

class LocalizedRichText : public LocalizedTextBase {
 public:
  LocalizedRichText() = default;

  Platform::Ref<Platform::RichTextLabel> TargetText() const noexcept { return targetText_; }
  const std::string& OverrideText() const noexcept { return overrideText_; }
  void SetOverrideText(std::string text) { overrideText_ = std::move(text); }
  bool RemoveTags() const noexcept { return removeTags_; }
  void SetRemoveTags(bool remove) { removeTags_ = remove; }

  void SwitchShowTids(bool showTid);
  // Writes the text with the right-to-left handling to any rich-text label.
  static void SetText(Platform::RichTextLabel& label, std::string_view text);
  // Fills positional parameters first, when there are any; a text that does not take them
  // (PositionalParameters) throws its Base::FormatException and the label stays as it was.
  static void SetText(Platform::RichTextLabel& label, std::string_view text,
                      std::span<const std::string> parameters);
  // One information line: "RTL Replace", then per character of the override text its index,
  // the character and its code, and the shaped character at that index.
  void DebugLogRtlReplace() const;

  // The key's text as the rich-text components show it: formatted ("<br>" a line break), or
  // without tags (a "<br>" a blank).
  static std::string FetchText(std::string_view key, bool removeTags);

 protected:
  void Awake() override;
  void UpdateText(bool forceUpdate) override;

 private:
  friend void RegisterLocalizationTypes(Base::Reflection::ModuleBuilder& m);
  void Write(const std::string& text, bool rightToLeft);

  std::optional<std::string> currentText_;
  std::shared_ptr<LanguageInfo> currentLanguage_;
  Platform::Ref<Platform::RichTextLabel> targetText_;
  std::string overrideText_;
  bool removeTags_ = false;
  bool showTid_ = false;
};

}  // namespace Quarn::Engine::Localization
