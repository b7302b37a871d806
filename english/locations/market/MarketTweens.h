#pragma once
// Tweens the market's objects share: a sprite's fade and the cart's wobble while it rolls.

#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Wordvale::Market {

inline Platform::Tween Fade(const Platform::Ref<Platform::SpriteRenderer>& renderer, float alpha,
                            float duration) {
  if (!renderer) return Platform::Tweens::Sequence().AppendInterval(duration);
  return Platform::Tweens::ToTarget(
      renderer, [renderer] { return renderer->Color().a; },
      [renderer](float a) {
        auto color = renderer->Color();
        color.a = a;
        renderer->SetColor(color);
      },
      alpha, duration);
}

// The cart squashes to (1.05, 0.95) and back, 0.5 s a time, `times` times.
inline Platform::Sequence Wobble(const Platform::Ref<Platform::Transform>& root, int times) {
  auto sequence = Platform::Tweens::Sequence();
  if (!root) return sequence.AppendInterval(0.5f * static_cast<float>(times));
  for (int i = 0; i < times; ++i) {
    sequence.Append(Platform::Tweens::Scale(root, Platform::Vector3(1.05f, 0.95f, 0), 0.25f));
    sequence.Append(Platform::Tweens::Scale(root, Platform::Vector3(1, 1, 1), 0.25f));
  }
  return sequence;
}

}  // namespace Velmoor::App::Wordvale::Market
