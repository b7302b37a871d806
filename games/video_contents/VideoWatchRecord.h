#pragma once
// The watch record a video content keeps with the account, as the skill exercises read it: none
// without the descriptor, the account or a registered record.

#include <memory>

#include "shell/content/video/VideoGameContent.h"
#include "shell/content/video/VideoStateData.h"

namespace Velmoor::App::VideoContents {

std::shared_ptr<VideoStateData> WatchRecordOf(const Platform::Ref<VideoGameContent>& content);

}  // namespace Velmoor::App::VideoContents
