#pragma once
// The authored assets of one story, loaded from the story's own bundle: its configuration and a
// graph of page assets starting at the first page. A normal page leads to one next page (none
// ends the story); a fork page offers a left and a right branch, each with the narration that
// presents it and the one that follows its choice. A fork that remembers its choice changes the
// skin of the pictures of the pages after it.

#include <string>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::App::BedtimeStories {

enum class PageType : int { Normal = 0, Fork = 1 };

// A background sound: its clip (none: the story's is used), volume and delay.
struct StorySoundData {
  Platform::Ref<Platform::AudioClip> Clip;
  float Volume = 1.0f;
  float Delay = 0.0f;
};

class StoryPageConfigBase : public Platform::ScriptableObject {
 public:
  virtual BedtimeStories::PageType PageType() const = 0;
  virtual bool RememberForkChoose() const = 0;
  bool IsFork() const { return PageType() == BedtimeStories::PageType::Fork; }

  // The document's fields. On a fork page the background is the left option's picture.
  Platform::Ref<Platform::GameObject> Background;
  StorySoundData BackgroundSound;
  // The narration clip's name; on a fork page the question.
  std::string SoundId;

 protected:
  StoryPageConfigBase() = default;
};

class StoryPageConfig final : public StoryPageConfigBase {
 public:
  StoryPageConfig() = default;
  BedtimeStories::PageType PageType() const override { return BedtimeStories::PageType::Normal; }
  bool RememberForkChoose() const override { return false; }

  Platform::Ref<StoryPageConfigBase> NextPage;
};

class StoryPageConfigFork final : public StoryPageConfigBase {
 public:
  StoryPageConfigFork() = default;
  BedtimeStories::PageType PageType() const override { return BedtimeStories::PageType::Fork; }
  bool RememberForkChoose() const override { return RememberChoose; }

  // The right option's picture.
  Platform::Ref<Platform::GameObject> Foreground;
  Platform::Ref<StoryPageConfigBase> LeftPage;
  std::string LeftSoundId;
  std::string LeftSoundFinalId;
  Platform::Ref<StoryPageConfigBase> RightPage;
  std::string RightSoundId;
  std::string RightSoundFinalId;
  bool RememberChoose = false;
};

class StoryConfig final : public Platform::ScriptableObject {
 public:
  StoryConfig() = default;

  std::string NameTid;
  Platform::Ref<StoryPageConfigBase> FirstPage;
  StorySoundData BackgroundSound;
};

// The narration clips of one language; a narration id names a clip by its asset name.
class LocalizedSoundsDB final : public Platform::ScriptableObject {
 public:
  LocalizedSoundsDB() = default;

  // The first clip of that name; none when absent or for an empty id.
  Platform::Ref<Platform::AudioClip> FindSound(const std::string& id) const;

  std::vector<Platform::Ref<Platform::AudioClip>> Sounds;
};

}  // namespace Velmoor::App::BedtimeStories
