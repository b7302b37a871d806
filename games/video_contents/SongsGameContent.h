#pragma once
// The songs' content descriptor, as the cartoons' one: its own type keys its watch record with
// the account and its pairing with a state.

#include "shell/content/video/VideoGameContent.h"

namespace Velmoor::App::VideoContents {

class SongsGameContent final : public VideoGameContent {
 public:
  SongsGameContent() = default;
};

}  // namespace Velmoor::App::VideoContents
