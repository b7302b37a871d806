#pragma once
// The component on a page picture's template that maps the remembered choices ("ab" after left
// then right) to one of its skeleton's skins.

#include <string>
#include <vector>

#include "platform/animation/SkeletonRenderer.h"
#include "platform/engine/MonoBehaviour.h"

namespace Velmoor::App::BedtimeStories {

struct SkinSettings {
  std::string Id;
  std::string SkinId;
};

class StoryPageSkinChanger final : public Platform::MonoBehaviour {
 public:
  StoryPageSkinChanger() = default;

  // The skin of the first setting whose Id equals `skinId`; without a match the skin stays.
  void SetSkin(const std::string& skinId);

  // The document's fields.
  Platform::Ref<Platform::SkeletonRenderer> _skeletonMecanim;
  std::vector<SkinSettings> _skinsSettings;
};

}  // namespace Velmoor::App::BedtimeStories
