#pragma once
// The video content's configuration: the player, the selection and theater templates, the
// selection view, the videos with their covers and quality sources, and the wagon's texts.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::App {

enum class VideoQuality : std::int32_t { Low = 0, SD = 1, HD = 2 };

class VideoData final : public Platform::ScriptableObject {
 public:
  enum class ItemType : std::int32_t { None = -1, Story = 0, Cartoon = 1, Song = 2 };

  std::int32_t Id = 0;
  std::int32_t Order = 0;
  std::string TitleKey;
  std::string DescriptionKey;
  Platform::Ref<Platform::Sprite> Cover;
  bool ComingSoon = false;
  bool IsNew = false;
  ItemType Type = ItemType::None;
  // The sources of the available qualities.
  std::vector<std::string> Qualities;
};

class VideoConfig final : public Platform::ScriptableObject {
 public:
  Platform::Ref<Platform::GameObject> Video;
  Platform::Ref<Platform::GameObject> Selection;
  Platform::Ref<Platform::GameObject> Theater;
  Platform::Ref<Platform::GameObject> View;
  std::vector<Platform::Ref<VideoData>> Videos;
  Platform::Ref<Platform::Sprite> Background;
  std::string TitleLocalizationKey;
  std::string DescriptionLocalizationKey;
};

}  // namespace Velmoor::App
