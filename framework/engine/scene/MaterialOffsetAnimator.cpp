/*
 * Small components that push settings onto renderers and materials. The texture offset is read
 * back and advanced each frame, and float properties are rewritten each frame, which overrides
 * other writers. The rest is applied once, at Start, Awake or each enabling.
 */
#include "framework/engine/scene/MaterialOffsetAnimator.h"

#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"

namespace {
// Takes off one whole turn, so 1.2 becomes 0.2 and -1.3 becomes -0.3, while exactly 1 or -1 stays.
// One turn is enough while a frame's step is no larger than 1.
float Wrap(float value) {
  if (value > 1.0f) value -= 1.0f;
  if (value < -1.0f) value += 1.0f;
  return value;
}
}  // namespace

void MaterialOffsetAnimator::Start() { renderer_ = GetComponent<Platform::Renderer>(); }

void MaterialOffsetAnimator::Update() {
  if (!renderer_) return;
  const Platform::Ref<Platform::Material> material = renderer_->Material();
  if (!material) return;
  const Platform::Vector2 offset = material->MainTextureOffset() +
                                   mainTextureOffsetAnimationSpeed_ * Platform::Time::DeltaTime();
  material->SetMainTextureOffset({Wrap(offset.x), Wrap(offset.y)});
}

void FloatMaterialProperty::Update() { _material->SetFloat(_property, _value); }

void Float2MaterialProperty::Update() {
  _material->SetFloat(_property, _value);
  _material->SetFloat(_property2, _value2);
}

void RenderQueueSetter::Start() {
  if (const auto renderer = GetComponentInChildren<Platform::Renderer>(true)) {
    // This changes the shared material, so other renderers using it get the queue too.
    if (const auto material = renderer->SharedMaterial()) material->SetRenderQueue(3000);
  }
}

void RandomSprite::OnEnable() {
  if (_sprites.empty()) return;  // nothing to choose from
  // The pick ignores the sprite now shown, so the same one may come up twice running.
  _renderer->SetSprite(_sprites[static_cast<std::size_t>(
      Platform::Random::Range(0, static_cast<int>(_sprites.size())))]);
}

namespace Velmoor::Lib::Util {

// Awake runs this; a later call puts both fields back after something else changed the renderer.
void SortingLayerSetter::SetSortingParameters() {
  const auto renderer = GetComponent<Platform::Renderer>();
  renderer->SetSortingLayerName(_sortingLayer);
  renderer->SetSortingOrder(_sortingOrder);
}

}  // namespace Velmoor::Lib::Util
