#pragma once
// One question of a select-number level: a panel with a question mark and a few number buttons,
// one or more of them right. Show opens the panel, resets the marks and starts the buttons'
// blinks one after another; the first answer stops the blinks. A right answer fades the correct
// answer in over the question mark and, 1.5 s later, closes the panel and reports the completion;
// a wrong one flashes the cross, reports the failure 1.5 s later with the buttons back on, and
// points a hand at every right button (the same hand, so it ends on the last) 6 s after that.
// All delays run in real time.

#include <cstdint>
#include <vector>

#include "base/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"
#include "shell/app/ui/MonoInformerBase.h"

namespace Platform {
class SpriteRenderer;
}

namespace Velmoor::App::Numbers {

class NumbersSelectNumberButton;

class NumbersSelectNumberInformer : public MonoInformerBase {
 public:
  NumbersSelectNumberInformer() = default;

  // Panel on, then InvokePuzzleStart.
  void Show() override;
  // Panel off.
  void Hide() override;
  void InvokePuzzleStart();
  void PuzzleCompleted();
  void PuzzleFailed();
  void ShowHand();
  void HideHand();
  void SetButtonsEnabled(bool enabled);
  void ClearBlinkHelp();
  // The world position of the first right button under the puzzle; the puzzle's own without one.
  Platform::Vector3 GetCorrectButtonPosition() const;
  std::int32_t PuzzleId() const noexcept { return _puzzleId; }

  const Platform::Ref<Platform::GameObject>& HandObject() const noexcept { return _handObject; }
  const std::vector<Platform::Ref<NumbersSelectNumberButton>>& Buttons() const noexcept {
    return _buttons;
  }

  Base::Event<std::int32_t> OnPuzzleCompleted;
  Base::Event<std::int32_t> OnPuzzleFailed;
  // True for a right answer.
  Base::Event<bool> OnButtonClicked;

  // The document's fields.
  std::int32_t _puzzleId = 0;
  Platform::Ref<Platform::GameObject> _puzzlePanel;
  Platform::Ref<Platform::SpriteRenderer> _questionMark;
  Platform::Ref<Platform::SpriteRenderer> _crossMark;
  Platform::Ref<Platform::SpriteRenderer> _correctAnswer;

 protected:
  void OnDestroy() override;

 private:
  void OnButtonClick(bool right);
  void SetPanelActive(bool active);

  std::vector<Platform::Ref<NumbersSelectNumberButton>> _buttons;
  std::vector<Base::Subscription> _buttonSubscriptions;
  Platform::Ref<Platform::GameObject> _handObject;
  Platform::Tween _helpHandTween;
  std::vector<Platform::Tween> _blinkTweens;
};

}  // namespace Velmoor::App::Numbers
