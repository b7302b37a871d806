#pragma once
// What the glass of cubes and the sandbox share: the shuffle of their templates' lists and the
// alpha fade of a sprite or label.

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/math/Color.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::Marwen::Core::Activities::detail {

// Sorted by a fresh uniform key per element.
template <class T>
std::vector<T> Shuffled(const std::vector<T>& values) {
  std::vector<std::pair<float, T>> keyed;
  keyed.reserve(values.size());
  for (const T& value : values) keyed.emplace_back(Platform::Random::Value(), value);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<T> sorted;
  sorted.reserve(keyed.size());
  for (auto& entry : keyed) sorted.push_back(std::move(entry.second));
  return sorted;
}

// The renderer's alpha to `alpha` (a sprite renderer or a world label).
template <class TRenderer>
Platform::Tween FadeAlpha(const Platform::Ref<TRenderer>& renderer, float alpha, float seconds) {
  return Platform::Tweens::ToTarget(
      renderer, [renderer] { return renderer->Color().a; },
      [renderer](float value) {
        Platform::Color colour = renderer->Color();
        colour.a = value;
        renderer->SetColor(colour);
      },
      alpha, seconds);
}

}  // namespace Velmoor::Marwen::Core::Activities::detail
