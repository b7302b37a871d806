#pragma once
// MiniGameController: the base of every location's controller, a service of the location's own
// layer. It gives the location its per-game counters ("Start" and "NextItemIndex" of the
// header's MiniGameName), the word statistics, the player model, the offline test (no spoken
// questions while the player rests or the speech service is unreachable), the debug buttons
// "G:Complete" and "G:Reset[n]" in the main group, and Exit, the location's one way out.
//
//   class MarketController final : public MiniGameController {
//     void OnInitialize() override;              // set-up, once the layer is initialised
//     void OnCompleteButtonClicked() override;   // the debug "finish now"
//     void OnResetButtonClicked() override;      // after the counters were set to 0
//   };
//
// Initialize takes its neighbours from the English game's layer ("WQK") and the debug menu from
// the permanent layer, lists the header's bundles with the app's asset provider (the phrase
// provider finds a location's spoken clips by path), then runs OnInitialize and OnBundlesLoaded;
// OnDispose takes the bundles off the list again. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "framework/core/services/ServiceBase.h"
#include "platform/engine/Object.h"

namespace Brisola::Funvale::AssetBundles {
class AssetBundleStorageDataEntry;
}

namespace Velmoor::App {
class DebugMenuController;
class DebugButtonController;
}  // namespace Velmoor::App

namespace Velmoor::App::Wordvale {

class GameCountersProvider;
class MiniGameHeaderDescription;
class PlayerModel;
class RecognitionAvailabilityService;
class WordDescription;
class WordStatisticProvider;

class MiniGameController : public Quarn::Service::ServiceBase,
                           public std::enable_shared_from_this<MiniGameController> {
 public:
  static constexpr const char* StartCounterName = "Start";
  static constexpr const char* NextItemIndexCounterName = "NextItemIndex";

  explicit MiniGameController(Platform::Ref<MiniGameHeaderDescription> miniGameHeader);
  ~MiniGameController() override;

  void Initialize() final;

  Base::Event<>& Exit() { return exit_; }
  const Platform::Ref<MiniGameHeaderDescription>& MiniGameHeader() const noexcept {
    return miniGameHeader_;
  }
  // The header's MiniGameName; "" without a header.
  std::string MiniGameName() const;

  std::int32_t StartCounter();
  void SetStartCounter(std::int32_t value);
  std::int32_t NextItemIndex();
  void SetNextItemIndex(std::int32_t value);
  bool OfflineMode();
  void InvokeExit();
  void ResetWordStatistic(const Platform::Ref<WordDescription>& word);

  const std::shared_ptr<App::Wordvale::WordStatisticProvider>& WordStatisticProvider() const {
    return wordStatisticProvider_;
  }
  const std::shared_ptr<App::Wordvale::PlayerModel>& PlayerModel() const { return playerModel_; }
  const std::shared_ptr<App::Wordvale::RecognitionAvailabilityService>&
  RecognitionAvailabilityService() const {
    return recognitionAvailabilityService_;
  }

 protected:
  virtual void OnInitialize() {}
  virtual void OnBundlesLoaded() {}
  virtual void OnCompleteButtonClicked() = 0;
  virtual void OnResetButtonClicked() = 0;
  void OnDispose() override;

 private:
  void ListHeaderBundles();

  Base::Event<> exit_;
  std::shared_ptr<GameCountersProvider> gameCounters_;
  std::shared_ptr<App::Wordvale::WordStatisticProvider> wordStatisticProvider_;
  std::shared_ptr<App::Wordvale::PlayerModel> playerModel_;
  std::shared_ptr<App::Wordvale::RecognitionAvailabilityService> recognitionAvailabilityService_;
  std::shared_ptr<DebugMenuController> debugMenuController_;
  std::shared_ptr<DebugButtonController> completeButton_;
  std::shared_ptr<DebugButtonController> resetButton_;
  Platform::Ref<MiniGameHeaderDescription> miniGameHeader_;
  // The header's bundles this controller listed with the asset provider.
  std::vector<std::shared_ptr<Brisola::Funvale::AssetBundles::AssetBundleStorageDataEntry>>
      pathBundles_;
};

}  // namespace Velmoor::App::Wordvale
