#pragma once
// MathNumberGatesWithCounterActivity: the gates lesson answered on a number drum. The child
// swipes the drum or taps its tiles; the tile that comes to rest in the centre is the pick, and
// the answer is right when it equals RightNumber ("number" here; lessons whose answer is
// computed override it).
//
// Every reset renumbers the tiles (NumberDrum) and clears the pick: the drum reads maxNumber, 1,
// 2 (or 1, 2, 3 when the right number is 1) and nothing is picked until the drum first stops or
// a tile is tapped. A tap on another tile picks it at once and glides it to the centre; a tap
// on the picked tile turns the drum one number on (maxNumber → 1), and the pick follows when the
// drum stops. The first hint says _firstFailExplanationPhrase1; the second hint's rewind turns
// the drum to 1 before the scene is reset. The inactivity tutorial moves a hand across the drum
// until it has moved once, then points at the accept button.

#include <cstdint>
#include <string>
#include <vector>

#include "classroom/activities/numbers/MathNumberGatesActivity.h"
#include "classroom/activities/numbers/NumberDrum.h"

namespace Platform {
class GameObject;
}

namespace Velmoor::App::Classroom {

class HorizontalLoopLayoutGroup2D;
class LightableTextNumber;
class Scroll2D;

class MathNumberGatesWithCounterActivity : public MathNumberGatesActivity {
 public:
  MathNumberGatesWithCounterActivity();

  bool IsCompleted() override;
  Platform::Routine TutorialCoroutine() override;

  // "number" here.
  virtual std::int32_t RightNumber();
  // Every frame the drum moves (drag, tap or hint): _isDrumMoving = true.
  virtual void OnScroll();
  // The drum came to rest on strip child `child`: its number is the pick (nothing for an index
  // outside the tiles, such as -1).
  virtual void EndScroll(std::int32_t child);

  // The click callback of every tile.
  void NumberClickHandler(LightableTextNumber& tile);
  void SelectNumber(LightableTextNumber& tile);
  void NumberPositionChanged(std::int32_t child, bool left);
  // Turns the drum to `number`, the shorter way round.
  void MoveToNumber(std::int32_t number);

  const std::vector<Platform::Ref<LightableTextNumber>>& Numbers() const noexcept {
    return _numbers;
  }
  bool IsDrumMoving() const noexcept { return _isDrumMoving; }

  // ---- the view template's fields ---------------------------------------------------------
  // One drum tile carrying a LightableTextNumber whose button raises its click; cloned into the
  // strip at the first reset. Required for a working drum (its absence is logged).
  Platform::Ref<Platform::GameObject> _numberTemplate;
  // The looping strip holding the tiles (on the scroller's content). Required. Its _startX
  // decides which tile stands in the centre after a reset (−_step: tile 1, which never shows the
  // right number); the reset does not centre the drum itself.
  Platform::Ref<HorizontalLoopLayoutGroup2D> _numbersLayout;
  // The scroller that turns the drum. Required.
  Platform::Ref<Scroll2D> _numbersScroll;
  // A highlight of the gates, hidden at every reset (derived lessons show it); may be absent.
  Platform::Ref<Platform::GameObject> _gatesHighlight;
  // The phrase id of the first hint; empty says nothing.
  std::string _firstFailExplanationPhrase1;
  // Tiles on the drum; 3 unless the template says otherwise.
  std::int32_t _numbersCount = 3;

 protected:
  void Activate() override;
  void Deactivate() override;
  void ResetStateInternal() override;
  Platform::Routine OnFirstFail() override;
  Platform::Routine DuringRewindRoutine() override;

  // The tiles, index = strip position at build time.
  std::vector<Platform::Ref<LightableTextNumber>> _numbers;
  // Set whenever the drum scrolls; read and cleared by the tutorial.
  bool _isDrumMoving = false;

 private:
  // Read and clear: whether the drum moved since the last test.
  bool CheckDrumMoved();

  NumberDrum _drum;
};

}  // namespace Velmoor::App::Classroom
