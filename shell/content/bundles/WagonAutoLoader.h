#pragma once
// Downloads the bundles of every game in the background while the child is in the menu, one game
// after the other in the menu's order (a game missing from the order first), through the asset
// manager's queue at its automatic priorities, so that a tapped wagon (priority 2000) still goes
// first. A game whose bundles are on the device costs one frame; a failed download does not stop
// the loader. Start begins again from the first game, also whenever the game language changes;
// with the server's auto-load mode Disabled it changes nothing. OnStartedDownload tells the menu
// which game's download started. A permanent service; its routine runs on the asset manager's
// scene object.

#include <cstdint>
#include <vector>

#include "base/Event.h"
#include "framework/core/services/ServiceBase.h"
#include "platform/engine/Routine.h"
#include "shell/content/GameContentId.h"
#include "shell/content/bundles/BundleQueryState.h"

namespace Velmoor::App {
class AppContentBase;
}

namespace Brisola::Funvale::AssetBundles {

class WagonAutoLoader final : public Quarn::Service::ServiceBase {
 public:
  // Follows the account's game language.
  void Initialize() override;
  void Start();

  Base::Event<Velmoor::App::GameContentId, const BundleQueryState&>& OnStartedDownload() {
    return onStartedDownload_;
  }
  bool IsLoading() const noexcept { return _isLoading; }
  std::int32_t CurrentIndex() const noexcept { return _currentIndex; }

 protected:
  void OnDispose() override;

 private:
  Platform::Routine LoadingRoutine();
  void StopRoutine();

  std::int32_t _currentIndex = 0;
  std::vector<Platform::Ref<Velmoor::App::AppContentBase>> _candidatesContentsToLoad;
  bool _isLoading = false;
  Platform::Coroutine _loadingRoutine;
  Base::Event<Velmoor::App::GameContentId, const BundleQueryState&> onStartedDownload_;
};

}  // namespace Brisola::Funvale::AssetBundles
