#pragma once
// ClassroomGameState: the app state the classroom runs in, entered from the menu (it opens the
// sections list) or as a learning-plan sub-state (it waits for SelectLevel with the plan's level
// and reports back only through the plan's back action). Exactly one sub-state is current: the
// sections list, a section map or a level; the state switches between them, owns the loading
// overlay, the section bundles the levels share and the background music, records finished
// levels through the service and leads back to the main menu.
//
// The classroom is left through back on the sections list, through the check-connection window
// or by the plan's back action; each starts a new state. Without its main configuration (the main
// bundles are not on the device) the classroom cannot run: the start logs it and shows the
// check-connection window, whose closing returns to the menu. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Delegate.h"
#include "classroom/core/ClassroomData.h"
#include "classroom/core/ClassroomGameContent.h"
#include "classroom/core/ClassroomSubStateBase.h"
#include "framework/engine/sound/AudioInfo.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tween.h"
#include "shell/app/gamestates/ContentBaseState.h"
#include "shell/app/services/IClassroomService.h"

namespace Brisola::Funvale::AssetBundles {
class AssetBundleStorageDataEntry;
}
namespace Velmoor::App {
class ContextDebugMenuGroup;
class FunvaleAccount;
class StandardLoadingViewController;
}  // namespace Velmoor::App

namespace Velmoor::App::Classroom {

class ClassroomConfig;
class ClassroomLevelSubState;
class ClassroomSectionConfig;
class ClassroomSectionMapSubState;
class ClassroomSectionsListSubState;
class ClassroomService;
struct ClassroomLevelData;

class ClassroomGameState : public ContentBaseState<ClassroomGameContent> {
 public:
  using BundleEntry = std::shared_ptr<Brisola::Funvale::AssetBundles::AssetBundleStorageDataEntry>;
  using SectionListEntry = std::shared_ptr<ClassroomSectionsListData::SectionData>;
  // Makes the next state when the classroom is left for the menu; the main menu's state by
  // default (the app wires it; tests record it).
  using NextStateFactory = Base::Func<std::shared_ptr<AppStateBase>>;

  ClassroomGameState();
  ~ClassroomGameState() override;

  // The service, looked up on first use and kept.
  static std::shared_ptr<ClassroomService> Service();
  // Forgets the kept service (a new container in tests).
  static void ResetService();
  static ClassroomGameState* Instance() noexcept { return _instance; }
  static Classroom::SubStateType LastSubState() noexcept { return _lastSubState; }
  static inline NextStateFactory MainMenuStateFactory;
  // Makers of the three sub-states; none: each made with the app's own neighbours.
  static inline Base::Func<std::shared_ptr<ClassroomSectionsListSubState>> SectionsListFactory;
  static inline Base::Func<std::shared_ptr<ClassroomSectionMapSubState>> SectionMapFactory;
  static inline Base::Func<std::shared_ptr<ClassroomLevelSubState>> LevelFactory;

  // ---- sub-states ----
  const std::shared_ptr<ClassroomSubStateBase>& CurrentSubState() const noexcept {
    return _currentSubState;
  }
  void SetSubState(std::shared_ptr<ClassroomSubStateBase> subState);
  void StartSectionsListSubState();
  void SelectSection(const SectionListEntry& section, const std::optional<std::string>& blockId);
  void StartSectionMapSubState(const std::string& sectionId,
                               const std::optional<std::string>& blockId);
  // Nothing without level data. The plan passes a section id and a back action (completed).
  void SelectLevel(const std::shared_ptr<ClassroomLevelData>& levelData,
                   const std::optional<std::string>& sectionId, Base::Action<bool> onBackAction);
  void StartLevelSubState(const std::shared_ptr<ClassroomLevelData>& levelData,
                          const std::optional<std::string>& sectionId,
                          Base::Action<bool> onBackAction);
  void BackFromCurrentSubState();
  // A stars share (0..1) as the whole percent a level records, truncated; a share such as 0.7,
  // 69.99… in single precision, is 70.
  static std::int32_t ResultPercent(float starsShare);
  const std::shared_ptr<ClassroomLevelData>& CurrentLevelData() const noexcept {
    return _currentLevelData;
  }

  // ---- section bundles ----
  BundleEntry GetSectionLocalizedBundle(const Platform::Ref<ClassroomSectionConfig>& config);
  BundleEntry GetSectionCommonBundle(const Platform::Ref<ClassroomSectionConfig>& config);
  const BundleEntry& LocalizedBundle() const noexcept { return _localizedBundle; }
  const BundleEntry& CommonBundle() const noexcept { return _commonBundle; }

  // ---- music and sounds ----
  void PlayMusic(const Platform::Ref<Quarn::Sound::Sound>& sound);
  void StopMusic();
  void ChangeMusicVolume(float volume, float duration);
  // The activity configuration's common sound, once at full volume; nothing without one.
  static void PlaySound(const std::string& soundId);

  // ---- loading overlay ----
  void ShowLoadingView();
  void HideLoadingView();
  const std::shared_ptr<StandardLoadingViewController>& LoadingController() const noexcept {
    return _loadingController;
  }

  Platform::Ref<ClassroomConfig> Config() const;
  std::string LanguageName() const;
  // Fades in and starts a new classroom state.
  void Reload();

  // Replacing the group disposes the one before.
  const std::shared_ptr<App::ContextDebugMenuGroup>& ContextDebugMenuGroup() const noexcept {
    return _debugMenuGroup;
  }
  void SetContextDebugMenuGroup(std::shared_ptr<App::ContextDebugMenuGroup> group);

 protected:
  void OnStart() override;
  void OnStop() override;

 private:
  void OnCompleteLevel(const std::shared_ptr<ClassroomLevelSubState>& level,
                       bool tutorialStepAtStart, const Base::Action<bool>& onBackAction,
                       const std::shared_ptr<bool>& levelCompleted);
  void GoToMainMenu();
  std::weak_ptr<ClassroomGameState> Weak();
  BundleEntry HeldOrLastCached(BundleEntry& held, const std::string& name);

  static inline std::shared_ptr<ClassroomService> _service;
  static inline Classroom::SubStateType _lastSubState = Classroom::SubStateType::None;
  static inline ClassroomGameState* _instance = nullptr;

  std::shared_ptr<ClassroomSubStateBase> _currentSubState;
  std::shared_ptr<StandardLoadingViewController> _loadingController;
  std::shared_ptr<App::ContextDebugMenuGroup> _debugMenuGroup;
  BundleEntry _localizedBundle;
  BundleEntry _commonBundle;
  std::shared_ptr<ClassroomLevelData> _currentLevelData;
  std::shared_ptr<FunvaleAccount> _account;
  Quarn::Sound::AudioInfo _musicInfo;
  Platform::Ref<Quarn::Sound::Sound> _music;
  Platform::Tween _musicVolumeTween;
};

}  // namespace Velmoor::App::Classroom
