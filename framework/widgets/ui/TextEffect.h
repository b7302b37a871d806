#pragma once
// TextEffect: an underline under and a strike-through line across a UI text. Each line is an
// image child ("Underline", "Strike") in the text's colour, anchored at the text's pivot, and
// placed after every frame's updates from the text's layout: centred between the first and last
// character, as wide as the span between them, its height the first line's height times the
// width multiplier / 10, shifted down by the shift in line heights. A multiplier of 0 has no
// line; a text without characters hides its lines.

#include <string>

#include "framework/widgets/WidgetsTypes.h"
#include "platform/ui/UIBehaviour.h"

namespace Platform {
class Label;
class RectTransform;
}  // namespace Platform

namespace Velmoor::App::Components::UI {

class TextEffect : public Platform::UIBehaviour {
 public:
  TextEffect() = default;

  Platform::Ref<Platform::RectTransform> Underline() const noexcept {
    return _underlineRectTransform;
  }
  Platform::Ref<Platform::RectTransform> Strike() const noexcept { return _strikeRectTransform; }

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  friend void Quarn::RegisterWidgetsTypes(Base::Reflection::Registry& registry);

  void CreateLine(Platform::Ref<Platform::RectTransform>& line, const std::string& name,
                  float multiplier);
  void PlaceLine(const Platform::Ref<Platform::RectTransform>& line, float shift, float multiplier);

  float _underlineWidthMultiplier = 1.0f;
  float _underlineShift = 0.0f;
  float _strikeWidthMultiplier = 0.0f;
  float _strikeShift = 0.0f;
  Platform::Ref<Platform::Label> _text;
  Platform::Ref<Platform::RectTransform> _underlineRectTransform;
  Platform::Ref<Platform::RectTransform> _strikeRectTransform;
};

}  // namespace Velmoor::App::Components::UI
