/*
 * Runs the bridge puzzle from a stream of number tiles cloned from slot 0. Activation builds the
 * slots and lays out a first row of tiles; Update then drifts them left, discards those that have
 * left the view and spawns more. A tap leads to TryActivateObject, which compares the tile with
 * the current slot, starts its flight and schedules the delayed report. _currentSlotIndex is the
 * shared progress marker: spawning, tapping and the helping hand all stop once it reaches the slot
 * count. Slots must exist before tiles are spawned.
 */
#include "games/numbers/unlock/NumbersBridgeUnlockInformer.h"

#include <algorithm>
#include <utility>

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "framework/math/geometry/CameraUtil.h"
#include "framework/math/geometry/Vector2Util.h"
#include "games/numbers/unlock/NumbersElement.h"
#include "games/numbers/unlock/detail/UnlockHand.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Numbers {

namespace {

using Platform::Ref;
using Platform::Vector3;

// Gaps vary around speed × timeout, the distance drifted in one spawn interval. With the defaults
// of 2 and 2 that is 4 units, so gaps run from 2.8 to 4.8.
constexpr float kMinGapFactor = 0.7f;
constexpr float kMaxGapFactor = 1.2f;
// Heights are relative to the camera's y, so tiles spawn 2 to 6 units below its centre.
constexpr float kMinHeight = -6.0f;
constexpr float kMaxHeight = -2.0f;
// Beyond the left edge of the view by this much a drifting tile is gone.
constexpr float kLeaveMargin = 5.0f;
// At completion, tiles this far beyond the right edge are not worth showing.
constexpr float kCompletionMargin = 1.0f;
constexpr float kShakeDuration = 0.5f;
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90.0f;
constexpr float kHelpDelay = 7.0f;
constexpr float kHandOffsetX = 3.38f;
constexpr int kBridgeHandSortingOrder = 100;
constexpr const char* kBridgeHandLayer = "Ground";

// The list in the order of one random key per entry.
std::vector<std::int32_t> ShuffleByRandomKey(const std::vector<std::int32_t>& values) {
  std::vector<std::pair<float, std::int32_t>> keyed;
  keyed.reserve(values.size());
  for (std::int32_t value : values) keyed.emplace_back(Platform::Random::Value(), value);
  // Compares the keys alone, so equal keys leave their entries in the original order.
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::int32_t> shuffled;
  shuffled.reserve(keyed.size());
  for (const auto& entry : keyed) shuffled.push_back(entry.second);
  return shuffled;
}

}  // namespace

// Puzzles with another id wait for Show. The flag is checked because Show or Hide may already have
// been called before Start.
void NumbersBridgeUnlockInformer::Start() {
  if (!_activated && _puzzleId == -1) InvokePuzzleStart();
}

void NumbersBridgeUnlockInformer::InvokePuzzleStart() {
  if (!_activated) Activate(false);
}

void NumbersBridgeUnlockInformer::InvokePuzzleStartWithPregeneration() {
  if (!_activated) Activate(true);
}

void NumbersBridgeUnlockInformer::Activate(bool pregeneration) {
  Quarn::LogUtil::Log(*this, "Invoke Level Started");
  // Slot 0 is shown as already laid, so the first number to find belongs to slot 1.
  _currentSlotIndex = 1;
  _travelledOffset = 0.0f;
  _activated = true;
  if (_elements.empty()) return;
  if (_elements.size() != _correctSequence.size())
    Quarn::LogUtil::LogError(*this, Base::Format("The bridge has {0} slots for {1} numbers",
                                                 _elements.size(), _correctSequence.size()));
  _slots.clear();
  // On a length mismatch the puzzle still plays, with as many slots as both lists can fill.
  const std::size_t count = std::min(_elements.size(), _correctSequence.size());
  for (std::size_t i = 0; i < count; ++i) {
    auto slot = std::make_shared<NumbersElement>(_correctSequence[i], _elements[i]);
    slot->SetIsDragging(false);
    slot->SetIsMoving(false);
    if (i == 0)
      slot->Show();
    else
      slot->Hide();
    _slots.push_back(std::move(slot));
  }
  SpawnOnActivate(pregeneration);
}

void NumbersBridgeUnlockInformer::SpawnOnActivate(bool pregeneration) {
  Quarn::LogUtil::Log(*this, Base::Format("SpawnOnActivate [{0}] {1}", _puzzleId, pregeneration));
  // Tiles are clones of slot 0, and the stream needs numbers and a camera to place them.
  if (_slots.empty() || !_slots[0]->GameObject() || _randomSequence.empty() || !_levelCamera) {
    Quarn::LogUtil::LogError(*this, "The bridge needs slot 0, tile numbers and a level camera");
    // An empty number list makes Update return at once, so a puzzle that cannot spawn stays idle
    // instead of failing each frame.
    _tileNumbers.clear();
    return;
  }
  const Vector3 camera = _levelCamera->Transform()->Position();
  float x = Transform()->Position().x;
  // One height is drawn for the whole first row; tiles spawned later each get their own.
  const float y = camera.y + RandomHeight();
  _tileNumbers = ShuffleByRandomKey(_randomSequence);
  float gaps = 0.0f;
  float gap = 0.0f;
  for (std::int32_t number : _tileNumbers) {
    SpawnTile(number, {x, y, camera.z});
    gap = RandomGap();
    x += gap;
    gaps += gap;
  }
  // The loop adds one gap after the last tile, which is taken off again here. With gaps 3, 4 and
  // 3.5 the tiles stand at 0, 3 and 7; the offset becomes 7, where the last tile stands, and the
  // next one spawns there once the stream has moved 3.5.
  _activationOffset = gaps - gap;
  _nextSpawnOffset = gap;
}

float NumbersBridgeUnlockInformer::RandomGap() const {
  return _elementSpeed * _elementSpawnTimeout *
         Platform::Random::Range(kMinGapFactor, kMaxGapFactor);
}

float NumbersBridgeUnlockInformer::RandomHeight() const {
  return Platform::Random::Range(kMinHeight, kMaxHeight);
}

void NumbersBridgeUnlockInformer::SpawnTile(std::int32_t number, const Vector3& position) {
  const Ref<Platform::GameObject> object = Platform::Object::Instantiate(_slots[0]->GameObject());
  auto tile = std::make_shared<NumbersElement>(number, object);
  object->Transform()->SetParent(Transform(), true);
  object->Transform()->SetPosition(position);
  tile->SetIsDragging(false);
  tile->SetIsMoving(true);
  if (const auto draggable =
          object->GetComponentInChildren<Lib::Util::SimpleDraggableBehaviour>(true)) {
    Ref<NumbersBridgeUnlockInformer> self(this);
    // The subscription is stored in the tile itself, so a strong pointer in the handler would make
    // the tile keep itself alive.
    std::weak_ptr<NumbersElement> weak = tile;
    tile->Tap = draggable->PointerClick.Subscribe([self, weak](Platform::PointerEventData&) {
      const auto tapped = weak.lock();
      if (self && tapped) self->TryActivateObject(tapped, self->_elementFlightDuration);
    });
  }
  _tiles.push_back(tile);
  // A help routine still waiting keeps its tile. Once the hand is showing, the routine handle is
  // empty, so a newly spawned right tile removes that hand and starts the wait again for itself.
  if (NextRightNumber() == number && !_helpRoutine.IsRunning()) {
    HideHand();
    StartHelp(tile);
  }
}

bool NumbersBridgeUnlockInformer::SlotsRemain() const noexcept {
  return _currentSlotIndex < static_cast<int>(_slots.size());
}

// Callers compare the result directly with a tile's number; an empty optional equals no number, so
// no tile counts as right once the bridge is built.
std::optional<std::int32_t> NumbersBridgeUnlockInformer::NextRightNumber() const {
  if (!SlotsRemain()) return std::nullopt;
  return _slots[static_cast<std::size_t>(_currentSlotIndex)]->Number();
}

void NumbersBridgeUnlockInformer::Update() {
  if (!_activated || !_levelCamera || _tileNumbers.empty()) return;
  const float step = _elementSpeed * Platform::Time::DeltaTime();
  const Vector3 d(-step, 0.0f, 0.0f);
  const Platform::Bounds view = Quarn::Engine::CameraUtil::GetOrthographicBounds(_levelCamera);

  // Iterates over a copy, because RemoveTile erases from _tiles inside the loop.
  const std::vector<std::shared_ptr<NumbersElement>> tiles = _tiles;
  for (const std::shared_ptr<NumbersElement>& tile : tiles) {
    const Ref<Platform::Transform> transform = tile->Transform();
    if (!transform) {
      RemoveTile(tile);
      continue;
    }
    if (tile->IsDragging() == true) {
      // The flight tween moves this tile, so only its return point drifts, keeping its place in
      // the stream.
      tile->ReturningPosition += d;
      continue;
    }
    transform->SetPosition(transform->Position() + d);
    if (transform->Position().x >= view.Min().x - kLeaveMargin) continue;
    // Removed before the search below, so that FindHelpTile cannot choose the tile that has just
    // left.
    RemoveTile(tile);
    tile->HideAndDestroy();
    if (NextRightNumber() == tile->Number()) {
      HideHand();
      FindHelpTile();
    }
  }

  _travelledOffset += step;
  if (_travelledOffset > _nextSpawnOffset && SlotsRemain()) {
    _nextSpawnOffset = RandomGap();
    _travelledOffset = 0.0f;
    // The index is wrapped before use and may equal the list size between spawns: with five
    // numbers, 5 becomes 0. The stream thus repeats the shuffled order.
    _currentRandomIndex %= static_cast<int>(_tileNumbers.size());
    Quarn::LogUtil::Log(*this, Base::Format("Spawn tile {0}", _currentRandomIndex));
    const Vector3 camera = _levelCamera->Transform()->Position();
    SpawnTile(_tileNumbers[static_cast<std::size_t>(_currentRandomIndex)],
              {Transform()->Position().x + _activationOffset, camera.y + RandomHeight(), camera.z});
    ++_currentRandomIndex;
  }
}

// Drops the tile from the list without destroying its object. The argument must not refer to an
// element of _tiles itself, since erasing shifts the elements it is compared with; callers pass a
// copy's entry or a captured pointer.
void NumbersBridgeUnlockInformer::RemoveTile(const std::shared_ptr<NumbersElement>& tile) {
  std::erase(_tiles, tile);
}

void NumbersBridgeUnlockInformer::TryActivateObject(const std::shared_ptr<NumbersElement>& tile,
                                                    float duration) {
  if (!SlotsRemain() || !tile || !tile->Transform()) return;
  const auto target = static_cast<std::size_t>(_currentSlotIndex);
  // Set before the flight starts, so that Update stops moving the tile and shifts
  // ReturningPosition instead.
  tile->SetIsDragging(true);
  const Ref<Platform::Transform> transform = tile->Transform();
  tile->ReturningPosition = transform->Position();
  // Decided now and captured by the callbacks, because _currentSlotIndex may have advanced by the
  // time the tile lands.
  const bool right = tile->Number() == _slots[target]->Number();
  const Vector3 slot = _slots[target]->Transform() ? _slots[target]->Transform()->Position()
                                                   : tile->ReturningPosition;

  Ref<NumbersBridgeUnlockInformer> self(this);
  Platform::Sequence flight = Platform::Tweens::Sequence();
  flight.Append(Platform::Tweens::Move(transform, slot, duration).SetEase(Platform::Ease::Linear));
  if (!right) {
    // A wrong tile goes through a fixed order: _onFailed on reaching the slot, the shake, _onSad,
    // then the way back.
    flight.AppendCallback([self] {
      if (self) self->_onFailed.Invoke();
    });
    flight.Append(Platform::Tweens::ShakePosition(transform, kShakeDuration,
                                                  Vector3(1.0f, 0.0f, 0.0f), kShakeVibrato,
                                                  kShakeRandomness, false, true));
    flight.AppendCallback([self] {
      if (self) self->_onSad.Invoke();
    });
    // Back to where the tile would have drifted meanwhile.
    std::weak_ptr<NumbersElement> weak = tile;
    // The target is read again at each step because Update keeps moving it. With the default times
    // of 0.6 s there, 0.5 s of shaking and 0.6 s back, at speed 2, the tile ends about 3.4 units
    // left of where it was tapped.
    flight.Append(Platform::Tweens::To(
                      [weak, slot](float t) {
                        const auto back = weak.lock();
                        if (back && back->Transform())
                          back->Transform()->SetPosition(
                              Vector3::Lerp(slot, back->ReturningPosition, t));
                      },
                      0.0f, 1.0f, duration)
                      .SetEase(Platform::Ease::Linear));
  }
  // Holds the tile strongly until the flight ends. A right tile stays in _tiles until it lands;
  // releasing the drag flag and removing it happen in one callback, so Update gets no chance to
  // drift it out of its slot.
  flight.AppendCallback([self, tile, right] {
    tile->SetIsDragging(false);
    if (!right || !self) return;
    self->_onSuccessed.Invoke();
    tile->SetIsMoving(false);
    self->RemoveTile(tile);
  });
  flight.SetTarget(Ref<Platform::Object>(tile->GameObject()));

  if (!right) {
    // The delay counts from the tap, not from the end of the flight. Each wrong tap schedules its
    // own report.
    PuzzleFailed();
    return;
  }
  HideHand();
  // Progress moves on at the tap, while the tile is still in the air, so the next tap is already
  // compared with the following slot.
  ++_currentSlotIndex;
  if (SlotsRemain()) {
    FindHelpTile();
    return;
  }
  HideHand();
  PuzzleCompleted();
  const float rightEdge =
      _levelCamera ? Quarn::Engine::CameraUtil::GetOrthographicBounds(_levelCamera).Max().x
                   : transform->Position().x;
  // Tiles still in view or close to the right edge are left to drift out through Update; those
  // further right are dropped at once.
  const std::vector<std::shared_ptr<NumbersElement>> tiles = _tiles;
  for (const std::shared_ptr<NumbersElement>& each : tiles) {
    if (!each->Transform() || each->Transform()->Position().x <= rightEdge + kCompletionMargin)
      continue;
    RemoveTile(each);
    each->HideAndDestroy();
  }
}

void NumbersBridgeUnlockInformer::FindHelpTile() {
  const std::optional<std::int32_t> number = NextRightNumber();
  if (!number) return;
  // Searches from the newest tile, as _tiles is ordered oldest first. If none matches, help starts
  // when SpawnTile next produces the right number.
  for (auto it = _tiles.rbegin(); it != _tiles.rend(); ++it) {
    if ((*it)->Number() == *number && (*it)->GameObject()) {
      StartHelp(*it);
      return;
    }
  }
}

// Overwrites the routine handle without stopping the old routine, so callers clear it first,
// through HideHand or at the end of Help.
void NumbersBridgeUnlockInformer::StartHelp(const std::shared_ptr<NumbersElement>& tile) {
  _helpTile = tile;
  if (!GameObject()->ActiveInHierarchy()) return;
  _helpRoutine = StartCoroutine(Help(tile));
}

Platform::Routine NumbersBridgeUnlockInformer::Help(std::weak_ptr<NumbersElement> weak) {
  while (true) {
    // Suspends before doing anything, so StartHelp has stored the handle before this body can
    // clear it.
    co_await Platform::EndOfFrame{};
    std::shared_ptr<NumbersElement> tile = weak.lock();
    if (!tile || !tile->GameObject()) {
      // Cleared before FindHelpTile, which may start a new routine; clearing afterwards would lose
      // the new handle.
      _helpRoutine = {};
      _helpTile.reset();
      FindHelpTile();
      co_return;
    }
    const Ref<Platform::Camera> camera = Platform::Camera::Main();
    if (camera) {
      const Vector3 viewport = camera->WorldToViewportPoint(tile->Transform()->Position());
      if (Quarn::Vector2Util::IsInViewport({viewport.x, viewport.y})) {
        // Released during the wait so that the routine does not keep a discarded tile alive; it is
        // locked again afterwards and checked before the hand is shown.
        tile.reset();
        co_await Platform::WaitSeconds{kHelpDelay};
        tile = weak.lock();
        _helpRoutine = {};
        if (tile && tile->GameObject()) ShowHand(tile);
        co_return;
      }
    }
    co_await Platform::NextFrame{};
  }
}

void NumbersBridgeUnlockInformer::ShowHand(const std::shared_ptr<NumbersElement>& tile) {
  const Ref<Platform::Transform> transform = tile->Transform();
  detail::ShowUnlockHand(_hand, transform->Position() + Vector3(kHandOffsetX, 0.0f, 0.0f),
                         transform, kBridgeHandSortingOrder, kBridgeHandLayer, _missingHandLogged);
}

// Ends help in either phase, the wait or the visible hand, and can be called repeatedly, as
// happens when the last slot is filled.
void NumbersBridgeUnlockInformer::HideHand() {
  if (_helpRoutine.IsRunning()) StopCoroutine(_helpRoutine);
  _helpRoutine = {};
  _helpTile.reset();
  if (_hand) Platform::Object::Destroy(_hand);
  _hand = {};
}

void NumbersBridgeUnlockInformer::PuzzleCompleted() {
  Ref<NumbersBridgeUnlockInformer> self(this);
  Platform::Tweens::DelayedCall(_completeDelay, [self] {
    // The puzzle may be destroyed during the delay, so the reference is checked before the event
    // is raised.
    if (self) self->_onPuzzleCompleted.Raise(*self, self->_puzzleId);
  }).SetTarget(Ref<Platform::Object>(GameObject()));
}

void NumbersBridgeUnlockInformer::PuzzleFailed() {
  Ref<NumbersBridgeUnlockInformer> self(this);
  Platform::Tweens::DelayedCall(_failDelay, [self] {
    if (self) self->_onPuzzleFailed.Raise(*self, self->_puzzleId);
  }).SetTarget(Ref<Platform::Object>(GameObject()));
}

void NumbersBridgeUnlockInformer::InvokePuzzleCompleted() {
  _activated = true;
  _slots.clear();
  const std::size_t count = std::min(_elements.size(), _correctSequence.size());
  for (std::size_t i = 0; i < count; ++i) {
    auto slot = std::make_shared<NumbersElement>(_correctSequence[i], _elements[i]);
    slot->SetIsDragging(false);
    slot->SetIsMoving(false);
    _slots.push_back(std::move(slot));
  }
  // Placing the index past the last slot makes SlotsRemain false, the same end state as a bridge
  // solved by play. No completion event is raised on this path.
  _currentSlotIndex = static_cast<int>(_slots.size());
}

}  // namespace Velmoor::App::Numbers
