/*
 * Keeps an apple's visibility, blocking and glow in the enabled flags of its components, so the
 * queries read them back and no second copy can drift. The colour is the exception: it is stored
 * in _appleColor and pushed to the picture by SetColor.
 */
#include "classroom/activities/numbers/Apple.h"

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoor::App::Classroom {

void Apple::Awake() {
  _transform = Component::Transform();
  _defaultPosition = _transform->Position();
  for (std::size_t color = 0; color < 3; ++color) {
    if (color >= _apples.size() || !_apples[color])
      Quarn::LogUtil::LogError(*this,
                               Base::Format("No picture of colour {0} for the apple.", color));
  }
  SetColor(_appleColor);
}

Platform::Ref<Platform::Transform> Apple::Transform() const {
  // Before Awake the cache is empty, so the component is asked directly.
  return _transform ? _transform : Component::Transform();
}

bool Apple::Visible() const { return _spriteRenderer && _spriteRenderer->Enabled(); }

bool Apple::Blocked() const { return !_collider || !_collider->Enabled(); }

bool Apple::Lit() const { return _light && _light->Enabled(); }

void Apple::SetColor(AppleColor color) {
  // Stored before the picture is looked up: with one entry in _apples, Green (index 1) becomes the
  // current colour while the old picture stays.
  _appleColor = color;
  const auto index = static_cast<std::size_t>(color);
  if (index < _apples.size() && _apples[index] && _spriteRenderer)
    _spriteRenderer->SetSprite(_apples[index]);
}

void Apple::SetVisible(bool visible) {
  if (_spriteRenderer) _spriteRenderer->SetEnabled(visible);
}

void Apple::SetBlock(bool block) {
  if (_collider) _collider->SetEnabled(!block);
}

void Apple::SetLight(bool light) {
  if (_light) _light->SetEnabled(light);
  // Runs even without a glow. SetLight and SetBlock share the collider, so the later call decides.
  SetBlock(!light);
}

}  // namespace Velmoor::App::Classroom
