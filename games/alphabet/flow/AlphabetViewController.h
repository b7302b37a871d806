#pragma once
// Runs one level of the alphabet game in the game's view and the scene "ABC-Scene": the letter
// phase (hello line, big letter label, the start mini-game: tracing or the crane, then the letter
// and final lines) and the object phase (the level's objects on a scrolling rope, each leading to
// an object mini-game and its story). Made once per visit by the controller factory for the view
// and initialised again for every level; it reports to the game state through its events.

#include <cstdint>
#include <optional>
#include <string>

#include "base/Event.h"
#include "games/alphabet/flow/AlphabetControllerInitArgs.h"
#include "games/alphabet/flow/AlphabetViewInformer.h"
#include "shell/app/ui/ControllerBase.h"

namespace Velmoor::App::Alphabet {

class AlphabetViewController : public ControllerBase<AlphabetViewInformer> {
 public:
  explicit AlphabetViewController(Platform::Ref<AlphabetViewInformer> informer);
  ~AlphabetViewController() override;

  using ControllerBase<AlphabetViewInformer>::Initialize;
  // Starts the level of `initArgs`.
  void Initialize(const AlphabetControllerInitArgs& initArgs);
  // The object phase with all the level's objects.
  void ShowObjects();
  // Before each level and when the level strip switches levels: everything of the level but the
  // letter label and the background.
  void ClearOldObjects();
  // When the game state leaves: everything, the view included.
  void Close();
  void Destroy() override;

  Base::Event<>& BackToMainMenu() { return _backToMainMenu; }
  Base::Event<std::int32_t>& ObjectMiniGameSolved() { return _objectMiniGameSolved; }
  Base::Event<std::int32_t>& ObjectMiniGameStoryEnded() { return _objectMiniGameStoryEnded; }
  Base::Event<>& ObjectMiniGameReset() { return _objectMiniGameReset; }
  Base::Event<>& LetterMiniGameCompleted() { return _letterMiniGameCompleted; }
  Base::Event<>& LetterMiniGameStarted() { return _letterMiniGameStarted; }

 private:
  Base::Event<> _backToMainMenu;
  Base::Event<std::int32_t> _objectMiniGameSolved;
  Base::Event<std::int32_t> _objectMiniGameStoryEnded;
  Base::Event<> _objectMiniGameReset;
  Base::Event<> _letterMiniGameCompleted;
  Base::Event<> _letterMiniGameStarted;

  AlphabetControllerInitArgs _initArgs;
};

}  // namespace Velmoor::App::Alphabet
