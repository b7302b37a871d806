#pragma once
// The descriptor of a video content (songs, cartoons): a bundled game whose configuration asset
// lists the videos. Its save record stays on the device: it keeps no server save.

#include <memory>
#include <vector>

#include "framework/engine/assets/AssetReference.h"
#include "shell/content/BundledGameContent.h"
#include "shell/content/video/VideoConfig.h"

namespace Velmoor::App {

class VideoGameContent : public BundledGameContent {
 public:
  VideoGameContent() = default;

  Quarn::Engine::AssetReference<VideoConfig>& Config() noexcept { return _config; }
  // The save record (VideoStateData) in the content's save file.
  void RegisterContentData(FunvaleAccount& account) override;
  std::vector<std::shared_ptr<Rarerar::Data::IServerSerializableData>> GetServerSerializableData(
      FunvaleAccount&) override {
    return {};
  }

  // The document's field.
  Quarn::Engine::AssetReference<VideoConfig> _config;
};

}  // namespace Velmoor::App
