/*
 * Shows how much of a meal is left by mapping a fill from 0 to 1 onto a list of fill sets. A bite
 * meal applies the one set for its level, while a soup stacks its sets up to that level. Both
 * leave early when there are no sets, which LevelOf relies on, as its count must be at least 1.
 */
#include "games/cafe/MealFilling.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoor::Cafe {

namespace {

// The level a fill falls into; the 0.01 keeps 0.8 × 4 from landing just under 3.
std::size_t LevelOf(float fill, std::size_t count) {
  const float level = fill * static_cast<float>(count - 1) + 0.01f;
  // Handled before the cast, since a negative float can't be converted to an unsigned size.
  if (level <= 0.0f) return 0;
  // A fill above 1 stays on the last set.
  return std::min(static_cast<std::size_t>(level), count - 1);
}

void SetShown(const std::vector<Platform::Ref<Platform::SpriteRenderer>>& renderers, bool shown) {
  for (const auto& renderer : renderers)
    if (renderer) renderer->SetEnabled(shown);
}

}  // namespace

void BiteMealFilling::SetFilled(float fill) {
  if (_fillSets.empty()) return;
  const FillSet& set = _fillSets[LevelOf(fill, _fillSets.size())];
  // Objects the set doesn't list keep their state, and one listed in both ends up off, as the off
  // list comes second.
  for (const auto& on : set.ObjectsOn)
    if (on) on->SetActive(true);
  for (const auto& off : set.ObjectsOff)
    if (off) off->SetActive(false);
}

bool BiteMealFilling::IsCollidingWith(const Platform::Vector2& worldPoint) const {
  return _collider && _collider->OverlapPoint(worldPoint);
}

bool BiteMealFilling::IsCollidingWith(const Platform::Ref<Platform::Collider2D>& collider) const {
  if (!_collider || !collider) return false;
  std::vector<Platform::Ref<Platform::Collider2D>> overlapping;
  _collider->OverlapCollider(overlapping, 4);
  return std::find(overlapping.begin(), overlapping.end(), collider) != overlapping.end();
}

void BiteMealFilling::SetShadow(bool shown) {
  if (_shadow) _shadow->SetActive(shown);
}

void SoupMealFilling::SetFilled(float fill) {
  if (_fillSets.empty()) return;
  const std::size_t count = _fillSets.size();
  // Set 0 is the picture of an empty plate and is shown only at exactly zero.
  if (fill == 0.0f) {
    SetShown(_fillSets[0].Renderers, true);
    for (std::size_t i = 1; i < count; ++i) SetShown(_fillSets[i].Renderers, false);
    return;
  }
  const std::size_t shownUpTo = LevelOf(fill, count);
  SetShown(_fillSets[0].Renderers, false);
  // With five sets and a fill of 0.5 the level is 0.5 × 4 + 0.01 = 2.01, so sets 1 and 2 show and
  // 3 and 4 are hidden.
  for (std::size_t i = 1; i < count; ++i) SetShown(_fillSets[i].Renderers, i <= shownUpTo);
}

}  // namespace Velmoor::Cafe
