#pragma once
// The colouring game's app state. From the menu's wagon it opens the gallery on the room last
// entered; as a learning-plan sub-state it shows no room, and the plan opens one picture through
// the gallery picture controller's static entry and ends the state itself.
//
// CONTRACT: the gallery's owner implements it; the picture view and its controller use the
// members below and they keep these signatures.

#include <memory>
#include <optional>
#include <string>

#include "games/colouring/ArtgameGameContent.h"
#include "games/colouring/data/ArtgameConfig.h"
#include "games/colouring/data/ArtgameStateData.h"
#include "shell/app/gamestates/SaveableAndDownloadableGameContentBaseState.h"

namespace Velmoor::App::Artgame {

class ArtgameController;

class ArtgameGameState final
    : public SaveableAndDownloadableGameContentBaseState<ArtgameGameState, ArtgameGameContent> {
 public:
  ArtgameGameState();
  ~ArtgameGameState() override;

  // The colouring state that runs now; none outside the game.
  static ArtgameGameState* Running() noexcept;

  const Platform::Ref<ArtgameConfig>& Config() const noexcept;
  const std::shared_ptr<ArtgameStorage>& Storage() const noexcept;
  const std::shared_ptr<ArtgameController>& Controller() const noexcept;

  // The timed analytics event of a picture or a story.
  void TrackTimedEventStart(const std::string& contentName);
  void TrackEnd() override;

 protected:
  void OnStart() override;
  void OnStop() override;
};

}  // namespace Velmoor::App::Artgame
