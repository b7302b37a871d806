#pragma once
// The colouring game's app state. From the menu's wagon it opens the gallery on the room last
// entered; as a learning-plan sub-state it shows no room, and the plan opens one picture through
// the gallery picture controller's static entry and ends the state itself.
//
// Start: the base start (the content and localized bundles), the save data, the configuration,
// the music theme at the content's volume for the language, then the game controller over a
// clone of "Artgame/Prefab/Artgame.prefab" from the content bundle. Stop: outside the plan the
// room's intermediary-menu time, the running timed event's end, the shell's music back, the
// theme stopped, the base stop (the save to the server when it changed), the controller
// destroyed, the game's bundles unloaded.
//
// A picture or a story runs a timed analytics event (TrackTimedEventStart, TrackEnd). What the
// game saves: the room records and the finished drawings in one ArtgameStorage, flushed as they
// change. What the state asks of the app goes through IArtgameNeighbours, found in the service
// container's Permanent layer. Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/engine/sound/AudioInfo.h"
#include "games/colouring/ArtgameGameContent.h"
#include "games/colouring/data/ArtgameConfig.h"
#include "games/colouring/data/ArtgameStateData.h"
#include "shell/app/gamestates/SaveableAndDownloadableGameContentBaseState.h"

namespace Velmoor::App {
class DebugButtonController;
}

namespace Velmoor::App::Artgame {

class ArtgameController;
class IArtgameNeighbours;

class ArtgameGameState final
    : public SaveableAndDownloadableGameContentBaseState<ArtgameGameState, ArtgameGameContent> {
 public:
  using EntryPtr = Brisola::Funvale::AssetBundles::AssetBundleStorageDataEntry::Ptr;

  static constexpr const char* RootPrefabPath = "Artgame/Prefab/Artgame.prefab";

  ArtgameGameState();
  ~ArtgameGameState() override;

  // The colouring state that runs now; none outside the game.
  static ArtgameGameState* Running() noexcept;

  const Platform::Ref<ArtgameConfig>& Config() const noexcept;
  const std::shared_ptr<ArtgameStorage>& Storage() const noexcept;
  const std::shared_ptr<ArtgameController>& Controller() const noexcept;
  const std::shared_ptr<IArtgameNeighbours>& Neighbours() const noexcept { return _neighbours; }
  // The content whose timed event runs; none when none runs.
  const std::optional<std::string>& ContentName() const noexcept { return _contentName; }
  const Quarn::Sound::AudioInfo& MainThemeInfo() const noexcept { return _mainThemeInfo; }

  // The timed analytics event of a picture or a story.
  void TrackTimedEventStart(const std::string& contentName);
  void TrackEnd() override;

  // The game controller over a clone of the root prefab; none (logged) without it.
  std::shared_ptr<ArtgameController> CreateController();
  // Both localized bundles of the room, loaded: (game-wide, room group); none for a bundle that
  // is not on the device.
  std::pair<EntryPtr, EntryPtr> SetLocalizedBundlesForLevel(const ArtgameSelectableLevel& room);

  // "Complete All" and a completion switch per picture.
  void InitDebugMenu() override;
  const std::vector<std::shared_ptr<DebugButtonController>>& DebugPictureButtons() const noexcept {
    return _pictureButtons;
  }

 protected:
  void OnStart() override;
  void OnStop() override;

 private:
  // Every picture record of the room completed; a room without pictures is.
  bool AreAllPicturesCompleted(const ArtgameSelectableLevel& room) const;
  void RefreshPictureButtons();

  std::shared_ptr<IArtgameNeighbours> _neighbours;
  std::optional<std::string> _contentName;
  Platform::Ref<ArtgameConfig> _config;
  std::shared_ptr<ArtgameStorage> _storage;
  std::shared_ptr<ArtgameController> _controller;
  Quarn::Sound::AudioInfo _mainThemeInfo;
  std::vector<std::shared_ptr<DebugButtonController>> _pictureButtons;
};

}  // namespace Velmoor::App::Artgame
