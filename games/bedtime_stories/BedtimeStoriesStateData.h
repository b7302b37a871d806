#pragma once
// The bedtime stories save record: the story last centred or opened in the menu (-1: none yet),
// the titles of the stories ever opened and of those played to the end, each once.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Velmoor::App::BedtimeStories {

struct BedtimeStoriesStateData {
  std::int32_t CurrentStoryIndex = -1;
  std::map<std::string, bool> ShownStories;
  std::vector<std::string> CompletedStories;

  bool operator==(const BedtimeStoriesStateData&) const = default;
};

}  // namespace Velmoor::App::BedtimeStories
