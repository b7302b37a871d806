/*
 * Draws lines along a label by fitting plain image objects to its generated text layout. Awake
 * caches the label and creates or removes the line objects; LateUpdate then regenerates the layout
 * and refits each line with a positive multiplier every frame, so changed text or size needs no
 * notification. Both lines go through the same code and differ only in name, shift and multiplier.
 */
#include "framework/widgets/ui/TextEffect.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/Label.h"

namespace Velmoor::App::Components::UI {

void TextEffect::Awake() {
  // Must come first: CreateLine reads the label's colour and pivot, and creates nothing without a
  // label.
  _text = GetComponent<Platform::Label>();
  CreateLine(_underlineRectTransform, "Underline", _underlineWidthMultiplier);
  CreateLine(_strikeRectTransform, "Strike", _strikeWidthMultiplier);
}

void TextEffect::CreateLine(Platform::Ref<Platform::RectTransform>& line, const std::string& name,
                            float multiplier) {
  if (multiplier == 0.0f) {
    if (line) Platform::Object::Destroy(line->GameObject());
    if (const auto child = Transform()->Find(name)) Platform::Object::Destroy(child->GameObject());
    line = nullptr;
    return;
  }
  if (line || !_text) return;
  // A child that already has this name is reused, so no duplicate is created.
  Platform::Ref<Platform::Transform> found = Transform()->Find(name);
  const Platform::Ref<Platform::GameObject> object =
      found ? found->GameObject() : Platform::GameObject::Create(name, true);
  Platform::Ref<Platform::Image> image = object->GetComponent<Platform::Image>();
  if (!image) image = object->AddComponent<Platform::Image>();
  image->SetColor(_text->Color());
  line = object->Transform().As<Platform::RectTransform>();
  line->SetParent(Transform(), false);
  // With both anchors on one point, the size delta set later is the line's full size.
  const Platform::Vector2 pivot = _text->RectTransform()->Pivot();
  line->SetAnchorMin(pivot);
  line->SetAnchorMax(pivot);
}

void TextEffect::LateUpdate() {
  // The base shifts put an unshifted underline at the first line's descender and an unshifted
  // strike halfway up.
  if (_underlineWidthMultiplier > 0.0f)
    PlaceLine(_underlineRectTransform, _underlineShift + 1.0f, _underlineWidthMultiplier);
  if (_strikeWidthMultiplier > 0.0f)
    PlaceLine(_strikeRectTransform, _strikeShift + 0.5f, _strikeWidthMultiplier);
}

void TextEffect::PlaceLine(const Platform::Ref<Platform::RectTransform>& line, float shift,
                           float multiplier) {
  if (!line || !_text) return;
  Platform::TextGenerator& generator = _text->CachedTextGenerator();
  generator.Populate(_text->Text(),
                     _text->GetGenerationSettings(_text->RectTransform()->Rect().Size()));
  const Platform::TextLayoutResult& layout = generator.Result();
  if (layout.characters.empty()) {
    line->GameObject()->SetActive(false);
    return;
  }
  line->GameObject()->SetActive(true);
  if (layout.lines.empty()) return;
  const Platform::TextLineInfo& firstLine = layout.lines.front();
  const float h = firstLine.ascender - firstLine.descender;
  // The cursor of a character: its pen position on the top of its line.
  const Platform::Vector2 first(layout.characters.front().origin, firstLine.ascender);
  const float lastX = layout.characters.back().origin;
  const Platform::Ref<Platform::Canvas> canvas = _text->Canvas();
  const float k = 1.0f / (canvas ? canvas->ScaleFactor() : 1.0f);
  // With ascender 20, descender -4, origins -40 and 60, shift 1 and canvas scale 2, h is 24 and k
  // is 0.5, giving position (5, -2) and width 50.
  line->SetAnchoredPosition({k * (first.x + lastX) / 2.0f, k * (first.y - h * shift)});
  line->SetSizeDelta({k * std::fabs(first.x - lastX), h * multiplier / 10.0f});
}

}  // namespace Velmoor::App::Components::UI
