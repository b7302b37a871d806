/*
 * Collects the sprite renderers once at start, then counts frame time up to a random delay and
 * starts a wave of fades. Fades are tied to their renderer, which lets a later wave or the
 * component's destruction kill them by renderer alone. Sprites added after the start take no part.
 */
#include "games/rocket/lanes/SpriteRendererBlinkerComponent.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Zorbit {

namespace {
constexpr float kFadeSeconds = 0.5f;

Platform::Tween FadeTo(const Platform::Ref<Platform::SpriteRenderer>& renderer, float alpha) {
  return Platform::Tweens::ToTarget(
      renderer, [renderer] { return renderer->Color().a; },
      [renderer](float a) {
        Platform::Color color = renderer->Color();
        color.a = a;
        renderer->SetColor(color);
      },
      alpha, kFadeSeconds);
}
}  // namespace

void SpriteRendererBlinkerComponent::Start() {
  _time = 0.0f;
  _timeForBlink = Platform::Random::Range(DelayMin, DelayMax);
  _objects = GetComponentsInChildren<Platform::SpriteRenderer>(false);
  // With nothing to blink, the component switches itself off instead of counting time for empty
  // waves.
  if (_objects.empty()) SetEnabled(false);
}

void SpriteRendererBlinkerComponent::Update() {
  _time += Platform::Time::DeltaTime();
  if (_time <= _timeForBlink) return;
  Blink();
  // One wave per delay: without a restart every later frame would start a wave.
  _time = 0.0f;
  _timeForBlink = Platform::Random::Range(DelayMin, DelayMax);
}

void SpriteRendererBlinkerComponent::Blink() {
  if (_objects.empty()) return;
  // Truncation matters for small groups: at 0.1, 25 sprites give 2 draws, while 9 give 0 and the
  // wave does nothing.
  const int count = static_cast<int>(ItemsPercent * static_cast<float>(_objects.size()));
  std::vector<std::size_t> drawn;
  for (int i = 0; i < count; ++i) {
    const auto index =
        static_cast<std::size_t>(Platform::Random::Range(0, static_cast<int>(_objects.size())));
    // A repeated draw is skipped, not replaced, so a wave may blink fewer sprites than count.
    if (std::find(drawn.begin(), drawn.end(), index) != drawn.end()) continue;
    drawn.push_back(index);
    const Platform::Ref<Platform::SpriteRenderer>& renderer = _objects[index];
    if (!renderer) continue;
    // With short delays a sprite can be drawn again in mid-fade. Killing the old fade leaves one
    // tween writing its alpha, and the new one starts from the current value.
    Platform::Tweens::Kill(renderer);
    Platform::Ref<Platform::SpriteRenderer> target = renderer;
    // The way back ends at full alpha, whatever the sprite had before the wave.
    FadeTo(renderer, 0.0f).OnComplete([target] {
      if (target) FadeTo(target, 1.0f);
    });
  }
}

void SpriteRendererBlinkerComponent::OnDestroy() {
  for (const Platform::Ref<Platform::SpriteRenderer>& renderer : _objects)
    if (renderer) Platform::Tweens::Kill(renderer);
}

}  // namespace Velmoor::App::Zorbit
