#pragma once
// NumberDrum: the number drum every drum lesson shares, a Scroll2D turning a
// HorizontalLoopLayoutGroup2D of LightableTextNumber tiles. The lesson keeps the drum's template
// fields (tile template, strip, scroller, tile count, tiles) and hands them in; this holds only
// the subscriptions that must be replaced, not stacked, at every reset.
//
// Read cyclically the tiles run through firstNumber .. maxNumber from left to right (firstNumber
// is 1 unless a lesson's answer can be 0). After a reset tile i shows firstNumber + i when the
// right number is firstNumber, else maxNumber for tile 0 and firstNumber + i − 1 for the others,
// so the drum never starts on the right number once the lesson centres tile 1. A tile that wraps
// round to the other end of the strip continues the cycle there; a drum with at least as many
// tiles as numbers never renumbers, its tiles only change places.
//
// Tile indices are layout positions at build time (the strip's children); callers pass a
// number, never number − 1, to MoveToNumber. Main thread only.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/Delegate.h"
#include "base/Event.h"
#include "platform/engine/Object.h"

namespace Platform {
class GameObject;
}

namespace Velmoor::App::Classroom {

class BaseLoopLayoutGroup2D;
class LightableTextNumber;
class Scroll2D;

class NumberDrum {
 public:
  using Tiles = std::vector<Platform::Ref<LightableTextNumber>>;
  using TileClick = Base::Action<LightableTextNumber&>;

  NumberDrum() = default;
  ~NumberDrum();
  NumberDrum(const NumberDrum&) = delete;
  NumberDrum& operator=(const NumberDrum&) = delete;

  // The number tile `index` shows after a reset.
  static std::int32_t StartNumber(std::int32_t index, std::int32_t rightNumber,
                                  std::int32_t maxNumber, std::int32_t firstNumber = 1);
  // The number a tile showing `number` shows after wrapping to the left end (`left`) or to the
  // right end; none when the drum keeps its numbers (as many tiles as numbers, or more).
  static std::optional<std::int32_t> WrappedNumber(std::int32_t number, bool left,
                                                   std::int32_t numbersCount,
                                                   std::int32_t maxNumber,
                                                   std::int32_t firstNumber = 1);

  // Takes the strip's children 0 .. numbersCount − 1 (each put back to its start place, or a
  // new copy of the template), numbers them from StartNumber and makes onClick their only click
  // callback from this drum. `numbers` is resized to numbersCount when its length differs; an
  // entry the strip could not give stays none. False (logged with `context`) when the strip is
  // missing or a tile has no LightableTextNumber; fewer numbers than tiles or a right number
  // outside firstNumber .. maxNumber is logged and built all the same.
  bool BuildTiles(const Platform::Object& context,
                  const Platform::Ref<BaseLoopLayoutGroup2D>& numbersLayout,
                  const Platform::Ref<Platform::GameObject>& numberTemplate,
                  std::int32_t numbersCount, std::int32_t rightNumber, std::int32_t maxNumber,
                  Tiles& numbers, TileClick onClick, std::int32_t firstNumber = 1);

  // Listens to the scroller's scroll and end-of-scroll events and to the strip's wrap event
  // (child index, moved to the left end). Any earlier listening of this drum ends first; a
  // missing scroller or strip is skipped. Disconnect ends it all (also done on destruction).
  void Connect(const Platform::Ref<Scroll2D>& numbersScroll,
               const Platform::Ref<BaseLoopLayoutGroup2D>& numbersLayout, Base::Action<> onScroll,
               Base::Action<std::int32_t> onEndScroll,
               Base::Action<std::int32_t, bool> onPositionChanged);
  void Disconnect();
  // Connect to a lesson's OnScroll, EndScroll (child) and NumberPositionChanged (child, left),
  // called through the lesson's own class, so its overrides receive the events.
  template <class Lesson>
  void ConnectTo(Lesson& lesson, const Platform::Ref<Scroll2D>& numbersScroll,
                 const Platform::Ref<BaseLoopLayoutGroup2D>& numbersLayout) {
    const Platform::Ref<Lesson> self(&lesson);
    Connect(
        numbersScroll, numbersLayout,
        [self] {
          if (self) self->OnScroll();
        },
        [self](std::int32_t child) {
          if (self) self->EndScroll(child);
        },
        [self](std::int32_t child, bool left) {
          if (self) self->NumberPositionChanged(child, left);
        });
  }

  // The wrap renumbering: tile `child` that wrapped to the left end (`left`) or the right end
  // shows the next number of the cycle there. Nothing for a child outside the tiles, a missing
  // tile, or a drum that keeps its numbers.
  static void NumberPositionChanged(std::span<const Platform::Ref<LightableTextNumber>> numbers,
                                    std::int32_t child, bool left, std::int32_t numbersCount,
                                    std::int32_t maxNumber, std::int32_t firstNumber = 1);
  // The number tile `child` shows; none for a child outside the tiles or a missing tile.
  static std::optional<std::int32_t> NumberAt(
      std::span<const Platform::Ref<LightableTextNumber>> numbers, std::int32_t child);
  // Turns the drum to `number` (Scroll2D::MoveToNumber: the shorter way round when the tiles do
  // not show every number). Missing parts are logged with `context` and nothing moves.
  static void MoveToNumber(const Platform::Object& context,
                           const Platform::Ref<Scroll2D>& numbersScroll,
                           std::span<const Platform::Ref<LightableTextNumber>> numbers,
                           const Platform::Ref<BaseLoopLayoutGroup2D>& numbersLayout,
                           std::int32_t maxNumber, std::int32_t number,
                           std::int32_t firstNumber = 1);
  // Glides the drum so that the tile comes to the centre.
  static void MoveToTile(const Platform::Object& context,
                         const Platform::Ref<Scroll2D>& numbersScroll,
                         const LightableTextNumber& tile);

  // A random number from 1 to maxNumber that is none of `excluded`, in a bounded number of
  // draws, then the lowest such number; none when every number is excluded. Falling back or
  // finding none is logged with `context`, so no parameter can freeze a lesson.
  static std::optional<std::int32_t> RandomOtherNumber(const Platform::Object& context,
                                                       std::int32_t maxNumber,
                                                       std::span<const std::int32_t> excluded);

 private:
  std::vector<Base::Subscription> _clicks;
  Platform::Ref<Scroll2D> _scroll;
  Base::Delegate<void()> _scrollListener;
  Base::Delegate<void(int)> _endScrollListener;
  Base::Subscription _positionChanged;
};

}  // namespace Velmoor::App::Classroom
