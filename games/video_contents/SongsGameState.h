#pragma once
// The state that runs the cartoons (the names are crossed on purpose: the content registry pairs
// each module's content with its state, whatever they are called). It adds nothing to the video
// content's state.

#include <optional>
#include <string>

#include "shell/content/video/VideoGameState.h"

namespace Velmoor::App::VideoContents {

class SongsGameState final : public VideoGameState {
 public:
  SongsGameState() = default;

  // Its own name in the log, not the shared base's.
  std::optional<std::string> LogName() const override;
};

}  // namespace Velmoor::App::VideoContents
