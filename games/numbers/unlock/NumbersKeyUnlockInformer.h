#pragma once
// The key puzzle: a panel of keys, one or more of them right. A right key completes the puzzle
// after the complete delay and the keys stay off; a wrong key switches the keys off for the
// fail delay, then back on, reports the failure and, 6 s later unless the child chooses again,
// shows a hand on each right key. Delays run in real time.

#include <cstdint>
#include <vector>

#include "games/numbers/puzzles/INumbersCustomPuzzleInformer.h"
#include "games/numbers/unlock/NumbersSelectVariantButton.h"
#include "platform/tween/Tween.h"
#include "shell/app/ui/MonoInformerBase.h"

namespace Velmoor::App::Numbers {

class NumbersKeyUnlockInformer : public MonoInformerBase, public INumbersCustomPuzzleInformer {
 public:
  NumbersKeyUnlockInformer() = default;

  PuzzleEvent& OnPuzzleCompleted() override { return _onPuzzleCompleted; }
  PuzzleEvent& OnPuzzleFailed() override { return _onPuzzleFailed; }
  std::int32_t PuzzleId() const override { return _puzzleId; }
  // The panel on or off.
  void Show() override;
  void Hide() override;
  // Nothing: the keys are wired before the first frame.
  void InvokePuzzleStart() {}
  void SetButtonsEnabled(bool enabled);

  const std::vector<Platform::Ref<NumbersSelectVariantButton>>& Keys() const noexcept {
    return _keys;
  }
  const Platform::Ref<Platform::GameObject>& Hand() const noexcept { return _hand; }

 protected:
  friend void detail::RegisterNumbersUnlockTypes(Base::Reflection::ModuleBuilder& module);

  void Start() override;

  // Serialized.
  std::int32_t _puzzleId = 0;
  Platform::Ref<Platform::GameObject> _puzzlePanel;
  std::vector<Platform::Ref<NumbersSelectVariantButton>> _keys;
  float _completeDelay = 3.0f;
  float _failDelay = 3.0f;

 private:
  void PuzzleCompleted(const Platform::Ref<NumbersSelectVariantButton>& key);
  void PuzzleFailed(const Platform::Ref<NumbersSelectVariantButton>& key);
  void ShowHand();
  void HideHand();

  PuzzleEvent _onPuzzleCompleted;
  PuzzleEvent _onPuzzleFailed;
  std::vector<Base::Subscription> _keySubscriptions;
  Platform::Ref<Platform::GameObject> _hand;
  Platform::Tween _helpHandTimer;
  bool _missingHandLogged = false;
};

}  // namespace Velmoor::App::Numbers
