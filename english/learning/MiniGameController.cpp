/*
 * Runs the part of a mini-game location's life that does not depend on the game itself. Initialize
 * looks up the services, adds the debug buttons, lists the bundles and only then calls the derived
 * hooks; OnDispose undoes the listing and the buttons. The two counters live in
 * GameCountersProvider under the header's MiniGameName, so their values do not belong to this
 * object. Missing services are tolerated: readers fall back to 0 or false and writers do nothing.
 */
#include "english/learning/MiniGameController.h"

#include <algorithm>

#include "base/Format.h"
#include "english/content/GeneralDescription.h"
#include "english/learning/GameCountersProvider.h"
#include "english/learning/PlayerModel.h"
#include "english/learning/WordStatisticProvider.h"
#include "english/speech/RecognitionAvailabilityService.h"
#include "english/state/WordvaleGameState.h"
#include "shell/app/debug/DebugControlBase.h"
#include "shell/app/debug/DebugMenuController.h"
#include "shell/content/bundles/AssetsManager.h"
#include "shell/content/bundles/FunvaleAssetProviderService.h"

namespace Velmoor::App::Wordvale {

MiniGameController::MiniGameController(Platform::Ref<MiniGameHeaderDescription> miniGameHeader)
    : miniGameHeader_(std::move(miniGameHeader)) {}

MiniGameController::~MiniGameController() = default;

std::string MiniGameController::MiniGameName() const {
  return miniGameHeader_ ? miniGameHeader_->MiniGameName : std::string();
}

void MiniGameController::Initialize() {
  ServiceBase::Initialize();
  gameCounters_ = WordvaleGameState::GetService<GameCountersProvider>();
  wordStatisticProvider_ = WordvaleGameState::GetService<App::Wordvale::WordStatisticProvider>();
  playerModel_ = WordvaleGameState::GetService<App::Wordvale::PlayerModel>();
  recognitionAvailabilityService_ =
      WordvaleGameState::GetService<App::Wordvale::RecognitionAvailabilityService>();
  debugMenuController_ = Quarn::Service::IService::GetOrNull<DebugMenuController>();

  if (debugMenuController_) {
    // The button callbacks hold the controller weakly, so the debug menu does not keep a closed
    // location alive. weak_from_this needs the controller to be owned by a shared_ptr already;
    // otherwise the pointer is empty and clicks do nothing.
    const std::weak_ptr<MiniGameController> weak = weak_from_this();
    completeButton_ = debugMenuController_->AddButton(DebugMenuController::DebugMainGroup,
                                                      "G:Complete", [weak](DebugButtonController&) {
                                                        // The locked pointer keeps the controller alive
                                                        // until the callback ends, even if an Exit
                                                        // subscriber drops its own reference.
                                                        const auto self = weak.lock();
                                                        if (!self) return;
                                                        self->OnCompleteButtonClicked();
                                                        self->InvokeExit();
                                                      });
    // Titled once, with the count of this moment.
    resetButton_ = debugMenuController_->AddButton(DebugMenuController::DebugMainGroup,
                                                   Base::Format("G:Reset[{0}]", StartCounter()),
                                                   [weak](DebugButtonController&) {
                                                     const auto self = weak.lock();
                                                     if (!self) return;
                                                     // Both counters go to 0 before the hook, so an
                                                     // override already reads the reset values; the exit
                                                     // comes last because it may end the location.
                                                     self->SetStartCounter(0);
                                                     self->SetNextItemIndex(0);
                                                     self->OnResetButtonClicked();
                                                     self->InvokeExit();
                                                   });
  }
  // The bundles are listed first so that OnInitialize can already look up assets through the
  // provider.
  ListHeaderBundles();
  OnInitialize();
  OnBundlesLoaded();
}

void MiniGameController::ListHeaderBundles() {
  using Brisola::Funvale::AssetBundles::AssetsManager;
  using Brisola::Funvale::AssetBundles::FunvaleAssetProviderService;
  const auto provider = Quarn::Service::IService::GetOrNull<FunvaleAssetProviderService>();
  const auto manager = AssetsManager::Instance();
  if (!provider || !manager || !miniGameHeader_) return;
  for (const std::string& name : miniGameHeader_->BundleNames) {
    auto entry = manager->GetLastCachedBundleAndLoadIfNeeded(name, false);
    // A bundle that yields no entry is skipped and the remaining names are still listed.
    if (!entry) continue;
    const auto& listed = provider->BundleEntries();
    // An entry that is already listed is not recorded in pathBundles_, so OnDispose leaves it for
    // whoever added it.
    if (std::find(listed.begin(), listed.end(), entry) != listed.end()) continue;
    provider->AddBundleEntry(entry);
    pathBundles_.push_back(std::move(entry));
  }
}

// A derived override has to call this version, or the bundles and debug buttons stay behind.
// Clearing the list and the button pointers makes a second call find nothing to remove.
void MiniGameController::OnDispose() {
  if (const auto provider = Quarn::Service::IService::GetOrNull<
          Brisola::Funvale::AssetBundles::FunvaleAssetProviderService>())
    for (const auto& entry : pathBundles_) provider->RemoveBundleEntry(entry);
  pathBundles_.clear();
  if (debugMenuController_) {
    if (completeButton_) debugMenuController_->RemoveButton(completeButton_);
    if (resetButton_) debugMenuController_->RemoveButton(resetButton_);
  }
  completeButton_.reset();
  resetButton_.reset();
}

std::int32_t MiniGameController::StartCounter() {
  return gameCounters_ ? gameCounters_->GetCounterValue(MiniGameName(), StartCounterName) : 0;
}

// Without a counter service the value is dropped, and StartCounter goes on returning 0.
void MiniGameController::SetStartCounter(std::int32_t value) {
  if (gameCounters_) gameCounters_->SetCounterValue(MiniGameName(), StartCounterName, value);
}

std::int32_t MiniGameController::NextItemIndex() {
  return gameCounters_ ? gameCounters_->GetCounterValue(MiniGameName(), NextItemIndexCounterName)
                       : 0;
}

void MiniGameController::SetNextItemIndex(std::int32_t value) {
  if (gameCounters_)
    gameCounters_->SetCounterValue(MiniGameName(), NextItemIndexCounterName, value);
}

// Evaluated afresh on each call, so the answer can change within a location when a recognition
// passes the limit. A missing service does not force offline mode.
bool MiniGameController::OfflineMode() {
  return (playerModel_ && playerModel_->IsResting()) ||
         (recognitionAvailabilityService_ && !recognitionAvailabilityService_->Available());
}

void MiniGameController::InvokeExit() { exit_.Raise(); }

// The statistic is keyed by the word's FirstNameTid; a null word is ignored.
void MiniGameController::ResetWordStatistic(const Platform::Ref<WordDescription>& word) {
  if (word && wordStatisticProvider_) wordStatisticProvider_->ResetStatistic(word->FirstNameTid());
}

}  // namespace Velmoor::App::Wordvale
