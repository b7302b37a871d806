/*
 * Turns a key, an override text or the key's own name into what the label shows. UpdateText picks
 * the source in the order override, key name, localised text, and hands the result to Write, which
 * keeps label and currentText_ in step. The static SetText overloads give other labels the same
 * direction handling without any of this state.
 */
#include "framework/storage/localization/LocalizedRichText.h"

#include "base/Format.h"
#include "base/Text.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/storage/localization/Localizator.h"
#include "framework/storage/localization/PositionalParameters.h"
#include "platform/engine/RectTransform.h"
#include "platform/text/RightToLeftText.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/text/RichTextLabel.h"

namespace Quarn::Engine::Localization {
namespace {

// Drops every "<" up to the next ">" on the same line.
std::string WithoutTags(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '<') {
      // A "<" that meets a line break or the end of the text before a ">" is ordinary text and
      // stays. "a < b", a line break and "<i>c</i>" give "a < b", the line break and "c".
      const std::size_t end = text.find_first_of(">\n", i + 1);
      if (end != std::string_view::npos && text[end] == '>') {
        i = end;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

// The text as a label with the right-to-left flag shows it, and that flag.
std::pair<std::string, bool> WithDirection(std::string text) {
  if (text.empty() || !Platform::RightToLeftText::IsRightToLeftInput(text)) return {text, false};
  // Shaping depends on neighbouring letters in reading order, so it comes before the reversal.
  return {Platform::RightToLeftText::Reverse(Platform::RightToLeftText::Shape(text)), true};
}

}  // namespace

void LocalizedRichText::SwitchShowTids(bool showTid) {
  showTid_ = showTid;
  // Forced, because the language has not changed and an ordinary call would stop at that
  // comparison when the key's text is to come back.
  UpdateText(true);
}

void LocalizedRichText::SetText(Platform::RichTextLabel& label, std::string_view text) {
  auto [shown, rightToLeft] = WithDirection(std::string(text));
  label.SetIsRightToLeftText(rightToLeft);
  label.SetHavePropertiesChanged(true);
  label.SetText(shown);
}

void LocalizedRichText::SetText(Platform::RichTextLabel& label, std::string_view text,
                                std::span<const std::string> parameters) {
  if (parameters.empty()) {
    SetText(label, text);
  } else {
    SetText(label, PositionalParameters::Fill(text, parameters));
  }
}

void LocalizedRichText::DebugLogRtlReplace() const {
  // Decoded to code points, so that the index counts characters and not UTF-8 bytes.
  const std::u32string source = Base::Text::DecodeUtf8(overrideText_);
  const std::u32string shaped =
      Base::Text::DecodeUtf8(Platform::RightToLeftText::Shape(overrideText_));
  std::string message = "RTL Replace";
  for (std::size_t i = 0; i < source.size(); ++i) {
    message += "\n" + Base::Format("[{0}]{1}#{2:x4}", i, Base::Text::EncodeUtf8(source[i]),
                                   static_cast<std::uint32_t>(source[i]));
    // The shaped text can be shorter than the source; the characters beyond its end are logged
    // without a counterpart.
    if (i < shaped.size()) {
      message += Base::Format("->{0}#{1:x4}", Base::Text::EncodeUtf8(shaped[i]),
                              static_cast<std::uint32_t>(shaped[i]));
    }
  }
  LogUtil::Log(*this, message);
}

std::string LocalizedRichText::FetchText(std::string_view key, bool removeTags) {
  if (!removeTags) return Localizator::GetFormattedString(key);
  // Breaks become blanks before the tags go; the other way round "one<br>two" would end as
  // "onetwo" instead of "one two".
  return WithoutTags(Base::Text::Replace(Localizator::GetString(key), "<br>", " "));
}

void LocalizedRichText::Awake() {
  // Looked up before the base's Awake, since UpdateText does nothing without a label.
  targetText_ = GetComponent<Platform::RichTextLabel>();
  LocalizedTextBase::Awake();
}

void LocalizedRichText::UpdateText(bool forceUpdate) {
  if (!targetText_) return;
  // The override and the key itself are shown on every call; the label is only written when it
  // shows something else, so that it is not laid out again in every frame.
  if (!overrideText_.empty()) {
    auto [shown, rightToLeft] = WithDirection(overrideText_);
    // Text and flag must both match. Returning here also keeps the log below to one entry per
    // write instead of one per frame.
    if (targetText_->Text() == shown && targetText_->IsRightToLeftText() == rightToLeft) return;
    if (rightToLeft) DebugLogRtlReplace();
    Write(shown, rightToLeft);
    return;
  }
  if (showTid_) {
    if (targetText_->Text() == key_ && !targetText_->IsRightToLeftText()) return;
    Write(key_, false);
    return;
  }
  if (key_.empty()) return;
  std::shared_ptr<LanguageInfo> language = Localizator::CurrentLanguage();
  if (!forceUpdate && language == currentLanguage_) return;
  currentLanguage_ = std::move(language);
  std::optional<std::string> filled = FillParameters(FetchText(key_, removeTags_));
  // Without a filled text the label keeps what it shows.
  if (!filled) return;
  auto [shown, rightToLeft] = WithDirection(std::move(*filled));
  if (currentText_ == shown) return;
  Write(shown, rightToLeft);
  if (const auto rect = Transform().As<Platform::RectTransform>()) {
    Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
  }
}

// The direction is set before the text, so the new text never meets the old flag. currentText_ is
// recorded for each source, the override and key name included, so UpdateText's comparison with it
// also holds after a change of source.
void LocalizedRichText::Write(const std::string& text, bool rightToLeft) {
  targetText_->SetIsRightToLeftText(rightToLeft);
  if (targetText_->Text() != text) targetText_->SetText(text);
  currentText_ = text;
}

}  // namespace Quarn::Engine::Localization
