#pragma once
// The bases of a game's app state, so far the least the video content needs.
//
// GameContentBaseState<TState, TContent> runs one content descriptor (Init). Its start turns the
// screen to landscape, records the start time and the content language, stops the menu music
// and uncovers the screen. GetDataStorage hands out the content's save-data controller; any
// flush from then on marks the save for the server, and the stop sends a marked save
// (FunvaleRemoteService::SaveUpdate) and records the state as the previous content state. Exit
// leaves for a new main menu behind the closing fade.
//
// SaveableAndDownloadableGameContentBaseState adds what the timed analytics event needs
// (TrackName: the content id's name, TrackEnd) and loads the content's main bundle at start
// ("Content bundle {0} is null!" when it is missing; the state goes on without it).
//
// Not here yet: additional and localized bundles, the server-save trigger time and switch, the
// per-level debug buttons.

#include <memory>
#include <string>

#include "base/DateTime.h"
#include "base/Event.h"
#include "base/Format.h"
#include "framework/core/services/IService.h"
#include "platform/engine/Debug.h"
#include "shell/analytics/FunvaleAnalyticTracker.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/context/IContentState.h"
#include "shell/app/states/AppStateBase.h"
#include "shell/app/ui/orientation/UiOrientationService.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/backend/data/IDataController.h"
#include "shell/backend/remote/FunvaleRemoteService.h"
#include "shell/content/AppContentBase.h"
#include "shell/content/GameContentId.h"
#include "shell/content/bundles/AssetsManager.h"
#include "shell/menu/MenuState.h"

namespace Velmoor::App {

template <class TState, class TContent>
class GameContentBaseState : public AppStateBase, public IContentState {
 public:
  // The save controller outlives the state: its flushes stop reaching a state that is gone.
  ~GameContentBaseState() override { flushed_.Dispose(); }

  Platform::Ref<Platform::ScriptableObject> Content() const override { return content_; }
  // A content of another class is refused (logged) and leaves the state without one.
  void Init(const Platform::Ref<Platform::ScriptableObject>& content) override {
    content_ = content.template As<TContent>();
    if (content && !content_)
      Platform::Debug::LogError(
          Base::Format("The content {0} is of another kind", content->Name()));
  }
  const Platform::Ref<TContent>& GameContent() const noexcept { return content_; }
  const std::string& Language() const noexcept { return language_; }
  const Base::DateTime& StartTime() const noexcept { return startTime_; }
  bool HasNewSaveForServer() const noexcept { return hasNewSaveForServer_; }

  // The content's save-data controller for the app's account; none without either.
  std::shared_ptr<Rarerar::Data::IDataController> GetDataStorage() {
    const auto account = AppContentBase::Account();
    dataController_ = content_ && account ? content_->GetContentData(*account) : nullptr;
    flushed_.Dispose();
    if (dataController_)
      flushed_ = dataController_->Flushed().Subscribe([this] { hasNewSaveForServer_ = true; });
    return dataController_;
  }

  // Back to a new main menu behind the closing fade.
  virtual void Exit() {
    auto toMenu = [] {
      if (auto machine = AppContext::SM())
        machine->ScheduleState(std::make_shared<MainMenu::MenuState>(), true);
    };
    if (UI())
      FinishAndStartNextState(toMenu);
    else
      toMenu();
  }

 protected:
  void OnStart() override {
    if (auto orientation = Quarn::Service::IService::GetOrNull<UiOrientationService>())
      orientation->SwitchOrientation(UiOrientationService::Orientation::Landscape);
    startTime_ = Base::DateTime::Now();
    language_ = content_ ? content_->GetContentLanguage().value_or(std::string()) : std::string();
    if (IsLearningPlanSubState())
      OnLearningPlanSubStateStart();
    else
      OnOrdinaryStart();
    if (const auto ui = UI()) ui->FadeOutAll({}, false);
  }
  void OnStop() override {
    flushed_.Dispose();
    SendSaveToServerIfNeeded();
    if (IsLearningPlanSubState()) return;
    AppContext::PreviousContentState = std::dynamic_pointer_cast<IContentState>(shared_from_this());
    ClearDebugMenu();
  }
  virtual void OnOrdinaryStart() {
    if (const auto ui = UI()) ui->DisableBackgroundSound();
  }
  virtual void OnLearningPlanSubStateStart() {
    if (const auto ui = UI()) ui->DisableBackgroundSound();
  }

 private:
  void SendSaveToServerIfNeeded() {
    if (!hasNewSaveForServer_ || !content_) return;
    if (auto remote = Quarn::Service::IService::GetOrNull<FunvaleRemoteService>())
      remote->SaveUpdate(*content_, {});
  }

  Platform::Ref<TContent> content_;
  std::string language_;
  Base::DateTime startTime_;
  bool hasNewSaveForServer_ = false;
  std::shared_ptr<Rarerar::Data::IDataController> dataController_;
  Base::Subscription flushed_;
};

template <class TState, class TContent>
class SaveableAndDownloadableGameContentBaseState
    : public GameContentBaseState<TState, TContent>,
      public Brisola::Core::Analytic::IGameStateWithPlaytimeLogging {
  using Base_ = GameContentBaseState<TState, TContent>;

 public:
  std::string TrackName() const override {
    return this->GameContent() ? std::string(GameContentIds::Name(this->GameContent()->ID()))
                               : std::string();
  }
  App::LaunchMode LaunchMode() const override { return AppStateBase::LaunchMode(); }
  // Ends the timed analytics event of TrackName.
  virtual void TrackEnd() {
    Brisola::Core::Analytic::FunvaleAnalyticTracker::LogContentEnded(*this);
  }
  const Brisola::Funvale::AssetBundles::AssetsManager::Ptr& ContentBundle() const noexcept {
    return contentBundle_;
  }

 protected:
  void OnStart() override {
    Base_::OnStart();
    LoadBundles();
  }
  virtual void LoadBundles() {
    const auto& content = this->GameContent();
    if (!content) return;
    const std::string name = content->ContentBundleName();
    if (name.empty()) return;
    if (auto assets =
            Quarn::Service::IService::GetOrNull<Brisola::Funvale::AssetBundles::AssetsManager>())
      contentBundle_ = assets->GetLastCachedBundleAndLoadIfNeeded(name, false);
    if (!contentBundle_)
      Platform::Debug::LogError(Base::Format("Content bundle {0} is null!", name));
  }

 private:
  Brisola::Funvale::AssetBundles::AssetsManager::Ptr contentBundle_;
};

}  // namespace Velmoor::App
