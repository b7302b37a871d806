/*
 * Turns a number into dots in dice-face groups and keeps the dot objects for reuse. Plain and
 * animated changes both end in Layout, which asks GetLocalPositionForItem for each place, moves or
 * clones the dot, hides the surplus and then records the number. CanShow has to pass first,
 * because Layout itself refuses nothing. _items holds the dots in dot order, inactive ones
 * included, while _moves remembers the last tween started for a dot so that a newer placement or a
 * removal can stop it.
 */
#include "classroom/numbers/Dice.h"

#include <algorithm>
#include <array>
#include <span>

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/EngineUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenShortcuts.h"

namespace Velmoor::App::Classroom {

namespace {

using Position = Dice::Position;

constexpr std::array<Position, 1> kOne{Position::Center};
constexpr std::array<Position, 2> kTwo{Position::LeftUp, Position::RightDown};
constexpr std::array<Position, 3> kThree{Position::LeftUp, Position::Center, Position::RightDown};
constexpr std::array<Position, 4> kFour{Position::LeftUp, Position::RightUp, Position::LeftDown,
                                        Position::RightDown};
constexpr std::array<Position, 5> kFive{Position::LeftUp, Position::RightUp, Position::Center,
                                        Position::LeftDown, Position::RightDown};

// Group size (1 to 5) to its places in dot order.
std::span<const Position> PatternFor(std::int32_t groupSize) {
  switch (groupSize) {
    case 1:
      return kOne;
    case 2:
      return kTwo;
    case 3:
      return kThree;
    case 4:
      return kFour;
    // Serves 5: the caller passes either a remainder of 1 to 4 or _maxNumber.
    default:
      return kFive;
  }
}

Platform::Vector2 OffsetOf(Position position) {
  switch (position) {
    case Position::LeftUp:
      return {-1.0f, 1.0f};
    case Position::RightUp:
      return {1.0f, 1.0f};
    case Position::Center:
      return {0.0f, 0.0f};
    case Position::LeftDown:
      return {-1.0f, -1.0f};
    case Position::RightDown:
      return {1.0f, -1.0f};
  }
  return {};
}

// Rounds up so that a partly filled last group counts: 5 gives 9 / 5 = 1, 6 gives 10 / 5 = 2.
std::int32_t GroupCount(std::int32_t count) {
  return count <= 0 ? 0 : (count + Dice::_maxNumber - 1) / Dice::_maxNumber;
}

}  // namespace

bool Dice::CheckNumber(std::int32_t value) const {
  return NumberBase::CheckNumber(value) && CanShow(value);
}

bool Dice::CanShow(std::int32_t count) const {
  if (count < 0) {
    Quarn::LogUtil::LogError(*this, Base::Format("{0}: cannot show {1} dots", Name(), count));
    return false;
  }
  if (_prefab || MissingDots(count) == 0) return true;
  Quarn::LogUtil::LogError(
      *this, Base::Format("{0}: {1} dots need {2} new ones and there is no dot template; the "
                          "number stays {3}",
                          Name(), count, MissingDots(count), CurrentNumber()));
  return false;
}

// Counts empty slots inside _items as well as places past its end. Inactive dots are not missing,
// since Layout can wake them: with 3 dots held, 5 lacks 2.
std::int32_t Dice::MissingDots(std::int32_t count) const {
  std::int32_t missing = 0;
  for (std::int32_t k = 0; k < count; ++k) {
    const auto index = static_cast<std::size_t>(k);
    if (index >= _items.size() || !_items[index]) ++missing;
  }
  return missing;
}

// Goes through PlaceDot too, so dots still gliding from an animated layout are stopped and set
// down at once.
void Dice::SetNumber(std::int32_t value) { Layout(value, 0.0f, false); }

void Dice::SetNumberAnimated(float duration) {
  // A dice that shows nothing yet has nothing to re-lay.
  if (CurrentNumber() >= 0) SetNumberAnimated(CurrentNumber(), duration);
}

void Dice::SetNumberAnimated(std::int32_t count, float duration) {
  if (CanShow(count)) Layout(count, duration, true);
}

// Example, Horizontal, count 7, index 6: 2 groups, group 1, remainder 2, so the last group uses
// the two-dot pattern and 6 % 5 = 1 picks RightDown. The group centre lies at (1 - 0.5) *
// _spacing, giving x = 0.5 * _spacing + _sizeX and y = -_sizeY.
Platform::Vector3 Dice::GetLocalPositionForItem(std::int32_t count, std::int32_t index) const {
  if (count < 1 || index < 0 || index >= count) return {};
  const std::int32_t groups = GroupCount(count);
  const std::int32_t group = index / _maxNumber;
  const std::int32_t remainder = count % _maxNumber;
  const std::int32_t groupSize = group == groups - 1 && remainder != 0 ? remainder : _maxNumber;
  const auto offset = OffsetOf(PatternFor(groupSize)[static_cast<std::size_t>(index % _maxNumber)]);
  const float along =
      (static_cast<float>(group) - static_cast<float>(groups - 1) / 2.0f) * _spacing;
  const Platform::Vector2 centre =
      _type == Type::Horizontal ? Platform::Vector2(along, 0.0f) : Platform::Vector2(0.0f, -along);
  return {centre.x + offset.x * _sizeX, centre.y + offset.y * _sizeY, 0.0f};
}

Dice::DotRef Dice::CreateNew() {
  if (!_prefab) {
    Quarn::LogUtil::LogError(*this, Name() + ": no dot template to clone");
    return {};
  }
  const auto dot = Quarn::Engine::EngineUtil::Clone(_prefab, Transform());
  return dot ? dot->Transform() : DotRef{};
}

void Dice::PlaceDot(const DotRef& dot, const Platform::Vector3& position, float duration,
                    bool animated) {
  // A newer layout wins over a dot still moving to an older one.
  if (const auto running = _moves.find(dot); running != _moves.end()) {
    running->second.Kill();
    _moves.erase(running);
  }
  if (animated)
    _moves[dot] = Platform::Tweens::LocalMove(dot, position, duration);
  else
    dot->SetLocalPosition(position);
}

// Finished tweens stay in _moves until their dot is placed again or removed, so this looks for an
// active one instead of a non-empty map.
bool Dice::IsMoving() const {
  return std::any_of(_moves.begin(), _moves.end(),
                     [](const auto& move) { return move.second.IsActive(); });
}

void Dice::Layout(std::int32_t count, float duration, bool animated) {
  // Read before the number is overwritten below: reused dots from here up may be inactive and are
  // woken. It is negative while nothing is shown, so every reused dot is then woken and none is
  // hidden.
  const std::int32_t previous = CurrentNumber();
  const auto existing = static_cast<std::int32_t>(_items.size());
  for (std::int32_t k = 0; k < count; ++k) {
    const auto place = GetLocalPositionForItem(count, k);
    const auto index = static_cast<std::size_t>(k);
    if (k < existing && _items[index]) {
      PlaceDot(_items[index], place, duration, animated);
      if (k >= previous) _items[index]->GameObject()->SetActive(true);
      continue;
    }
    auto dot = CreateNew();
    if (!dot) continue;
    dot->SetName(Base::Format("{0}_{1}", _prefab->Name(), k % _maxNumber + 1));
    dot->SetLocalPosition(place);
    // An empty slot is refilled in place, so the dots after it keep their index.
    if (k < existing)
      _items[index] = dot;
    else
      _items.push_back(dot);
  }
  // Going from 7 to 3 hides dots 3 to 6. The size bound keeps the index inside _items.
  const auto limit = std::min(previous, static_cast<std::int32_t>(_items.size()));
  for (std::int32_t k = std::max(count, 0); k < limit; ++k)
    if (const auto& dot = _items[static_cast<std::size_t>(k)]) dot->GameObject()->SetActive(false);
  NumberBase::SetNumber(count);
}

Dice::DotRef Dice::AddItem() {
  DotRef added;
  for (const auto& dot : _items) {
    if (dot && !dot->GameObject()->ActiveSelf()) {
      added = dot;
      added->GameObject()->SetActive(true);
      break;
    }
  }
  if (!added) {
    added = CreateNew();
    if (!added) return {};
    _items.push_back(added);
  }
  // A negative number means nothing is shown yet; treating it as 0 makes the first dot give 1.
  NumberBase::SetNumber(std::max(CurrentNumber(), 0) + 1);
  return added;
}

void Dice::RemoveItem(const DotRef& dot) {
  const auto found = std::find(_items.begin(), _items.end(), dot);
  // A null ref could match an empty slot in the list, so it is refused as well.
  if (!dot || found == _items.end()) {
    Quarn::LogUtil::LogError(*this, Name() + ": RemoveItem of a dot it does not hold");
    return;
  }
  _items.erase(found);
  if (const auto running = _moves.find(dot); running != _moves.end()) {
    running->second.Kill();
    _moves.erase(running);
  }
  NumberBase::SetNumber(CurrentNumber() - 1);
}

}  // namespace Velmoor::App::Classroom
