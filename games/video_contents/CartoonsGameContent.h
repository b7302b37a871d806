#pragma once
// The cartoons' content descriptor. Everything comes from the video content it specialises; its
// own class is what counts: the account keeps the watch record (VideoStateData, in the content's
// save file) under this type, and the content registry pairs it with its state.

#include "shell/content/video/VideoGameContent.h"

namespace Velmoor::App::VideoContents {

class CartoonsGameContent final : public VideoGameContent {
 public:
  CartoonsGameContent() = default;
};

}  // namespace Velmoor::App::VideoContents
