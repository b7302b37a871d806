#pragma once
// The video content's configuration: the player, the selection and theater templates, the
// selection view, the videos with their covers and quality sources, and the wagon's texts.
//
// A video's Qualities hold one address part per quality, indexed by VideoQuality, relative to
// the host's base address; a list of one serves every quality. GetUrl gives the part for a
// quality escaped for a URI (blanks and other characters a URI may not hold are percent-encoded,
// "/", ":", "?" and the other reserved ones stay) and throws "Qualities not defined in video"
// (IndexOutOfRangeException) for a video without qualities.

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
  using VideoQuality = App::VideoQuality;

  VideoData() = default;
  // Id and order stay 0.
  VideoData(std::string titleKey, ItemType type, std::vector<std::string> qualities);
  // A new asset where no authored one exists.
  static Platform::Ref<VideoData> Create(std::string titleKey, ItemType type,
                                         std::vector<std::string> qualities);

  std::string GetUrl(VideoQuality quality) const;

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
