#pragma once
// The state that runs the songs (crossed with SongsGameState, see there). It adds nothing to the
// video content's state.

#include <optional>
#include <string>

#include "shell/content/video/VideoGameState.h"

namespace Velmoor::App::VideoContents {

class CartoonsGameState final : public VideoGameState {
 public:
  CartoonsGameState() = default;

  // Its own name in the log, not the shared base's.
  std::optional<std::string> LogName() const override;
};

}  // namespace Velmoor::App::VideoContents
