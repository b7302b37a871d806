#pragma once
// LabyrinthController: the labyrinth mini-game. It picks the level made for the player's avatar
// level, builds the window, the seated avatar, the saucer and the maze location, voices every
// step (the word to look for, a wrong picture, a tapped picture, the result), counts mistakes and
// hands the result tier to the player's progress. The game ends 2.5 s after the last word's name
// (or at once on the back button or a debug button) by raising Exit.
//
// Instructions are in the child's language below MinimalAvatarLevel + 3, in English from there;
// a missing native instruction clip switches the rest of the game to English. The header's bundles
// join the app's path look-up while the game runs, so its own phrase clips are found. Content that
// cannot
// make a game (no description, no level for the player's level, a broken scene) is logged with its
// name and the game leaves at once: nothing is counted or stored.

#include <memory>
#include <optional>
#include <string>

#include "english/learning/MiniGameController.h"
#include "english/locations/labyrinth/LabyrinthDescription.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Image;
}

namespace Velmoor::App::Wordvale {

class AvatarController;
class LabyrinthLocationController;
class LabyrinthWindowHierarchy;
class MainCamera;
class PhraseProvider;
class UfoController;
class UiManager;
class WQKSoundsService;

// The window's progress image over the picture being collected.
class LabyrinthCollectProgressController {
 public:
  LabyrinthCollectProgressController(Platform::Ref<Platform::Image> image,
                                     std::shared_ptr<MainCamera> camera,
                                     std::shared_ptr<UiManager> ui);
  void Show(Platform::Vector3 itemPosition);
  void SetProgress(float progress);
  void Hide();

 private:
  Platform::Ref<Platform::Image> _image;
  std::shared_ptr<MainCamera> _camera;
  std::shared_ptr<UiManager> _ui;
};

class LabyrinthController final : public MiniGameController {
 public:
  static constexpr const char* RootName = "LabyrinthRoot";
  static constexpr const char* TidWeDontNeed = "Say_Market_WeDontNeed";
  static constexpr float ExitDelay = 2.5f;

  explicit LabyrinthController(Platform::Ref<MiniGameHeaderDescription> header);
  ~LabyrinthController() override;
  std::optional<std::string> LogName() const override { return "LabyrinthController"; }

  // 0: TidIntro, 1: TidPickFirst, 2 and later: TidPickSecond (only three phrases exist).
  std::string GetIntroTid(int itemIndex) const;
  std::optional<MiniGameResult> ApplyResults();

  int ErrorsCount() const noexcept { return _errorsCount; }
  bool UseNativePhrases() const noexcept { return _useNativePhrases; }
  const Platform::Ref<LabyrinthLevelDescription>& Level() const noexcept { return _level; }
  const std::shared_ptr<LabyrinthLocationController>& Location() const noexcept {
    return _location;
  }

 protected:
  void OnInitialize() override;
  void OnBundlesLoaded() override;
  void OnCompleteButtonClicked() override;
  void OnResetButtonClicked() override {}
  void OnDispose() override;

 private:
  bool CreateGame();
  void Leave(const std::string& reason);
  void StartItem(int itemIndex, std::string prevTid, std::string nameTid);
  void HandleWrongItemCollected(std::string nameTid);
  void HandleClickHint(std::string nameTid);
  void HandleLocationCompleted(std::string nameTid);
  Platform::Ref<Platform::AudioClip> English(const std::string& tid);
  Platform::Ref<Platform::AudioClip> Instruction(const std::string& tid);
  void Talk(bool on);

  std::shared_ptr<UiManager> _uiManager;
  std::shared_ptr<PhraseProvider> _phraseProvider;
  std::shared_ptr<WQKSoundsService> _sounds;
  Platform::Ref<LabyrinthDescription> _description;
  Platform::Ref<LabyrinthWindowHierarchy> _windowHierarchy;
  Platform::Ref<LabyrinthLevelDescription> _level;
  Platform::Ref<Platform::GameObject> _root;
  std::shared_ptr<AvatarController> _avatar;
  std::shared_ptr<LabyrinthLocationController> _location;
  Platform::Tween _exitDelay;
  std::shared_ptr<UfoController> _ufo;
  bool _useNativePhrases = false;
  std::unique_ptr<LabyrinthCollectProgressController> _collectProgress;
  int _errorsCount = 0;
  std::vector<Base::Subscription> _subscriptions;
  Base::Delegate<void()> _backClicked;
};

}  // namespace Velmoor::App::Wordvale
