/*
 * Adds press feedback around the base button's own handling. Start collects the graphics to tint
 * and picks the child to push; a press then records the current scale and applies the feedback,
 * and the release undoes it with the recorded scale and the same offset. Both handlers pass the
 * event on to the button last.
 */
#include "framework/widgets/ui/AdvancedButton.h"

#include <algorithm>

#include "framework/widgets/ui/SliceableImage.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Shadow.h"

using Quarn::Engine::UI::SliceableImage;

void AdvancedButton::Start() {
  Button::Start();
  _baseImage = GetComponent<Platform::Image>();
  for (const Platform::Ref<Platform::Image>& image : GetComponentsInChildren<Platform::Image>(true))
    _images.emplace_back(image);
  for (const Platform::Ref<SliceableImage>& image : GetComponentsInChildren<SliceableImage>(true))
    _images.emplace_back(image);
  // The button tints its own image itself.
  std::erase(_images, Platform::Ref<Platform::MaskableGraphic>(_baseImage));
  // A child that is already set wins; the first child is just the fallback.
  if (!_child && Transform()->ChildCount() > 0) _child = Transform()->GetChild(0);
}

bool AdvancedButton::Accepts(const Platform::PointerEventData& eventData) const {
  return IsInteractable() && eventData.Button() == Platform::PointerEventData::InputButton::Left;
}

void AdvancedButton::Tint(const Platform::Color& color) {
  if (GetTransition() != Transition::ColorTint) return;
  // An entry may be empty by now, as graphics can be destroyed after Start collected them.
  for (const Platform::Ref<Platform::MaskableGraphic>& graphic : _images)
    if (graphic) graphic->CrossFadeColor(color, 0.1f, true, false, true);
}

bool AdvancedButton::HasChildOffset() const {
  // The threshold is on the squared length, so offsets shorter than 0.00001 count as none.
  return _child && _childOffsetOnPress.SqrMagnitude() >= 1e-10f;
}

void AdvancedButton::OnPointerDown(Platform::PointerEventData& eventData) {
  // A second press while held must stop here, or the already scaled size would be recorded as the
  // default.
  if (!Accepts(eventData) || isPointerDown_) return;
  if (ButtonShadow) ButtonShadow->SetEnabled(false);
  _defaultScale = Transform()->LocalScale();
  Transform()->SetLocalScale(_defaultScale * ScaleFactor);
  Tint(Colors().pressedColor);
  // The push is relative: with an offset of y = -4, a child at y = 10 goes to 6 and the release
  // adds 4 again.
  if (HasChildOffset()) _child->SetLocalPosition(_child->LocalPosition() + _childOffsetOnPress);
  Button::OnPointerDown(eventData);
}

void AdvancedButton::OnPointerUp(Platform::PointerEventData& eventData) {
  if (!Accepts(eventData)) return;
  if (ButtonShadow) ButtonShadow->SetEnabled(true);
  Transform()->SetLocalScale(_defaultScale);
  Tint(Colors().normalColor);
  if (HasChildOffset()) _child->SetLocalPosition(_child->LocalPosition() - _childOffsetOnPress);
  Button::OnPointerUp(eventData);
}
