#pragma once
// Fades of the awards' own objects, bound to them: destroying the renderer, label or source stops
// its fade silently. Internal to english/awards.

#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/text/RichTextLabel.h"

namespace Velmoor::App::Wordvale::detail {

// A part the content left out keeps its place on the timeline.
inline Platform::Tween Idle(float duration) {
  return Platform::Tweens::Sequence().AppendInterval(duration);
}

inline Platform::Tween Fade(const Platform::Ref<Platform::SpriteRenderer>& renderer, float alpha,
                            float duration) {
  if (!renderer) return Idle(duration);
  return Platform::Tweens::ToTarget(
      renderer, [renderer] { return renderer->Color().a; },
      [renderer](float a) {
        auto color = renderer->Color();
        color.a = a;
        renderer->SetColor(color);
      },
      alpha, duration);
}

inline Platform::Tween Fade(const Platform::Ref<Platform::RichTextLabel>& label, float alpha,
                            float duration) {
  if (!label) return Idle(duration);
  return Platform::Tweens::ToTarget(
      label.As<Platform::Component>(), [label] { return label->Alpha(); },
      [label](float a) { label->SetAlpha(a); }, alpha, duration);
}

inline Platform::Tween FadeVolume(const Platform::Ref<Platform::AudioSource>& source, float volume,
                                  float duration) {
  if (!source) return Idle(duration);
  return Platform::Tweens::ToTarget(
      source, [source] { return source->Volume(); }, [source](float v) { source->SetVolume(v); },
      volume, duration);
}

}  // namespace Velmoor::App::Wordvale::detail
