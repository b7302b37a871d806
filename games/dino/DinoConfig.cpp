/*
 * Answers the game's questions about the authored dinosaur settings: enumerator names as text,
 * weighted draws of an activity, and lookups by position, language or asset name. Nothing is kept
 * between calls, so a result depends on the arguments and the authored lists, plus the random draw
 * in GetRandom. Several lookups return a pointer into a vector of the configuration; it holds only
 * while that vector is neither changed nor destroyed, and null means there is no entry.
 */
#include "games/dino/DinoConfig.h"

#include <algorithm>

#include "framework/core/logging/LogUtil.h"
#include "platform/engine/Random.h"
#include "platform/render/Material.h"

namespace Velmoor::App::Dino {

namespace {

// Fallback text for a number without an enumerator, which a stored value can hold: an award of 5
// falls in the gap between Dino (1) and Ball (17) and becomes "5".
template <class E>
std::string EnumNumber(E value) {
  return std::to_string(static_cast<std::int32_t>(value));
}

}  // namespace

std::string ToString(DinoPlayerLevelAward award) {
  switch (award) {
    case DinoPlayerLevelAward::None:
      return "None";
    case DinoPlayerLevelAward::Dino:
      return "Dino";
    case DinoPlayerLevelAward::Ball:
      return "Ball";
    case DinoPlayerLevelAward::CookingPlace:
      return "CookingPlace";
    case DinoPlayerLevelAward::Plant:
      return "Plant";
    case DinoPlayerLevelAward::Harp:
      return "Harp";
    case DinoPlayerLevelAward::DirtyPool:
      return "DirtyPool";
    case DinoPlayerLevelAward::WaterPool:
      return "WaterPool";
  }
  return EnumNumber(award);
}

std::string ToString(GrowthTargetType target) {
  switch (target) {
    case GrowthTargetType::ToEat:
      return "ToEat";
    case GrowthTargetType::ToPlayWithBall:
      return "ToPlayWithBall";
    case GrowthTargetType::ToSleep:
      return "ToSleep";
    case GrowthTargetType::ChangeBody:
      return "ChangeBody";
    case GrowthTargetType::ToPlayWithPlant:
      return "ToPlayWithPlant";
    case GrowthTargetType::ToPlayWithHarp:
      return "ToPlayWithHarp";
    case GrowthTargetType::ToPlayWithWaterFall:
      return "ToPlayWithWaterFall";
    case GrowthTargetType::ToPlayWithDirtyPool:
      return "ToPlayWithDirtyPool";
    case GrowthTargetType::ToPlayWithWaterPool:
      return "ToPlayWithWaterPool";
    case GrowthTargetType::Unknown:
      return "Unknown";
  }
  return EnumNumber(target);
}

// The weights are relative and need not add up to 1 or 100, since the draw runs up to their sum:
// weights 1, 3 and 2 draw from 0 to 6.
DinoActivity DinoActivityWeight::GetRandom(const std::vector<DinoActivityWeight>& weights) {
  if (weights.empty()) {
    Quarn::LogUtil::LogError("DinoActivityWeight: no activity weights; the dinosaur stays");
    return DinoActivity::Stay;
  }
  float total = 0.0f;
  for (const DinoActivityWeight& weight : weights) total += weight.Weight;
  return Pick(weights, Platform::Random::Range(0.0f, total));
}

DinoActivity DinoActivityWeight::Pick(const std::vector<DinoActivityWeight>& weights, float r) {
  if (weights.empty()) return DinoActivity::Stay;
  // The last entry is left out of the loop and takes whatever remains, so rounding in the
  // subtractions cannot run off the list. With weights 1, 3, 2 and r = 3.5, the first entry leaves
  // 2.5, which is below 3, so the second is picked.
  for (std::size_t i = 0; i + 1 < weights.size(); ++i) {
    // The strict comparison keeps a zero-weight entry from being picked even at r = 0, unless it
    // is the last one.
    if (r < weights[i].Weight) return weights[i].Activity;
    r -= weights[i].Weight;
  }
  return weights.back().Activity;
}

Platform::Ref<Platform::GameObject> DinoLifeLineConfig::DinoInEggBodyPrefab() const {
  return _body ? _body->DinoInEggBodyPrefab : Platform::Ref<Platform::GameObject>();
}

// Returns a copy of the whole list; GetBody reads a single stage without copying.
std::vector<DinoBody> DinoLifeLineConfig::Bodies() const {
  return _body ? _body->Bodies : std::vector<DinoBody>();
}

Platform::Ref<Platform::Material> DinoLifeLineConfig::DinoEggMaterial() const {
  return _body ? _body->DinoEggMaterial : Platform::Ref<Platform::Material>();
}

const DinoBody* DinoLifeLineConfig::GetBody(std::int32_t stage) const {
  // The empty test has to come before the clamp: with no bodies, last would be -1, and std::clamp
  // is undefined when its upper bound is below its lower one.
  if (!_body || _body->Bodies.empty()) return nullptr;
  const auto last = static_cast<std::int32_t>(_body->Bodies.size()) - 1;
  return &_body->Bodies[static_cast<std::size_t>(std::clamp(stage, 0, last))];
}

const DinoGrowthPlanItem* DinoLifeLineConfig::GetGrowthPlanItem(std::int32_t position) const {
  const auto size = static_cast<std::int64_t>(_growthPlan.size());
  if (size == 0) return nullptr;
  const std::int64_t i = std::max<std::int64_t>(position, 0);
  if (i < size) return &_growthPlan[static_cast<std::size_t>(i)];
  // A cycle longer than the plan repeats the whole plan instead of reading before its start.
  const std::int64_t cycle = std::clamp<std::int64_t>(_growthPlanCycleLastItemCount, 0, size);
  // Also the way out for a negative count, which the clamp turned into 0; it keeps the modulo
  // below from dividing by zero.
  if (cycle == 0) return nullptr;
  // With a plan of 5 items and a cycle of 2, position 5 gives item 3, position 6 item 4 and
  // position 7 item 3 again.
  return &_growthPlan[static_cast<std::size_t>(size + (i - size) % cycle - cycle)];
}

bool DinoLifeLineConfig::IsGrowthPlanEndless() const noexcept {
  return _growthPlanCycleLastItemCount > 0 && !_growthPlan.empty();
}

const DinoClipReference* DinoLocalizationConfigItem::GetNumber(std::int32_t index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= Numbers.size()) return nullptr;
  return &Numbers[static_cast<std::size_t>(index)];
}

// Two passes, so an English entry listed ahead of the requested language does not win over it.
// Names must match exactly, including case.
const DinoLocalizationConfigItem* DinoLocalizationConfig::Find(const std::string& language) const {
  for (const DinoLocalizationConfigItem& item : _items)
    if (item.Language == language) return &item;
  for (const DinoLocalizationConfigItem& item : _items)
    if (item.Language == "English") return &item;
  return nullptr;
}

Platform::Ref<DinoLifeLineConfig> DinoConfig::GetDinoKind(std::int32_t index) const {
  if (_dinos.empty()) {
    Quarn::LogUtil::LogError("DinoConfig has no kinds of dinosaur");
    return {};
  }
  const auto last = static_cast<std::int32_t>(_dinos.size()) - 1;
  if (index > last)
    Quarn::LogUtil::LogWarning("DinoConfig has no kind " + std::to_string(index) +
                               "; the last kind is used");
  // An entry can itself be an empty reference and is returned as it is, so a caller has to test
  // the result even when the list has entries.
  return _dinos[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

// The current list is searched first and wins when both lists hold the name. Empty references in
// either list are skipped, and an empty name finds nothing, even if some kind has no name.
Platform::Ref<DinoLifeLineConfig> DinoConfig::FindDinoKind(const std::string& name) const {
  if (name.empty()) return {};
  for (const auto& kind : _dinos)
    if (kind && kind->Name() == name) return kind;
  for (const auto& kind : _oldDinoList)
    if (kind && kind->Name() == name) return kind;
  return {};
}

}  // namespace Velmoor::App::Dino
