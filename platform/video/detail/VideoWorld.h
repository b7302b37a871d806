#pragma once
// The enabled video players of one engine and their frame hook (render phase). The engine's
// "Video" extension (VideoExtension.h), so it ends with its engine.

#include <string_view>
#include <vector>

#include "platform/engine/EngineExtension.h"

namespace Platform {
class VideoPlayer;
}

namespace Platform::detail {

class VideoWorld final : public EngineExtension {
 public:
  static constexpr std::string_view kName = "Video";

  // The current engine's; InvalidOperationException without an engine or without the extension.
  static VideoWorld& Current();
  // Null without an engine or without the extension.
  static VideoWorld* Existing();

  VideoWorld();

  void Add(VideoPlayer* player);
  void Remove(VideoPlayer* player);

 private:
  void Update();

  std::vector<VideoPlayer*> players_;
};

}  // namespace Platform::detail
