/*
 * Measures each label with its own text generator, waits until all have a best-fit size, then
 * fixes one size for the group. UpdateText caches the texts and fills the generators,
 * WaitForBestFit polls them once a frame, and UpdateSizes reads their sizes and writes the result.
 * _cachedTexts runs parallel to _texts by index, so both must have the same length before a loop
 * indexes them.
 */
#include "shell/app/widgets/small/TextSizeSynchronizer.h"

#include <optional>

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/text/Label.h"

namespace Velmoor::App {

bool TextSizeSynchronizer::TextChanged() const {
  if (_cachedTexts.size() != _texts.size()) return true;
  for (std::size_t i = 0; i < _texts.size(); ++i)
    if (_texts[i] && _texts[i]->Text() != _cachedTexts[i]) return true;
  return false;
}

// True as soon as one label reports 0; empty slots don't count, so a group of them ends the wait
// at once.
bool TextSizeSynchronizer::AllTextResizingForBestFit() const {
  for (const auto& text : _texts)
    if (text && text->CachedTextGenerator().FontSizeUsedForBestFit() == 0) return true;
  return false;
}

void TextSizeSynchronizer::UpdateText(bool force) {
  if (_texts.empty()) return;
  if (!force && !TextChanged()) return;
  if (_cachedTexts.size() != _texts.size()) _cachedTexts.assign(_texts.size(), {});
  for (std::size_t i = 0; i < _texts.size(); ++i) {
    const auto& text = _texts[i];
    if (!text) continue;
    _cachedTexts[i] = text->Text();
    const Platform::Rect rect = text->Transform().As<Platform::RectTransform>()->Rect();
    Platform::TextGenerationSettings settings = text->GetGenerationSettings(rect.Size());
    // Measured without canvas scaling, so that the size can go straight into SetFontSize.
    settings.scaleFactor = 1.0f;
    settings.resizeTextForBestFit = true;
    settings.resizeTextMinSize = 1;
    settings.resizeTextMaxSize = 160;
    settings.verticalOverflow = Platform::VerticalWrapMode::Truncate;
    Platform::TextGenerator& generator = text->CachedTextGenerator();
    // Drops the earlier layout, so that Populate computes the size anew.
    generator.Invalidate();
    generator.Populate(text->Text(), settings);
    Quarn::LogUtil::Log(*this, Base::Format("After populate text[{0}]= {1}", i,
                                            generator.FontSizeUsedForBestFit()));
    text->SetResizeTextForBestFit(true);
    text->SetFontSize(100);
  }
  StartCoroutine(WaitForBestFit());
}

Platform::Routine TextSizeSynchronizer::WaitForBestFit() {
  while (AllTextResizingForBestFit()) co_await Platform::NextFrame{};
  UpdateSizes();
}

void TextSizeSynchronizer::UpdateSizes() {
  if (!_canvas) _canvas = GetComponentInParent<Platform::Canvas>();
  const float canvasScale = _canvas ? _canvas->ScaleFactor() : 1.0f;
  std::optional<int> smallest;
  for (std::size_t i = 0; i < _texts.size(); ++i) {
    const auto& text = _texts[i];
    // Hidden labels don't set the size, but the loop below still gives it to them if they are
    // enabled and not empty.
    if (!text || !text->GameObject()->ActiveInHierarchy() || !text->Enabled() ||
        text->Text().empty())
      continue;
    const int size = text->CachedTextGenerator().FontSizeUsedForBestFit();
    Quarn::LogUtil::Log(
        *this, Base::Format("text[{0}]= {1} | {2}", i, size,
                            static_cast<float>(size) * Transform()->LossyScale().x / canvasScale));
    if (!smallest || size < *smallest) smallest = size;
  }
  // No label to measure: no size to take.
  if (!smallest) return;
  for (const auto& text : _texts) {
    if (!text || !text->Enabled() || text->Text().empty()) continue;
    text->SetResizeTextForBestFit(false);
    // Sizes 40, 32 and 55 with _additionalSizeValue 3 give 32 + 3 - 2 = 33.
    text->SetFontSize(*smallest + _additionalSizeValue - 2);
  }
}

}  // namespace Velmoor::App
