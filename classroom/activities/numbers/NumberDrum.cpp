/*
 * Numbers the tiles of a looping strip and keeps them in one cycle while they wrap from end to
 * end. It holds two groups of subscriptions with separate lifetimes: tile clicks, renewed by each
 * BuildTiles, and scroll and wrap events, held from Connect to Disconnect. Wrap events go out to
 * the lesson, which passes them back to NumberPositionChanged with its own tiles and range. The
 * turning, lookup and random helpers are static and work only on what the caller hands in.
 */
#include "classroom/activities/numbers/NumberDrum.h"

#include <algorithm>
#include <utility>

#include "base/Format.h"
#include "classroom/activities/kit/BaseLoopLayoutGroup2D.h"
#include "classroom/activities/kit/Scroll2D.h"
#include "classroom/numbers/LightableTextNumber.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/math/RandomUtil.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;

namespace {

constexpr int kNumberDrumRandomTries = 100;

}  // namespace

// The scroller may outlive the drum and would otherwise keep listeners that belong to it.
NumberDrum::~NumberDrum() { Disconnect(); }

std::int32_t NumberDrum::StartNumber(std::int32_t index, std::int32_t rightNumber,
                                     std::int32_t maxNumber, std::int32_t firstNumber) {
  // Either way tile 1 misses the right number. For a range of 0 to 9, a right number of 5 gives 9,
  // 0, 1 and a right number of 0 gives 0, 1, 2.
  if (rightNumber == firstNumber) return firstNumber + index;
  return index == 0 ? maxNumber : firstNumber + index - 1;
}

std::optional<std::int32_t> NumberDrum::WrappedNumber(std::int32_t number, bool left,
                                                      std::int32_t numbersCount,
                                                      std::int32_t maxNumber,
                                                      std::int32_t firstNumber) {
  // A drum that shows every number only reorders its tiles; this also keeps an empty range away
  // from the modulo.
  const std::int32_t size = maxNumber - firstNumber + 1;
  if (numbersCount >= size) return std::nullopt;
  // A wrapping tile jumps over the whole strip, so its number shifts by numbersCount. Take tiles
  // 10, 1, 2 in a range of 1 to 10: the 10 wrapping right gives (9 + 3) % 10 + 1 = 3, which
  // follows 2; the 2 wrapping left gives (1 + 7) % 10 + 1 = 9, which precedes 10. Adding size -
  // numbersCount is the same as stepping back by numbersCount, without going negative for a number
  // in range.
  std::int32_t next = number - firstNumber + (left ? size - numbersCount : numbersCount);
  next %= size;
  // The remainder keeps the sign of its left operand, so a number far enough below firstNumber
  // would otherwise end up outside the range.
  if (next < 0) next += size;
  return next + firstNumber;
}

bool NumberDrum::BuildTiles(const Platform::Object& context,
                            const Ref<BaseLoopLayoutGroup2D>& numbersLayout,
                            const Ref<Platform::GameObject>& numberTemplate,
                            std::int32_t numbersCount, std::int32_t rightNumber,
                            std::int32_t maxNumber, Tiles& numbers, TileClick onClick,
                            std::int32_t firstNumber) {
  // Ended before anything can return early. The strip may hand back the same tiles, and a
  // subscription left from the last reset would make one tap count twice.
  for (auto& click : _clicks) click.Dispose();
  _clicks.clear();
  // A negative count becomes 0 here; cast directly to size_t it would turn into a huge length.
  const std::size_t count = static_cast<std::size_t>(std::max(numbersCount, 0));
  if (numbers.size() != count) numbers.assign(count, {});
  if (!numbersLayout) {
    Quarn::LogUtil::LogError(context, "The number drum has no strip; its tiles are not built.");
    return false;
  }
  if (maxNumber - firstNumber + 1 < numbersCount) {
    Quarn::LogUtil::LogError(
        context, Base::Format("The number drum's {0} tiles cannot show numbers {1} to {2} apart.",
                              numbersCount, firstNumber, maxNumber));
  }
  if (rightNumber < firstNumber || rightNumber > maxNumber) {
    Quarn::LogUtil::LogError(
        context, Base::Format("The right number {0} is not on the drum of {1} to {2}.",
                              rightNumber, firstNumber, maxNumber));
  }
  bool complete = true;
  for (std::size_t i = 0; i < count; ++i) {
    const auto index = static_cast<std::int32_t>(i);
    const Ref<Platform::GameObject> child = numbersLayout->AddChild(index, numberTemplate);
    Ref<LightableTextNumber> tile = child ? child->GetComponent<LightableTextNumber>() : nullptr;
    // Stored even when null, which replaces the entry of an earlier build and keeps numbers[i] in
    // step with strip child i, as NumberAt and NumberPositionChanged expect. One missing tile does
    // not stop the rest from being built.
    numbers[i] = tile;
    if (!tile) {
      complete = false;
      continue;
    }
    tile->SetCurrentNumber(StartNumber(index, rightNumber, maxNumber, firstNumber));
    // onClick is copied for each tile; moving it would leave the later tiles without a callback.
    if (onClick) _clicks.push_back(tile->OnNumberClick.Subscribe(onClick));
  }
  if (!complete)
    Quarn::LogUtil::LogError(context, "A number drum tile is missing or has no number on it.");
  return complete;
}

void NumberDrum::Connect(const Ref<Scroll2D>& numbersScroll,
                         const Ref<BaseLoopLayoutGroup2D>& numbersLayout, Base::Action<> onScroll,
                         Base::Action<std::int32_t> onEndScroll,
                         Base::Action<std::int32_t, bool> onPositionChanged) {
  Disconnect();
  if (numbersScroll) {
    // Kept so that Disconnect reaches the scroller that was subscribed to, even if the lesson's
    // own field has changed since.
    _scroll = numbersScroll;
    if (onScroll) {
      // The delegate is stored because RemoveListener must be given the same one that was added.
      _scrollListener = std::move(onScroll);
      _scroll->OnScroll.AddListener(_scrollListener);
    }
    if (onEndScroll) {
      _endScrollListener = [onEndScroll = std::move(onEndScroll)](int child) {
        onEndScroll(child);
      };
      _scroll->OnEndScroll.AddListener(_endScrollListener);
    }
  }
  // Independent of the scroller: a drum without one still renumbers its tiles when the strip
  // reports a wrap.
  if (numbersLayout && onPositionChanged) {
    _positionChanged = numbersLayout->OnPositionChanged.Subscribe(
        [onPositionChanged = std::move(onPositionChanged)](int child, bool left) {
          onPositionChanged(child, left);
        });
  }
}

void NumberDrum::Disconnect() {
  if (_scroll) {
    if (_scrollListener) _scroll->OnScroll.RemoveListener(_scrollListener);
    if (_endScrollListener) _scroll->OnEndScroll.RemoveListener(_endScrollListener);
  }
  // With the members emptied, a second call finds no scroller to remove from; Connect and the
  // destructor both call this without checking first. Tile clicks are left alone, as BuildTiles
  // renews those.
  _scroll = {};
  _scrollListener = nullptr;
  _endScrollListener = nullptr;
  _positionChanged.Dispose();
}

void NumberDrum::NumberPositionChanged(std::span<const Ref<LightableTextNumber>> numbers,
                                       std::int32_t child, bool left, std::int32_t numbersCount,
                                       std::int32_t maxNumber, std::int32_t firstNumber) {
  if (child < 0 || static_cast<std::size_t>(child) >= numbers.size()) return;
  const Ref<LightableTextNumber>& tile = numbers[static_cast<std::size_t>(child)];
  if (!tile) return;
  if (const auto next =
          WrappedNumber(tile->CurrentNumber(), left, numbersCount, maxNumber, firstNumber))
    tile->SetCurrentNumber(*next);
}

std::optional<std::int32_t> NumberDrum::NumberAt(std::span<const Ref<LightableTextNumber>> numbers,
                                                 std::int32_t child) {
  // None, rather than 0, stands for no tile, because 0 is a real number on a drum whose
  // firstNumber is 0.
  if (child < 0 || static_cast<std::size_t>(child) >= numbers.size()) return std::nullopt;
  const Ref<LightableTextNumber>& tile = numbers[static_cast<std::size_t>(child)];
  if (!tile) return std::nullopt;
  return tile->CurrentNumber();
}

void NumberDrum::MoveToNumber(const Platform::Object& context, const Ref<Scroll2D>& numbersScroll,
                              std::span<const Ref<LightableTextNumber>> numbers,
                              const Ref<BaseLoopLayoutGroup2D>& numbersLayout,
                              std::int32_t maxNumber, std::int32_t number,
                              std::int32_t firstNumber) {
  if (!numbersScroll) {
    Quarn::LogUtil::LogError(context, "The number drum has no scroller to turn.");
    return;
  }
  std::vector<INumberWithPosition*> tiles;
  tiles.reserve(numbers.size());
  for (const auto& tile : numbers) {
    if (!tile) {
      // One gap cancels the whole turn, so the scroller never receives a null entry or a list
      // whose indices have shifted.
      Quarn::LogUtil::LogError(context, "The number drum has a missing tile; it is not turned.");
      return;
    }
    tiles.push_back(tile.Get());
  }
  // The scroller's wheel counts the numbers on it.
  numbersScroll->MoveToNumber(tiles, numbersLayout, maxNumber - firstNumber + 1, number);
}

void NumberDrum::MoveToTile(const Platform::Object& context, const Ref<Scroll2D>& numbersScroll,
                            const LightableTextNumber& tile) {
  if (!numbersScroll) {
    Quarn::LogUtil::LogError(context, "The number drum has no scroller to turn.");
    return;
  }
  // Aims at the tile's present position, so neither its index nor the number range is needed.
  numbersScroll->MoveToPosition(tile.Position());
}

std::optional<std::int32_t> NumberDrum::RandomOtherNumber(const Platform::Object& context,
                                                          std::int32_t maxNumber,
                                                          std::span<const std::int32_t> excluded) {
  int draws = 0;
  // Counts its own calls, since the result alone does not tell a random draw from the fallback. A
  // count above kNumberDrumRandomTries means the search went past its random tries. The counter is
  // captured by reference, so copies of the lambda share it.
  const auto taken = [&](std::int32_t value) {
    ++draws;
    return std::find(excluded.begin(), excluded.end(), value) != excluded.end();
  };
  // The upper bound is exclusive, hence the + 1 that lets maxNumber itself be drawn.
  const std::optional<std::int32_t> number =
      Quarn::RandomUtil::RandomUnlessBounded(1, maxNumber + 1, taken, kNumberDrumRandomTries);
  if (!number) {
    Quarn::LogUtil::LogError(
        context, Base::Format("No number from 1 to {0} is left to turn the drum to.", maxNumber));
  } else if (draws > kNumberDrumRandomTries) {
    Quarn::LogUtil::LogWarning(context,
                               Base::Format("No other number drawn in {0} tries; {1} is used.",
                                            kNumberDrumRandomTries, *number));
  }
  return number;
}

}  // namespace Velmoor::App::Classroom
