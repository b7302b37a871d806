#pragma once
// The video activity's description: the player view template and one video per language, each
// with its three qualities and subtitles as paths relative to the edition's video server.

#include <string>
#include <vector>

#include "edition/core/data/MarwenDescriptions.h"
#include "framework/engine/assets/AssetReference.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::Marwen::Core {

struct MarwenVideoActivityLocalizedItem {
  // The language's name, as the localiser names languages ("English", "Russian").
  std::string Language;
  std::string Quality360;
  std::string Quality540;
  std::string Quality720;
  // Empty when the video has none.
  std::string Subtitles;
  bool operator==(const MarwenVideoActivityLocalizedItem&) const = default;
};

class MarwenVideoActivity : public MarwenActivityDescription {
 public:
  MarwenVideoActivity() = default;

  // The first entry of exactly that language, else the first "English" one; none when neither
  // exists.
  const MarwenVideoActivityLocalizedItem* GetForLanguage(const std::string& language) const;

  Quarn::Engine::AssetReference<Platform::GameObject> VideoView;
  std::vector<MarwenVideoActivityLocalizedItem> Videos;
};

}  // namespace Velmoor::Marwen::Core
