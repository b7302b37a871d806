#pragma once
// ClassroomDebugUtil: the testers' pages of the developer debug menu that start any classroom
// activity with one of its descriptor's sample parameter sets. A "Block N" button per curriculum
// block opens that block's activities (filterable by the words of their names: a header tag per
// word that more than two of them share); an activity opens its sample levels; a level hands a
// fresh activity record to the caller, who starts it.
//
// Every page is a new "Classroom" group handed to onGroupCreated before its first button, so the
// caller can dispose the page before (and with it the group's previous buttons). A page replaced
// from one of its own buttons is gone when that button's action returns; the actions here keep
// what they need on the stack. The word tags of the block page shown last are static, as the
// menu has one block page at a time. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/Delegate.h"
#include "classroom/activities/base/ClassroomActivityData.h"
#include "classroom/core/OrderedMap.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Color.h"

namespace Velmoor::App {
class ContextDebugMenuGroup;
}

namespace Velmoor::App::Classroom {

class ClassroomActivityDescriptor;

struct ClassroomDebugUtil {
  using Descriptor = Platform::Ref<ClassroomActivityDescriptor>;
  using Descriptors = std::vector<Descriptor>;
  // Block index → its descriptors in debug order.
  using ActivitiesByBlocks = std::map<std::int32_t, Descriptors>;
  using GroupCreated = Base::Action<const std::shared_ptr<ContextDebugMenuGroup>&>;
  using ActivityClicked = Base::Action<const ClassroomActivityData&>;

  static constexpr const char* GroupName = "Classroom";
  // Names of 31 characters or more get a smaller title (50 / (length / 30)).
  static constexpr std::size_t LongTitleLength = 31;

  static const std::vector<Platform::Color> DebugColors;
  static const std::vector<std::pair<std::string, Platform::Color>> DebugColorsForWords;
  // Word → the descriptors of the block page whose names hold it, each once, words in order of
  // first appearance.
  static inline OrderedMap<Descriptors> BlockWords;
  static inline std::set<std::string> SelectedTagWords;

  // The classroom's activity descriptors (sorted by debug order) by DebugBlockIndex; empty
  // without the classroom service or its activity configuration.
  static ActivitiesByBlocks GetActivitiesByBlocks();
  static ActivitiesByBlocks GetActivitiesByBlocks(const Descriptors& descriptors);

  // One "Block {index + 1}" button per block, in ascending index order, on `group`.
  static void AddBlockButtons(ContextDebugMenuGroup& group, GroupCreated onGroupCreated,
                              ActivityClicked activityClicked, Base::Action<> onBlockExit);
  static void AddBlockButtons(ContextDebugMenuGroup& group, const ActivitiesByBlocks& blocks,
                              GroupCreated onGroupCreated, ActivityClicked activityClicked,
                              Base::Action<> onBlockExit);

  // The block page, made the visible group.
  static std::shared_ptr<ContextDebugMenuGroup> CreateActivityBlockButtons(
      GroupCreated onGroupCreated, const Descriptors& activities, std::int32_t blockIndex,
      ActivityClicked activityClicked, Base::Action<> onBlockExit);
  // The sample levels of one activity, made the visible group.
  static std::shared_ptr<ContextDebugMenuGroup> CreateActivityLevelButtons(
      const Descriptor& descriptor, GroupCreated onGroupCreated, ActivityClicked clicked,
      Base::Action<> onExit);

  // A button whose action may replace the page it is on; none keeps the default text size.
  static void AddPageButton(ContextDebugMenuGroup& group, const std::string& title,
                            Base::Action<> action, std::optional<int> textSize = std::nullopt);

  // ---- the pieces of the block page ----
  // The words of an activity name: every "Math" removed, split at case and letter boundaries
  // ("MathNumberGatesAB2" → "Number", "Gates", "AB", "2").
  static std::vector<std::string> SplitWords(const std::string& activityName);
  // The tags of BlockWords: words held by more than two descriptors, most first (ties in order
  // of appearance).
  static std::vector<std::string> TagWords();
  // The title size of an activity button for its blank-separated name; none keeps the default.
  static std::optional<int> TitleTextSize(const std::string& spacedName);
  // The colour of each tag, in the order given.
  static std::vector<Platform::Color> TagColors(const std::vector<std::string>& tags);
};

}  // namespace Velmoor::App::Classroom
