/*
 * Opens the section window out of an asset bundle. The start checks that the bundle is known and
 * waits for it through a handler, whose completion loads the prefab and asks the UI for a form;
 * the window controller is made and wired when that form arrives. These steps can finish late, so
 * their callbacks hold the state weakly. A missing bundle, prefab or informer is logged and leads
 * to the hub.
 */
#include "english/state/SectionSelectState.h"

#include "english/flow/SectionSelectWindow.h"
#include "english/state/WQkMainMenuState.h"
#include "english/state/WordvaleGameState.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/storage/localization/LanguageInfo.h"
#include "framework/storage/localization/Localizator.h"
#include "platform/engine/GameObject.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/content/bundles/AssetBundlesHandler.h"
#include "shell/content/bundles/AssetsManager.h"

namespace Velmoor::App::Wordvale {

using Brisola::Funvale::AssetBundles::AssetBundlesHandler;
using Brisola::Funvale::AssetBundles::AssetsManager;
using Quarn::LogUtil;

SectionSelectState::SectionSelectState() = default;
// Defined here, where AssetBundlesHandler is complete: the unique_ptr in the header sees just a
// forward declaration and could not delete it there.
SectionSelectState::~SectionSelectState() = default;

void SectionSelectState::OnStart() {
  // Fetched before the first check, because the error path through GoToMainMenu already fades with
  // it.
  _uiController = AppContext::UI();
  LogUtil::Log("SectionSelectState. Started");
  const auto manager = AssetsManager::Instance();
  if (!manager || !manager->GetEntry(BundleName)) {
    LogUtil::LogError(*this, std::string("No bundle ") + BundleName + ": back to the hub");
    GoToMainMenu();
    return;
  }
  _handler = std::make_unique<AssetBundlesHandler>(std::vector<std::string>{BundleName});
  std::weak_ptr<WordvaleStateBase> weak = Weak();
  // Read before OnCompleted is given its callback, so nothing the callback does can change the
  // decision to download.
  const bool waiting = _handler->HasNotLoadedBundles();
  _handler->OnCompleted([weak] {
    if (const auto self = std::static_pointer_cast<SectionSelectState>(weak.lock()))
      self->OpenWindow();
  });
  if (waiting) manager->ForceDownloadBundle(BundleName, {});
}

void SectionSelectState::OpenWindow() {
  // Turns away a completion that comes after the state has stopped, and a second one while a
  // window is already kept.
  if (Status() != Quarn::States::StateStatus::Active || _selectSectionWindow) return;
  const auto manager = AssetsManager::Instance();
  const auto entry =
      manager ? manager->GetLastCachedBundleAndLoadIfNeeded(BundleName, false) : nullptr;
  const auto view = entry ? entry->LoadAsset<Platform::GameObject>(WindowPath)
                          : Platform::Ref<Platform::GameObject>();
  // One check covers the whole chain: without a manager there is no entry, and without an entry
  // there is no view.
  if (!view || !_uiController) {
    LogUtil::LogError(*this, std::string("No window ") + WindowPath + " in " + BundleName);
    GoToMainMenu();
    return;
  }
  std::weak_ptr<WordvaleStateBase> weak = Weak();
  _uiController->BeginCreateForm<SectionSelectWindowInformer>(
      [weak](Platform::Ref<SectionSelectWindowInformer> informer) {
        const auto self = std::static_pointer_cast<SectionSelectState>(weak.lock());
        if (!self) return;
        if (!informer) {
          LogUtil::LogError(*self, "The section window has no SectionSelectWindowInformer");
          self->GoToMainMenu();
          return;
        }
        self->_selectSectionWindow = std::make_shared<SectionSelectWindowController>(informer);
        self->_selectSectionWindow->Initialize();
        // The state owns the window controller, so a strong capture in its events would tie the
        // two into a cycle.
        self->_selectSectionWindow->PemmoMiniGameButtonClicked().Subscribe([weak] {
          if (const auto state = std::static_pointer_cast<SectionSelectState>(weak.lock()))
            state->GoToMainMenu();
        });
        self->_selectSectionWindow->SettingsButtonClicked().Subscribe([weak] {
          if (const auto state = std::static_pointer_cast<SectionSelectState>(weak.lock()))
            state->HandleSettings();
        });
        // Uncovered last, when both buttons have their handlers.
        if (self->_uiController) self->_uiController->FadeOutAll({}, true);
      },
      FormShowParams{FormShowMode::Foreground}, view);
}

void SectionSelectState::GoToMainMenu() {
  // Captures nothing, so it can run at the end of the fade without this state.
  const auto schedule = [] {
    const auto game = WordvaleGameState::Instance();
    if (game && game->InGameSM())
      game->InGameSM()->ScheduleState(std::make_shared<WQkMainMenuState>(), true,
                                      Quarn::States::CanEnd::No);
  };
  if (_uiController)
    _uiController->FadeInAll(schedule, true);
  else
    schedule();
}

void SectionSelectState::HandleSettings() {
  const auto language = Quarn::Engine::Localization::Localizator::CurrentLanguage();
  LogUtil::Log(*this, "Settings asked in " + (language ? language->Name() : std::string("none")));
}

void SectionSelectState::OnStop() {
  // The member is already null while Close runs. The window goes before the handler, as it was
  // made from the bundle's prefab.
  if (const auto window = std::exchange(_selectSectionWindow, nullptr)) window->Close();
  // Null when the start found no bundle and went straight to the hub.
  if (_handler) {
    _handler->Dispose();
    _handler = nullptr;
  }
}

}  // namespace Velmoor::App::Wordvale
