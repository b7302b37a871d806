/*
 * Evaluates a colour by running one scalar key lookup per channel: r, g and b read the colour
 * keys, alpha reads its own list. The lookup scans forward and relies on the time order that
 * SetKeys establishes. Code that writes the public key vectors directly must keep them sorted
 * itself.
 */
#include "platform/render/Gradient.h"

#include <algorithm>

#include "platform/engine/math/Mathf.h"

namespace Platform {

namespace {

// Blend or hold between sorted keys; get(i) is key i's value.
template <class Keys, class Get>
float Sample(const Keys& keys, float time, GradientMode mode, Get get) {
  // SetKeys replaces empty lists, but the vectors are public and can be emptied directly; 1 then
  // gives white or opaque.
  if (keys.empty()) return 1.0f;
  if (time <= keys.front().time) return get(keys.front());
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (time < keys[i].time) {
      if (mode == GradientMode::Fixed) return get(keys[i]);
      const float span = keys[i].time - keys[i - 1].time;
      // The scan has passed the previous key, so keys at 0.25 and 0.75 with time 0.5 give t = 0.5.
      const float t = span > 0.0f ? (time - keys[i - 1].time) / span : 1.0f;
      return Mathf::LerpUnclamped(get(keys[i - 1]), get(keys[i]), t);
    }
  }
  return get(keys.back());
}

}  // namespace

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
  if (colors.empty()) colors = {{Color::White(), 0.0f}, {Color::White(), 1.0f}};
  if (alphas.empty()) alphas = {{1.0f, 0.0f}, {1.0f, 1.0f}};
  // Stable, so keys sharing a time keep the caller's order; past the first key, such a pair makes
  // a hard step.
  std::stable_sort(colors.begin(), colors.end(),
                   [](const auto& a, const auto& b) { return a.time < b.time; });
  std::stable_sort(alphas.begin(), alphas.end(),
                   [](const auto& a, const auto& b) { return a.time < b.time; });
  colorKeys = std::move(colors);
  alphaKeys = std::move(alphas);
}

Color Gradient::Evaluate(float time) const {
  const float r =
      Sample(colorKeys, time, mode, [](const GradientColorKey& k) { return k.color.r; });
  const float g =
      Sample(colorKeys, time, mode, [](const GradientColorKey& k) { return k.color.g; });
  const float b =
      Sample(colorKeys, time, mode, [](const GradientColorKey& k) { return k.color.b; });
  const float a = Sample(alphaKeys, time, mode, [](const GradientAlphaKey& k) { return k.alpha; });
  return {r, g, b, a};
}

Gradient Gradient::Between(const Color& start, const Color& end) {
  Gradient g;
  // Alpha needs its own keys because Evaluate ignores the alpha inside colour keys.
  g.SetKeys({{start, 0.0f}, {end, 1.0f}}, {{start.a, 0.0f}, {end.a, 1.0f}});
  return g;
}

}  // namespace Platform
