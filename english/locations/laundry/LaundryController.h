#pragma once
// LaundryController: the laundry mini-game. The avatar and the child do the washing in three
// stages: the take stage (put the asked clothes into the basket), the wash stage (load the
// machine and keep it running) and the guess-and-dry stage (the UFO hangs the washed clothes,
// asking for the well-known ones). Only the last stage's mistakes make the result.
//
// OnBundlesLoaded builds the game under "LaundryRoot": window, avatar, level and words, the
// room with the level's wall hanger, the powder and the machine; then the take stage starts.
// At the end the start counter, NextItemIndex and the skip counts are stored, the tier's
// experience is added and its phrase plays; Exit follows the longer of 1 s and the phrase, plus
// 0.3 s. Back, the no-connection OK and the debug buttons leave at any point. Content that
// cannot make a game (description, level, window, avatar, room, hanger, pieces) is logged by
// name and leads back to the hub with nothing stored.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Delegate.h"
#include "english/avatar/AvatarTypes.h"
#include "english/learning/ItemSelectHelper.h"
#include "english/learning/MiniGameController.h"
#include "english/locations/laundry/LaundryDescription.h"
#include "platform/tween/Tween.h"

namespace Velmoor::App::Wordvale {
class MainCamera;
class PhraseProvider;
class UiManager;
class WQKSoundsService;
}  // namespace Velmoor::App::Wordvale

namespace Velmoor::App::Wordvale::Laundry {

class LaundryGuessAndDryStage;
class LaundryItemController;
class LaundryStage;
class LaundryTakeStage;
class LaundryWashStage;
class WashingMachineController;
class WashingPowderController;

// How the end of a game shows a tier: the window text ("{0}" is the mistake count), the
// avatar's answer and which phrase plays (a praise of TidGoodResult or the general bad result).
struct LaundryResultView {
  std::string Text;
  std::optional<AnswerAnimationVariant> Answer;
  enum class PhraseKind { None, Good, Bad };
  PhraseKind Phrase = PhraseKind::None;
};

class LaundryController final : public MiniGameController {
 public:
  static constexpr const char* RootName = "LaundryRoot";
  static constexpr const char* LayerName = "LaundryLayer";

  using MiniGameController::MiniGameController;
  ~LaundryController() override;
  std::optional<std::string> LogName() const override { return "LaundryController"; }

  const Platform::Ref<LaundryDescription>& Description() const noexcept { return _description; }
  const Platform::Ref<LaundryLevelDescription>& Level() const noexcept { return _levelDescription; }
  const std::shared_ptr<LaundryStageArgs>& StageArgs() const noexcept { return _args; }
  const std::shared_ptr<LaundryStage>& CurrentStage() const noexcept { return _stage; }
  const std::shared_ptr<WashingMachineController>& Machine() const noexcept {
    return _washingMachine;
  }
  const Platform::Ref<LaundryWindowHierarchy>& Window() const noexcept { return _windowHierarchy; }
  AvatarController* Avatar() const noexcept { return _avatar.get(); }
  const Platform::Sequence& DelayExitTween() const noexcept { return _delayExitTween; }

  // The colour (when the level asks for it) and the name in the robot-voice English.
  Platform::Sequence PlayItemColorAndName(LaundryItemController& item);
  // Their phrase ids: the word's ColorTid when the level asks for colours, then its first name.
  static std::vector<std::string> ColorAndNameTids(const LaundryLevelDescription* level,
                                                   const WordDescription& word);
  // The end of the game with the guess-and-dry stage's mistakes.
  void HandleGameCompleted(std::int32_t mistakes);
  void HandleBackButtonClicked();

  // None for a tier outside the three known ones.
  static LaundryResultView ResultViewFor(const std::optional<MiniGameResult>& result);
  // The first level whose MaxStartCounter is above the start counter, else the last; none for
  // no levels.
  static Platform::Ref<LaundryLevelDescription> ChooseLevel(
      const std::vector<Platform::Ref<LaundryLevelDescription>>& levels, std::int32_t startCounter);

 protected:
  void OnInitialize() override;
  void OnBundlesLoaded() override;
  void OnDispose() override;
  void OnCompleteButtonClicked() override;
  void OnResetButtonClicked() override;

 private:
  bool CreateGame();
  bool Fail(const std::string& what);
  void StartGame();
  void HandleTakeStageCompleted();
  void HandleWashStageCompleted();
  std::optional<MiniGameResult> ApplyResult(std::int32_t mistakes);
  void UpdateWordStatistics();
  std::weak_ptr<LaundryController> Weak();
  // The header's bundles join the asset provider's path look-ups (the phrase clips) while the
  // game runs.

  std::shared_ptr<WQKSoundsService> _sounds;
  std::shared_ptr<UiManager> _uiManager;
  std::shared_ptr<MainCamera> _camera;
  std::shared_ptr<PhraseProvider> _phraseProvider;
  Platform::Ref<GeneralDescription> _generalDescription;
  Platform::Ref<LaundryDescription> _description;
  Platform::Ref<Platform::GameObject> _root;
  Platform::Ref<LaundryWindowHierarchy> _windowHierarchy;
  Platform::Ref<LaundryLevelDescription> _levelDescription;
  Platform::Ref<LaundryLocationHierarchy> _locationHierarchy;
  std::shared_ptr<WashingMachineController> _washingMachine;
  std::shared_ptr<WashingPowderController> _washingPowder;
  std::shared_ptr<LaundryStage> _stage;
  std::shared_ptr<LaundryTakeStage> _takeStage;
  std::shared_ptr<AvatarController> _avatar;
  std::shared_ptr<LaundryStageArgs> _args;
  Platform::Sequence _delayExitTween;
  ItemSelectResult<LaundryLevelItemDescription> _selectItemsResult;
  Base::Subscription _okPressed;
  Base::Subscription _stageCompleted;
  Base::Delegate<void()> _backClicked;
  bool _completed = false;
};

}  // namespace Velmoor::App::Wordvale::Laundry
