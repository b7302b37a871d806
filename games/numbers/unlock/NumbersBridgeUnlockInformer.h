#pragma once
// The bridge puzzle: number tiles drift across the view from right to left and the child taps
// the one with the next number of the bridge. A right tile flies into its slot and stays; a
// wrong one flies there, shakes and flies back into the stream, never consumed. While the child
// waits, a hand points at a visible tile with the right number (7 s after it came into view).
//
// Life: not activated → Show (plays: slot 0 laid, tiles spawn from the puzzle's x onwards, the
// stream keeps coming while slots remain) or Hide (built at once). Once activated, Show does
// nothing more. A PuzzleId of -1 starts by itself before the first frame. Completion and each
// failure are reported after their delays (real time).

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "framework/engine/animation/AnimationParameterRandomizer.h"
#include "games/numbers/detail/NumbersTypeParts.h"
#include "games/numbers/puzzles/INumbersCustomPuzzleInformer.h"
#include "platform/engine/Routine.h"
#include "platform/render/Camera.h"
#include "shell/app/ui/MonoInformerBase.h"

namespace Velmoor::App::Numbers {

class NumbersElement;

class NumbersBridgeUnlockInformer : public MonoInformerBase, public INumbersCustomPuzzleInformer {
 public:
  using DelayedEngineEvent = Lib::Animation::DelayedEngineEvent;

  NumbersBridgeUnlockInformer() = default;

  PuzzleEvent& OnPuzzleCompleted() override { return _onPuzzleCompleted; }
  PuzzleEvent& OnPuzzleFailed() override { return _onPuzzleFailed; }
  std::int32_t PuzzleId() const override { return _puzzleId; }
  // Starts playing.
  void Show() override { InvokePuzzleStart(); }
  // Shows the bridge built.
  void Hide() override { InvokePuzzleCompleted(); }

  void InvokePuzzleStart();
  void InvokePuzzleStartWithPregeneration();
  void InvokePuzzleCompleted();
  // A tap on a drifting tile.
  void TryActivateObject(const std::shared_ptr<NumbersElement>& tile, float duration);

  bool Activated() const noexcept { return _activated; }
  // The slot the next right tile goes to; the slot count once the bridge is built.
  int CurrentSlotIndex() const noexcept { return _currentSlotIndex; }
  const std::vector<std::shared_ptr<NumbersElement>>& Slots() const noexcept { return _slots; }
  // Drifting and flying tiles, oldest first.
  const std::vector<std::shared_ptr<NumbersElement>>& Tiles() const noexcept { return _tiles; }
  // The tile the help waits for, if any.
  std::shared_ptr<NumbersElement> HelpTile() const { return _helpTile.lock(); }
  const Platform::Ref<Platform::GameObject>& Hand() const noexcept { return _hand; }

 protected:
  friend void detail::RegisterNumbersUnlockTypes(Base::Reflection::ModuleBuilder& module);

  void Start() override;
  void Update() override;

  // Serialized.
  std::int32_t _puzzleId = 0;
  std::vector<std::int32_t> _correctSequence;
  std::vector<std::int32_t> _randomSequence;
  std::vector<Platform::Ref<Platform::GameObject>> _elements;
  float _completeDelay = 3.0f;
  float _failDelay = 3.0f;
  float _elementSpawnTimeout = 2.0f;
  float _elementSpeed = 2.0f;
  Platform::Ref<Platform::Camera> _levelCamera;
  float _elementFlightDuration = 0.6f;
  DelayedEngineEvent _onSuccessed;
  DelayedEngineEvent _onFailed;
  DelayedEngineEvent _onSad;

 private:
  void Activate(bool pregeneration);
  void SpawnOnActivate(bool pregeneration);
  void SpawnTile(std::int32_t number, const Platform::Vector3& position);
  bool SlotsRemain() const noexcept;
  // The number the current slot takes; none once the bridge is built.
  std::optional<std::int32_t> NextRightNumber() const;
  void RemoveTile(const std::shared_ptr<NumbersElement>& tile);
  void FindHelpTile();
  void StartHelp(const std::shared_ptr<NumbersElement>& tile);
  Platform::Routine Help(std::weak_ptr<NumbersElement> tile);
  void ShowHand(const std::shared_ptr<NumbersElement>& tile);
  void HideHand();
  void PuzzleCompleted();
  void PuzzleFailed();
  float RandomGap() const;
  float RandomHeight() const;

  PuzzleEvent _onPuzzleCompleted;
  PuzzleEvent _onPuzzleFailed;
  int _currentSlotIndex = 0;
  bool _activated = false;
  std::vector<std::shared_ptr<NumbersElement>> _slots;
  float _travelledOffset = 0.0f;
  float _activationOffset = 0.0f;
  int _currentRandomIndex = 0;
  std::vector<std::int32_t> _tileNumbers;
  std::vector<std::shared_ptr<NumbersElement>> _tiles;
  float _nextSpawnOffset = 0.0f;
  Platform::Coroutine _helpRoutine;
  std::weak_ptr<NumbersElement> _helpTile;
  Platform::Ref<Platform::GameObject> _hand;
  bool _missingHandLogged = false;
};

}  // namespace Velmoor::App::Numbers
