#pragma once
// The emotions location: the avatar acts out feelings and the child picks or says their names.
//
// OnBundlesLoaded builds the game under "EmotionsRoot" (window, avatar, question mark, location),
// picks the level and three emotions and starts the first stage: a say stage when the child
// knows all three and may speak, else a choose stage. Three choose stages make a series; a
// series without mistakes over known words turns to three say stages. Completing stores the
// counters and skip counts, adds the tier's experience, shows it on the avatar and plays the
// final conversation, after which Exit is raised. The back button and the no-speech OK leave at
// once. A description, level, window, location or avatar that cannot be had is logged by name
// and leads back to the hub with nothing stored.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "english/learning/ItemSelectHelper.h"
#include "english/learning/MiniGameController.h"
#include "english/locations/emotions/EmotionStages.h"

namespace Velmoor::App::Wordvale {
class MiniGameWindowHierarchy;
class UiManager;
}  // namespace Velmoor::App::Wordvale

namespace Velmoor::App::Wordvale::Emotions {

class EmotionsController final : public MiniGameController {
 public:
  static constexpr const char* RootName = "EmotionsRoot";

  using MiniGameController::MiniGameController;
  ~EmotionsController() override;
  std::optional<std::string> LogName() const override { return "EmotionsController"; }

  const std::shared_ptr<EmotionStageBase>& CurrentStage() const noexcept { return stage_; }
  const std::shared_ptr<EmotionStageArgs>& StageArgs() const noexcept { return args_; }
  AvatarController* Avatar() const noexcept { return avatar_.get(); }

 protected:
  void OnInitialize() override;
  void OnBundlesLoaded() override;
  void OnDispose() override;
  void OnCompleteButtonClicked() override;
  void OnResetButtonClicked() override;

 private:
  bool CreateGame();
  void Fail(const std::string& what);
  void HandleBack();
  void StartStage(std::shared_ptr<EmotionStageBase> stage);
  void StartChooseStage();
  void StartSayStage();
  void HandleChooseStageCompleted();
  void HandleSayStageCompleted();
  void CompleteGame();
  // Counters, skip counts and the tier's experience; the tier, or none without tiers.
  std::optional<MiniGameResult> ApplyResult(std::int32_t mistakes);

  std::shared_ptr<UiManager> uiManager_;
  std::shared_ptr<WQKSoundsService> sounds_;
  Platform::Ref<EmotionsDescription> description_;
  Platform::Ref<Platform::GameObject> root_;
  Platform::Ref<MiniGameWindowHierarchy> window_;
  Platform::Ref<EmotionsLevelDescription> level_;
  Platform::Ref<EmotionsLocationHierarchy> location_;
  std::shared_ptr<EmotionStageArgs> args_;
  std::shared_ptr<EmotionStageBase> stage_;
  std::shared_ptr<AvatarController> avatar_;
  ItemSelectResult<EmotionsLevelItemDescription> selection_;
  Platform::Ref<Platform::GameObject> question_;
  std::shared_ptr<ConversationController> finalConversation_;
  Base::Subscription okPressed_;
  Base::Subscription stageCompleted_;
  Base::Subscription finalCompleted_;
  Base::Delegate<void()> backClicked_;
  bool completed_ = false;
};

}  // namespace Velmoor::App::Wordvale::Emotions
