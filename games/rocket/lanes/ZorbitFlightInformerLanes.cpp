// The flight scene's lanes, pattern lines and object pool.

#include <algorithm>
#include <cmath>

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/EngineUtil.h"
#include "games/rocket/lanes/ZorbitFlightInformer.h"
#include "games/rocket/lanes/ZorbitFlightObjectComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/physics/3d/Collider.h"
#include "platform/render/Camera.h"

namespace Velmoor::App::Zorbit {

namespace {

// A pattern line's token, compared whole and case-sensitively.
FlightObjectType KindOfToken(std::string_view token, bool generateFacts) {
  // With facts switched off an "f" leaves its lane empty, and the tokens after it keep their
  // lanes.
  if (token == "f") return generateFacts ? FlightObjectType::Fact : FlightObjectType::None;
  if (token == "m") return FlightObjectType::Meteor;
  if (token == "s") return FlightObjectType::Shield;
  if (token == "r") return FlightObjectType::SmallRocks;
  if (token == "p") return FlightObjectType::SatelliteParts;
  if (token == "W") return FlightObjectType::SunWindBoost;
  if (token == "R") return FlightObjectType::SuperRocketBoost;
  if (token == "D") return FlightObjectType::DustCloudBoost;
  if (token == "B") return FlightObjectType::BlackHoleBoost;
  // Whatever is not in the table, an empty piece or "M" for example, places nothing, so a pattern
  // can mark a free lane with no letter at all.
  return FlightObjectType::None;
}

// Split at every "-", empty pieces kept.
std::vector<std::string_view> SplitTokens(std::string_view text) {
  // Empty pieces hold their lane's place: "m--s" gives "m", "" and "s", so the shield lands on
  // lane 2. An empty text gives one empty token. The views point into the caller's text, which
  // must outlive them.
  std::vector<std::string_view> tokens;
  std::size_t start = 0;
  while (true) {
    const std::size_t dash = text.find('-', start);
    if (dash == std::string_view::npos) {
      tokens.push_back(text.substr(start));
      return tokens;
    }
    tokens.push_back(text.substr(start, dash - start));
    start = dash + 1;
  }
}

// Picks one template at random, or null when the style has none. The draw relies on Range leaving
// out its upper bound, as the size itself is not a valid index.
Platform::Ref<ZorbitFlightObjectComponent> DrawFromStyle(const FlightObjectStyle& style) {
  if (style.Prefabs.empty()) return {};
  return style.Prefabs[static_cast<std::size_t>(
      Platform::Random::Range(0, static_cast<int>(style.Prefabs.size())))];
}

Platform::Ref<ZorbitFlightObjectComponent> DrawFromStyles(
    const std::vector<FlightObjectStyle>& styles, int index) {
  // The index was drawn earlier and may not fit the list, above all when the list is empty; null
  // then tells GetObject that there is no template.
  if (index < 0 || static_cast<std::size_t>(index) >= styles.size()) return {};
  return DrawFromStyle(styles[static_cast<std::size_t>(index)]);
}

}  // namespace

// Lays the lanes out evenly around x = 0, in rising order, so a higher index is further right.
// With LinesDelta 1, five lanes give -2, -1, 0, 1, 2; four give -1.5, -0.5, 0.5, 1.5. Both return
// 2, which is the centre lane for five and the lane at 0.5 for four.
int ZorbitFlightInformer::InitLines() {
  // A negative count is taken as no lanes: the list is empty and 0 is returned, so callers must
  // check the list before they index it.
  const int count = std::max(LinesCount, 0);
  _linesXPositions.assign(static_cast<std::size_t>(count), 0.0f);
  const int m = count / 2;
  if (count % 2 == 1) {
    _linesXPositions[static_cast<std::size_t>(m)] = 0.0f;
    for (int k = 1; k <= m; ++k) {
      _linesXPositions[static_cast<std::size_t>(m + k)] = static_cast<float>(k) * LinesDelta;
      _linesXPositions[static_cast<std::size_t>(m - k)] = -static_cast<float>(k) * LinesDelta;
    }
  } else {
    for (int j = 0; j < m; ++j) {
      // An even count has no lane on the centre line; the two middle lanes sit half a step to
      // either side of it.
      const float x = (0.5f + static_cast<float>(j)) * LinesDelta;
      _linesXPositions[static_cast<std::size_t>(m + j)] = x;
      _linesXPositions[static_cast<std::size_t>(m - 1 - j)] = -x;
    }
  }
  return m;
}

std::vector<float> ZorbitFlightInformer::GetScreenLinesPositions() const {
  std::vector<float> positions;
  positions.reserve(_linesXPositions.size());
  // The result holds for the camera's position at this moment. Without a camera the entries are 0,
  // but the list still has one per lane.
  for (float x : _linesXPositions)
    positions.push_back(GameCamera ? GameCamera->WorldToScreenPoint({x, 0.0f, 0.0f}).x : 0.0f);
  return positions;
}

// The comparison is exact, so pass a value taken from LinesXPositions and not a position read in
// the middle of a move. Since 0 is also a real lane, that answer alone does not prove a match.
int ZorbitFlightInformer::GetLineIndex(float x) const {
  for (std::size_t i = 0; i < _linesXPositions.size(); ++i)
    if (_linesXPositions[i] == x) return static_cast<int>(i);
  return 0;
}

void ZorbitFlightInformer::InitFactsGenerator(
    const Platform::Ref<ZorbitFlightObjectComponent>& factPrefab) {
  _factPrefab = factPrefab;
  // One style per hazard kind is fixed here for the run, so its meteors share a look; the template
  // within that style is still drawn anew for every clone.
  _meteorPrefabsIndex = Platform::Random::Range(0, static_cast<int>(MeteorStylesPrefabs.size()));
  _smallPartsPrefabsIndex =
      Platform::Random::Range(0, static_cast<int>(SmallRocksStylesPrefabs.size()));
  _satellitePartsPrefabsIndex =
      Platform::Random::Range(0, static_cast<int>(SatellitePartsStylesPrefabs.size()));
  // GetObject prefers pooled objects to new clones, so leftovers would bring back the former fact
  // template and styles.
  _objectsPool.clear();
}

void ZorbitFlightInformer::GenerateLine(
    const Platform::Ref<ZorbitFlightObjectsPatternConfig>& pattern, const std::string& text,
    bool generateFacts, float yStart, float distanceDelta) {
  // Lines are held by shared pointer, so a line stays at its address while the list grows and can
  // be kept alive by a copy of the list.
  auto line = std::make_shared<GeneratedLine>();
  line->PatternConfig = pattern;
  line->DistanceDelta = distanceDelta;
  const std::vector<std::string_view> tokens = SplitTokens(text);
  // Tokens past the last lane have no lane to go on.
  const std::size_t lanes = std::min(tokens.size(), _linesXPositions.size());
  for (std::size_t lane = 0; lane < lanes; ++lane) {
    const FlightObjectType kind = KindOfToken(tokens[lane], generateFacts);
    if (kind != FlightObjectType::None)
      GenerateObject(*line, kind, static_cast<int>(lane), yStart, distanceDelta);
  }
  _generatedLines.push_back(std::move(line));
}

// Places one object at its lane's x and at yStart + distanceDelta: a start of 20 and a delta of 10
// give y 30. The z is the rocket's, which puts both at the same depth. A kind without a template
// is skipped and the rest of the line goes on.
void ZorbitFlightInformer::GenerateObject(GeneratedLine& line, FlightObjectType kind, int laneIndex,
                                          float yStart, float distanceDelta) {
  Platform::Ref<ZorbitFlightObjectComponent> object = GetObject(kind);
  if (!object) return;
  const float z = RocketTransform ? RocketTransform->Position().z : 0.0f;
  object->Transform()->SetPosition(
      {_linesXPositions[static_cast<std::size_t>(laneIndex)], yStart + distanceDelta, z});
  // Shown after it is placed, because a pooled object still has the position of its last use.
  object->Show(false);
  line.Objects.push_back(object);
}

Platform::Ref<ZorbitFlightObjectComponent> ZorbitFlightInformer::GetObject(FlightObjectType kind) {
  // Destroyed objects have to go first, since the search below dereferences every entry.
  std::erase_if(_objectsPool, [](const auto& pooled) { return !pooled; });
  const auto pooled =
      std::find_if(_objectsPool.begin(), _objectsPool.end(),
                   [kind](const auto& object) { return object->ObjectType == kind; });
  if (pooled != _objectsPool.end()) {
    // The reference is copied out before the erase, which invalidates the iterator. Taking the
    // object out of the pool keeps it from being handed out twice.
    Platform::Ref<ZorbitFlightObjectComponent> object = *pooled;
    _objectsPool.erase(pooled);
    return object;
  }
  const Platform::Ref<ZorbitFlightObjectComponent> prefab = DrawTemplate(kind);
  if (!prefab) {
    Quarn::LogUtil::LogError(
        *this, "No template for flight object " + std::string(FlightObjectTypeName(kind)));
    return {};
  }
  Platform::Ref<ZorbitFlightObjectComponent> object =
      Quarn::Engine::EngineUtil::Clone(prefab, Transform());
  if (!object) return {};
  // Runs once per clone; an object that comes back from the pool is not initialised again.
  object->Init();
  object->GameObject()->SetActive(false);
  return object;
}

// Hazards go through the style drawn for the run, boosts have a single style, and the fact and the
// shield are one template each. Null means that nothing is set up for the kind.
Platform::Ref<ZorbitFlightObjectComponent> ZorbitFlightInformer::DrawTemplate(
    FlightObjectType kind) const {
  switch (kind) {
    case FlightObjectType::Fact:
      return _factPrefab;
    case FlightObjectType::Meteor:
      return DrawFromStyles(MeteorStylesPrefabs, _meteorPrefabsIndex);
    case FlightObjectType::Shield:
      return ShieldPrefab;
    case FlightObjectType::SmallRocks:
      return DrawFromStyles(SmallRocksStylesPrefabs, _smallPartsPrefabsIndex);
    case FlightObjectType::SatelliteParts:
      return DrawFromStyles(SatellitePartsStylesPrefabs, _satellitePartsPrefabsIndex);
    case FlightObjectType::SunWindBoost:
      return DrawFromStyle(SunWindBoost);
    case FlightObjectType::SuperRocketBoost:
      return DrawFromStyle(SuperRocketBoost);
    case FlightObjectType::DustCloudBoost:
      return DrawFromStyle(DustCloudBoost);
    case FlightObjectType::BlackHoleBoost:
      return DrawFromStyle(BlackHoleBoost);
    case FlightObjectType::None:
      break;
  }
  return {};
}

// Takes the object off its line and pools it in Hide's callback, not here. With an animated hide
// that can come later, and until then the object still counts as part of its line and cannot be
// reused.
void ZorbitFlightInformer::FreeObject(const Platform::Ref<ZorbitFlightObjectComponent>& object,
                                      bool animated) {
  if (!object) return;
  Platform::Ref<ZorbitFlightInformer> self(this);
  object->Hide(animated, [self](Platform::Ref<ZorbitFlightObjectComponent> hidden) {
    if (!self || !hidden) return;
    self->RemoveFromLines(hidden);
    // An object may be freed twice, by a pick-up and then by the collector for instance. A second
    // pool entry would let GetObject give the same object to two lanes.
    if (std::find(self->_objectsPool.begin(), self->_objectsPool.end(), hidden) ==
        self->_objectsPool.end())
      self->_objectsPool.push_back(hidden);
  });
}

void ZorbitFlightInformer::RemoveFromLines(
    const Platform::Ref<ZorbitFlightObjectComponent>& object) {
  if (GeneratedLine* line = GetLineForObject(object)) std::erase(line->Objects, object);
}

void ZorbitFlightInformer::FreeSceneObjects(bool killObjects) {
  // Hides may finish at once and touch the lines: work on a copy.
  const std::vector<std::shared_ptr<GeneratedLine>> lines = _generatedLines;
  if (killObjects)
    for (const auto& line : lines)
      for (const auto& object : line->Objects)
        Quarn::Engine::EngineUtil::DestroyWithGameObject(object);
  for (const auto& line : lines) {
    // The outer copy shares its GeneratedLine objects with the live list, so a hide that ends at
    // once erases from this very vector. The loop therefore needs its own copy.
    const std::vector<Platform::Ref<ZorbitFlightObjectComponent>> objects = line->Objects;
    for (const auto& object : objects) FreeObject(object, true);
  }
  // A hide that ends after this finds no line for its object and just puts it in the pool.
  _generatedLines.clear();
}

// Searches line by line and returns null for an object on none. The pointer is borrowed: it is
// good while the line stays in the list, so don't keep it across FreeSceneObjects.
GeneratedLine* ZorbitFlightInformer::GetLineForObject(
    const Platform::Ref<ZorbitFlightObjectComponent>& object) {
  for (const auto& line : _generatedLines)
    if (std::find(line->Objects.begin(), line->Objects.end(), object) != line->Objects.end())
      return line.get();
  return nullptr;
}

void ZorbitFlightInformer::ObjectCollectorPickedUpHandler(
    const Platform::Ref<Platform::Collider>& collider) {
  if (!collider) return;
  // The component is looked up through the collider that was hit; colliders without one are
  // ignored.
  if (Platform::Ref<ZorbitFlightObjectComponent> object =
          collider->GetComponent<ZorbitFlightObjectComponent>())
    FreeObject(object, false);
}

}  // namespace Velmoor::App::Zorbit
