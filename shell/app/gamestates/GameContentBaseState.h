#pragma once
// GameContentBaseState<T, C>: the base of a game module's state T running its descriptor C (a
// GameContentBase). Every game starts the same way: landscape, the start time, the content
// language, the start hook (the menu music stops), the screen uncovered. On Exit the close sound
// plays, the screen is covered and a new MenuState is scheduled. On stop the flush handlers go,
// the save goes to the server when due (GameContentStateSupport's rule) and, outside the learning
// plan, the state becomes AppContext::PreviousContentState and its debug group is removed.
//
// The module's OnStart runs this one first, then takes its data controllers (GetDataStorage,
// GetDataLevelStorage): any flush from then on marks the save for upload.

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "base/DateTime.h"
#include "base/Event.h"
#include "framework/core/logging/LogUtil.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/gamestates/ContentBaseState.h"
#include "shell/app/gamestates/GameContentStateSupport.h"
#include "shell/backend/data/IDataController.h"
#include "shell/backend/data/LevelDataController.h"
#include "shell/content/GameContentBase.h"
#include "shell/menu/MenuState.h"

namespace Velmoor::App {

// Marks the states of game modules.
class IGameState {
 public:
  virtual ~IGameState() = default;
};

template <class T, class C>
class GameContentBaseState : public ContentBaseState<C>, public IGameState {
  static_assert(std::is_base_of_v<GameContentBase, C>, "a game content descriptor");

 public:
  ~GameContentBaseState() override {
    _dataFlushed.Dispose();
    _dataLevelFlushed.Dispose();
    if (instance_ == this) instance_ = nullptr;
  }

  // "<b>T</b>" in green; "<b>T</b>" without "State" in (0.2, 0.7, 0.1).
  static const std::string& StateLogPrefix() {
    static const std::string prefix = Quarn::LogUtil::CreateLogPrefix(
        GameContentStateSupport::ClassNameOf(typeid(T)), Platform::Color(0, 1, 0, 1));
    return prefix;
  }
  static const std::string& GameLogicLogPrefix() {
    static const std::string prefix = Quarn::LogUtil::CreateLogPrefix(
        GameContentStateSupport::WithoutState(GameContentStateSupport::ClassNameOf(typeid(T))),
        Platform::Color(0.2f, 0.7f, 0.1f, 1));
    return prefix;
  }
  // The most recently made state of this class (none once it is gone).
  static T* Instance() noexcept { return instance_; }

  std::optional<std::string> LogName() const override { return StateLogPrefix(); }
  std::optional<Platform::Color> LogColor() const override {
    return Platform::Color(0, 0.9f, 0, 1);
  }

  bool HasNewSaveForServer = false;
  std::string Language;
  Base::DateTime StartTime;

  std::shared_ptr<GameAppContentSetting> ServerSettings() const {
    return GameContentStateSupport::ServerSettingsFor(AppContentBase::Account().get(), ContentId());
  }
  std::shared_ptr<ServerSaveAppContentSetting> ServerSaveSettings() const {
    return GameContentStateSupport::ServerSaveSettingsFor(AppContentBase::Account().get(),
                                                          ContentId());
  }

  std::optional<std::string> GetContentLanguage() const {
    return this->TypedContent() ? this->TypedContent()->GetContentLanguage() : std::nullopt;
  }
  std::vector<std::optional<std::string>> GetContentLanguages() const {
    return this->TypedContent() ? this->TypedContent()->GetContentLanguages()
                                : std::vector<std::optional<std::string>>{};
  }

  // The content's save-data (per-level data) controller for the app's account; its flushes mark
  // the save for upload. None without an account or a controller.
  std::shared_ptr<Rarerar::Data::IDataController> GetDataStorage() {
    return Take(_dataController, _dataFlushed, false);
  }
  std::shared_ptr<Rarerar::Data::IDataController> GetDataLevelStorage() {
    return Take(_dataLevelController, _dataLevelFlushed, true);
  }

  // Uploads the save when due; whether it did.
  bool SendSaveToServerIfNeeded() {
    if (!this->TypedContent()) return false;
    return GameContentStateSupport::SendSaveToServerIfNeeded(
        *this->TypedContent(), *ServerSaveSettings(), StartTime, HasNewSaveForServer);
  }

  // The close sound, the screen covered, then a new MenuState (what was scheduled dropped).
  void BackToMainMenu() { Leave(); }
  virtual void Exit() { Leave(); }
  std::shared_ptr<AppStateBase> GetStateToReturn() const {
    return std::make_shared<MainMenu::MenuState>();
  }

  using AppStateBase::InitDebugMenu;
  // The state's debug group, named after the content asset.
  virtual void InitDebugMenu() {
    AppStateBase::InitDebugMenu(this->TypedContent() ? this->TypedContent()->Name() : "");
  }

 protected:
  GameContentBaseState() { instance_ = static_cast<T*>(this); }

  void OnStart() override {
    GameContentStateSupport::SwitchToLandscape();
    StartTime = Base::DateTime::Now();
    Language = GetContentLanguage().value_or("");
    if (this->IsLearningPlanSubState())
      OnLearningPlanSubStateStart();
    else
      OnOrdinaryStart();
    GameContentStateSupport::FadeOut();
  }

  void OnActive() override {
    ContentBaseState<C>::OnActive();
    if (this->IsLearningPlanSubState())
      OnLearningPlanSubStateStart();
    else if (GameContentStateSupport::IsInternalTester())
      InitDebugMenu();
  }

  void OnStop() override {
    ContentBaseState<C>::OnStop();
    _dataFlushed.Dispose();
    _dataLevelFlushed.Dispose();
    SendSaveToServerIfNeeded();
    if (!this->IsLearningPlanSubState()) {
      AppContext::PreviousContentState =
          std::dynamic_pointer_cast<IContentState>(this->shared_from_this());
      this->ClearDebugMenu();
    }
  }

  virtual void OnOrdinaryStart() { GameContentStateSupport::DisableBackgroundSound(); }
  virtual void OnLearningPlanSubStateStart() { GameContentStateSupport::DisableBackgroundSound(); }

  void OnDataFlushed() { HasNewSaveForServer = true; }
  // The flush handlers go without the rest of OnStop (for a module whose stop uploads nothing).
  void DropDataSubscriptions() {
    _dataFlushed.Dispose();
    _dataLevelFlushed.Dispose();
  }

  // Level buttons over a level-data controller: a level's entry is the row of its ID.
  template <class Lt, class Ld>
  void CreateDebugMenu(const std::vector<Platform::Ref<Lt>>& levels,
                       const std::shared_ptr<Rarerar::Data::LevelDataController<Ld>>& storage) {
    if (!storage) return;
    std::weak_ptr<Rarerar::Data::LevelDataController<Ld>> weak = storage;
    CreateLevelDebugButtons<Lt>(
        levels, storage,
        [weak](const Lt& level) {
          const auto held = weak.lock();
          return held && held->Get(level.ID())->Complited;
        },
        [weak](const Lt& level, bool completed) {
          if (const auto held = weak.lock()) held->Get(level.ID())->Complited = completed;
        },
        {},
        [weak](const std::vector<Platform::Ref<Lt>>& all) {
          const auto held = weak.lock();
          if (!held) return;
          for (const auto& level : all) {
            const auto entry = held->Get(level->ID());
            entry->LevelStartCount += 1;
            entry->Complited = true;
            entry->LevelSeen = true;
          }
        });
  }

  // Level buttons over any storage, with the module's own completed flag.
  template <class Lt>
  void CreateDebugMenu(const std::vector<Platform::Ref<Lt>>& levels,
                       const std::shared_ptr<Rarerar::Data::IDataController>& storage,
                       std::function<bool(const Lt&)> getCompleted,
                       std::function<void(const Lt&, bool)> setCompleted,
                       std::function<void()> onCompleteAll) {
    CreateLevelDebugButtons<Lt>(levels, storage, std::move(getCompleted), std::move(setCompleted),
                                std::move(onCompleteAll), {});
  }

 private:
  GameContentId ContentId() const {
    return this->TypedContent() ? this->TypedContent()->ID() : GameContentId::Unknown;
  }

  std::shared_ptr<Rarerar::Data::IDataController> Take(
      std::shared_ptr<Rarerar::Data::IDataController>& field, Base::Subscription& flushed,
      bool levels) {
    const auto account = AppContentBase::Account();
    if (!account || !this->TypedContent()) return nullptr;
    field = levels ? this->TypedContent()->GetContentLevelData(*account)
                   : this->TypedContent()->GetContentData(*account);
    flushed.Dispose();
    if (field) flushed = field->Flushed().Subscribe([this] { OnDataFlushed(); });
    return field;
  }

  void Leave() {
    this->FinishAndStartNextState([next = GetStateToReturn()] {
      if (const auto machine = AppContext::SM()) machine->ScheduleState(next, true);
    });
  }

  // The one form behind both: `completeAll` (when given) sets every flag itself, otherwise each
  // level is set through `setCompleted` and `onCompleteAll` follows.
  template <class Lt>
  void CreateLevelDebugButtons(
      const std::vector<Platform::Ref<Lt>>& levels,
      const std::shared_ptr<Rarerar::Data::IDataController>& storage,
      std::function<bool(const Lt&)> getCompleted,
      std::function<void(const Lt&, bool)> setCompleted, std::function<void()> onCompleteAll,
      std::function<void(const std::vector<Platform::Ref<Lt>>&)> completeAll) {
    const auto& group = this->ContentDebugMenuGroup();
    if (!group || !storage) return;
    std::vector<Platform::Ref<SelectableLevel>> selectable(levels.begin(), levels.end());
    std::weak_ptr<Rarerar::Data::IDataController> weak = storage;
    GameContentStateSupport::LevelSwitches switches;
    switches.getCompleted = [getCompleted](const SelectableLevel& level) {
      return getCompleted(static_cast<const Lt&>(level));
    };
    switches.setCompleted = [setCompleted](const SelectableLevel& level, bool value) {
      setCompleted(static_cast<const Lt&>(level), value);
    };
    if (completeAll) switches.completeAll = [completeAll, levels] { completeAll(levels); };
    switches.onCompleteAll = std::move(onCompleteAll);
    switches.flush = [weak] {
      if (const auto held = weak.lock()) held->FlushBuffers();
    };
    _levelButtons =
        GameContentStateSupport::CreateLevelButtons(*group, selectable, std::move(switches));
  }

  std::shared_ptr<Rarerar::Data::IDataController> _dataController;
  std::shared_ptr<Rarerar::Data::IDataController> _dataLevelController;
  Base::Subscription _dataFlushed;
  Base::Subscription _dataLevelFlushed;
  std::vector<std::shared_ptr<DebugButtonController>> _levelButtons;

  static inline T* instance_ = nullptr;
};

}  // namespace Velmoor::App
