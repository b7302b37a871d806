/*
 * Shows a number up to two digits long through a text when there is one, else through digit
 * pictures. CheckNumber vets the range and the pictures, and SetNumber relies on that, because it
 * looks pictures up without checking them again. Highlighting works on the text alone and does
 * nothing in the picture form.
 */
#include "classroom/numbers/DoubleNumber.h"

#include <string>

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::App::Classroom {

void DoubleNumber::Awake() { _transform = Transform(); }

Platform::Vector3 DoubleNumber::Position() const {
  // Before it woke (an inactive template) its own transform stands in for the cached one.
  return _transform ? _transform->Position() : Transform()->Position();
}

// Calls NumberBase directly, not Number, whose picture test would also apply to the text form,
// where no pictures are needed.
bool DoubleNumber::CheckNumber(std::int32_t value) const {
  if (!NumberBase::CheckNumber(value)) return false;
  if (value > MaxValue) {
    Quarn::LogUtil::LogError(*this, Base::Format("{0}: {1} has more than two digits; the number "
                                                 "stays {2}",
                                                 Name(), value, CurrentNumber()));
    return false;
  }
  if (_text || HasPicturesFor(value)) return true;
  Quarn::LogUtil::LogError(
      *this, Base::Format("{0}: no digit picture for {1} ({2} pictures); the number stays {3}",
                          Name(), value, _numbers.size(), CurrentNumber()));
  return false;
}

// 7 needs picture 7 alone; 40 needs pictures 4 and 0.
bool DoubleNumber::HasPicturesFor(std::int32_t value) const {
  if (value < 10) return HasPicture(value);
  return HasPicture(value / 10) && HasPicture(value % 10);
}

void DoubleNumber::SetNumber(std::int32_t value) {
  if (_text) {
    _text->SetText(std::to_string(value));
  } else if (value < 10) {
    SetRendererShown(_sprite, true);
    ShowPicture(_sprite, value);
    if (_ten) _ten->SetActive(false);
  } else {
    // The single renderer and the two-digit group exclude each other, so each branch hides what
    // the other one shows.
    SetRendererShown(_sprite, false);
    if (_ten) _ten->SetActive(true);
    ShowPicture(_tenSprite, value / 10);
    ShowPicture(_unitSprite, value % 10);
  }
  NumberBase::SetNumber(value);
}

void DoubleNumber::Highlight(const Platform::Color& color) {
  if (!_text) return;
  // The swap comes first so that the colour lands on the highlighted material, not on the one
  // being replaced.
  _text->SetSharedMaterial(_textHighlightedMaterial);
  // The glow goes on the text's own copy, so other numbers sharing the material stay unlit.
  if (auto material = _text->Material()) material->SetColor(GlowColorProperty, color);
}

void DoubleNumber::Unhighlight() {
  if (_text) _text->SetSharedMaterial(_textDefaultMaterial);
}

}  // namespace Velmoor::App::Classroom
