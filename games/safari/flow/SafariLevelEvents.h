#pragma once
// The argument records of the level flow's events: a level starts, a level is complete (the
// window request), a candy is earned, a present is earned, the level set changes, the progress is
// reset to the set.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "games/safari/flow/SafariLevels.h"
#include "games/safari/kit/EventsManager.h"
#include "games/safari/kit/InterfaceArgs.h"
#include "platform/engine/math/Vector3.h"

namespace Velmoor::App::Safari {

class NewLevelEventArgs final : public EventsManagerArgs {
 public:
  NewLevelEventArgs() : EventsManagerArgs(GlobalEvents::LevelStart) {}

  std::string newLevel;
  // The child's list as it stands.
  std::vector<std::optional<std::string>> completedLevels;
  Platform::Ref<Safari::SafariLevelsSet> SafariLevelsSet;
};

// The request for "LevelCompleteWindow".
class LevelCompleteEventArgs final : public ShowWindowArgs {
 public:
  LevelCompleteEventArgs() : ShowWindowArgs("LevelCompleteWindow") {}

  std::string levelID;
  std::int32_t candiesCount = 0;
  std::int32_t completionLevel = 0;
  LevelOption nextLevel;
};

class CandyRewardedEventArgs final : public EventsManagerArgs {
 public:
  CandyRewardedEventArgs() : EventsManagerArgs(GlobalEvents::CandyRewarded) {}

  // The source's GUID ("" for a source without one); none for a level's candies.
  std::optional<std::string> guid;
  bool levelReward = false;
  Platform::Vector3 globalPosition;
};

class ShowRewardEventArgs final : public EventsManagerArgs {
 public:
  ShowRewardEventArgs() : EventsManagerArgs(GlobalEvents::ShowReward) {}

  std::int32_t rewardID = 0;
  std::int32_t nextLevelAmount = 0;
};

class ChangeLevelSetEventArgs final : public EventsManagerArgs {
 public:
  ChangeLevelSetEventArgs() : EventsManagerArgs(GlobalEvents::ChangeLevelSet) {}

  std::string id;
  bool fullReset = false;
};

class KeepLevelSetReset final : public EventsManagerArgs {
 public:
  KeepLevelSetReset() : EventsManagerArgs(GlobalEvents::FullReset) {}
};

}  // namespace Velmoor::App::Safari
