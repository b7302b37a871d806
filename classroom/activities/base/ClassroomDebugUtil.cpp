/*
 * Builds the debug menu pages that lead from a block to an activity and on to one of its sample
 * levels. A block button opens a page whose tag buttons filter activities by the words of their
 * names; an activity's button opens its level page, where a level button hands a filled
 * ClassroomActivityData to the click callback. Each page is a new group, passed to onGroupCreated
 * before its buttons are added. BlockWords and SelectedTagWords are shared state that is cleared
 * whenever a block page is made, so they describe the block page opened last.
 */
#include "classroom/activities/base/ClassroomDebugUtil.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "base/Text.h"
#include "classroom/activities/base/ClassroomActivityConfig.h"
#include "classroom/activities/base/ClassroomActivityDescriptor.h"
#include "classroom/core/ClassroomData.h"
#include "framework/core/logging/LogUtil.h"
#include "shell/app/debug/ContextDebugMenuGroup.h"
#include "shell/app/services/IClassroomService.h"

namespace Velmoor::App::Classroom {

using Quarn::LogUtil;

namespace {

const Platform::Color kYellow(1.0f, 0.92156863f, 0.015686275f, 1.0f);
const Platform::Color kExitBlue(0.3f, 0.5f, 1.0f, 1.0f);

// A page replaced from its own button is destroyed while that button's action runs: the copy on
// the stack keeps the action's captures alive until it returns.
Base::Action<> Detached(Base::Action<> action) {
  return [action = std::move(action)] {
    if (!action) return;
    const Base::Action<> run = action;
    run();
  };
}

void AddButton(ContextDebugMenuGroup& group, const std::string& title, Base::Action<> action,
               std::optional<int> textSize = std::nullopt) {
  ClassroomDebugUtil::AddPageButton(group, title, std::move(action), textSize);
}

// The shown function decides how a word is displayed, so one loop builds both the coloured title
// and the plain text used to measure it.
std::string Join(const std::vector<std::string>& words,
                 const Base::Func<std::string, const std::string&>& shown) {
  std::string text;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) text += ' ';
    text += shown(words[i]);
  }
  return text;
}

// An exact, case-sensitive match. The pointer refers to an element of the static list and is null
// for words without a fixed colour.
const Platform::Color* FixedWordColor(const std::string& word) {
  for (const auto& [fixed, color] : ClassroomDebugUtil::DebugColorsForWords)
    if (fixed == word) return &color;
  return nullptr;
}

std::string NameOf(const ClassroomDebugUtil::Descriptor& descriptor) {
  return descriptor ? descriptor->Name() : std::string{};
}

}  // namespace

const std::vector<Platform::Color> ClassroomDebugUtil::DebugColors = {
    {0.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 0.92156863f, 0.015686275f, 1.0f},
    {0.0f, 1.0f, 0.0f, 1.0f}, {0.9f, 0.6f, 0.6f, 1.0f},
    {1.0f, 0.6f, 0.2f, 1.0f}, {1.0f, 0.0f, 1.0f, 1.0f},
    {0.1f, 0.6f, 1.0f, 1.0f}, {0.7f, 1.0f, 0.3f, 1.0f},
    {1.0f, 1.0f, 1.0f, 1.0f}};

const std::vector<std::pair<std::string, Platform::Color>> ClassroomDebugUtil::DebugColorsForWords =
    {{"More", {0.2f, 1.0f, 0.6f, 1.0f}},
     {"Number", {1.0f, 0.5f, 0.6f, 1.0f}},
     {"Numbers", {1.0f, 0.5f, 0.6f, 1.0f}},
     {"Less", {1.0f, 0.2f, 0.2f, 1.0f}},
     {"Preassesment", {0.5f, 0.2f, 0.2f, 1.0f}}};

void ClassroomDebugUtil::AddPageButton(ContextDebugMenuGroup& group, const std::string& title,
                                       Base::Action<> action, std::optional<int> textSize) {
  Base::Action<> run = Detached(std::move(action));
  if (textSize) {
    group.AddButton(title, std::move(run), false, *textSize);
    return;
  }
  group.AddButton(title, [run = std::move(run)](DebugButtonController&) { run(); });
}

// ---- blocks ----

ClassroomDebugUtil::ActivitiesByBlocks ClassroomDebugUtil::GetActivitiesByBlocks() {
  // A missing service and a missing configuration both give an empty result, and then no block
  // buttons are added.
  const std::shared_ptr<IClassroomService> service = ClassroomUtils::Service();
  const Platform::Ref<ClassroomActivityConfig> config =
      service ? service->ActivityConfig() : Platform::Ref<ClassroomActivityConfig>{};
  if (!config) return {};
  return GetActivitiesByBlocks(config->ActivityDescriptors());
}

ClassroomDebugUtil::ActivitiesByBlocks ClassroomDebugUtil::GetActivitiesByBlocks(
    const Descriptors& descriptors) {
  // Keys are the zero-based DebugBlockIndex; within a block the activities keep the list's order,
  // and null entries are dropped.
  ActivitiesByBlocks blocks;
  for (const Descriptor& descriptor : descriptors)
    if (descriptor) blocks[descriptor->DebugBlockIndex()].push_back(descriptor);
  return blocks;
}

void ClassroomDebugUtil::AddBlockButtons(ContextDebugMenuGroup& group, GroupCreated onGroupCreated,
                                         ActivityClicked activityClicked,
                                         Base::Action<> onBlockExit) {
  AddBlockButtons(group, GetActivitiesByBlocks(), std::move(onGroupCreated),
                  std::move(activityClicked), std::move(onBlockExit));
}

void ClassroomDebugUtil::AddBlockButtons(ContextDebugMenuGroup& group,
                                         const ActivitiesByBlocks& blocks,
                                         GroupCreated onGroupCreated,
                                         ActivityClicked activityClicked,
                                         Base::Action<> onBlockExit) {
  for (const auto& [index, activities] : blocks) {
    // The captures are copies, so a block button keeps the activities found when it was made.
    // Index 0 is shown as Block 1.
    AddButton(group, Base::Format("Block {0}", index + 1),
              [onGroupCreated, activities, index, activityClicked, onBlockExit] {
                CreateActivityBlockButtons(onGroupCreated, activities, index, activityClicked,
                                           onBlockExit);
              });
  }
}

// ---- the block page ----

std::vector<std::string> ClassroomDebugUtil::SplitWords(const std::string& activityName) {
  // With Math removed, MathCountTo10 becomes Count, To and 10: T after t starts a word, and 1
  // after o leaves the letters. Decoding first lets the case tests see whole characters rather
  // than UTF-8 bytes.
  const std::u32string name = Base::Text::DecodeUtf8(Base::Text::Replace(activityName, "Math", ""));
  std::u32string spaced;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (i > 0) {
      const char32_t before = name[i - 1];
      const char32_t at = name[i];
      // Finds the last capital of a run when it starts a word: ABCount splits before C, because o
      // follows, giving AB and Count.
      const bool upperThenWord = Base::Text::IsUpper(before) && Base::Text::IsUpper(at) &&
                                 i + 1 < name.size() && Base::Text::IsLower(name[i + 1]);
      const bool intoUpper = !Base::Text::IsUpper(before) && Base::Text::IsUpper(at);
      const bool outOfLetters = Base::Text::IsLetter(before) && !Base::Text::IsLetter(at);
      if (upperThenWord || intoUpper || outOfLetters) spaced += U' ';
    }
    spaced += name[i];
  }
  // A name that already has spaces, such as Foo Bar, gains more of them; the empty pieces this
  // makes are dropped.
  return Base::Text::Split(Base::Text::EncodeUtf8(spaced), U' ',
                           Base::Text::StringSplitOptions::RemoveEmptyEntries);
}

std::vector<std::string> ClassroomDebugUtil::TagWords() {
  std::vector<std::pair<std::string, std::size_t>> shared;
  // A word becomes a tag once at least three activities hold it.
  for (const auto& [word, descriptors] : BlockWords)
    if (descriptors.size() > 2) shared.emplace_back(word, descriptors.size());
  // The most shared words come first, and the stable sort leaves equal counts in the order of
  // BlockWords. The result also sets the order in which TagColors hands out colours.
  std::stable_sort(shared.begin(), shared.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  std::vector<std::string> tags;
  for (const auto& [word, count] : shared) tags.push_back(word);
  return tags;
}

std::vector<Platform::Color> ClassroomDebugUtil::TagColors(const std::vector<std::string>& tags) {
  std::vector<Platform::Color> colors;
  std::size_t next = 0;
  for (const std::string& tag : tags) {
    if (const Platform::Color* fixed = FixedWordColor(tag)) {
      colors.push_back(*fixed);
      continue;
    }
    // Words with a fixed colour use up no palette entry. The palette has nine colours, so the
    // ninth and all later tags without a fixed colour share the last one.
    colors.push_back(DebugColors[std::min(next, DebugColors.size() - 1)]);
    ++next;
  }
  return colors;
}

std::optional<int> ClassroomDebugUtil::TitleTextSize(const std::string& spacedName) {
  const std::size_t length = Base::Text::CodePointCount(spacedName);
  if (length < LongTitleLength) return std::nullopt;
  // From LongTitleLength on, the size shrinks as the title grows: by this formula 45 code points
  // give 50 / 1.5, rounded down to 33, and 60 give 25.
  return static_cast<int>(std::floor(50.0 / (static_cast<double>(length) / 30.0)));
}

std::shared_ptr<ContextDebugMenuGroup> ClassroomDebugUtil::CreateActivityBlockButtons(
    GroupCreated onGroupCreated, const Descriptors& activities, std::int32_t blockIndex,
    ActivityClicked activityClicked, Base::Action<> onBlockExit) {
  // TagWords counts whatever BlockWords holds, and a tag chosen on an earlier page must not filter
  // this one, so both start empty.
  BlockWords.Clear();
  SelectedTagWords.clear();
  auto group = std::make_shared<ContextDebugMenuGroup>(GroupName);
  if (onGroupCreated) onGroupCreated(group);

  std::vector<std::pair<Descriptor, std::vector<std::string>>> named;
  for (const Descriptor& activity : activities) {
    if (!activity) continue;
    std::vector<std::string> words = SplitWords(activity->Name());
    for (const std::string& word : words) {
      Descriptors* holders = BlockWords.Find(word);
      if (!holders) holders = &BlockWords.Set(word, {});
      // An activity counts once per word even when its name repeats it, so each list's size is a
      // number of activities. The holders pointer is not kept past this step, before the next Set.
      if (std::find(holders->begin(), holders->end(), activity) == holders->end())
        holders->push_back(activity);
    }
    named.emplace_back(activity, std::move(words));
  }
  // Runs after the loop, since a word's count is known only when all names are split. TagColors
  // returns one colour per tag, so colors[i] belongs to tags[i].
  const std::vector<std::string> tags = TagWords();
  const std::vector<Platform::Color> colors = TagColors(tags);
  std::map<std::string, Platform::Color> tagColors;
  for (std::size_t i = 0; i < tags.size(); ++i) tagColors.emplace(tags[i], colors[i]);

  // Reopening this page from an activity's level page starts it afresh.
  const Base::Action<> reopen = [onGroupCreated, activities, blockIndex, activityClicked,
                                 onBlockExit] {
    CreateActivityBlockButtons(onGroupCreated, activities, blockIndex, activityClicked,
                               onBlockExit);
  };
  // The group keeps its tag buttons and they keep showActivities; a strong reference inside it
  // would close the circle and keep the page alive.
  const std::weak_ptr<ContextDebugMenuGroup> weakGroup = group;
  const auto showActivities =
      std::make_shared<Base::Action<>>([weakGroup, named, tagColors, blockIndex, activityClicked,
                                        onGroupCreated, onBlockExit, reopen] {
        const std::shared_ptr<ContextDebugMenuGroup> page = weakGroup.lock();
        if (!page) return;
        page->ClearButtons();
        AddButton(*page,
                  "< " + LogUtil::Red("exit") + " " +
                      LogUtil::Colored("Block#" + std::to_string(blockIndex + 1), kYellow),
                  onBlockExit);
        for (const auto& [activity, words] : named) {
          // With no tag selected every activity is listed; several selected tags widen the list,
          // since one matching word is enough.
          const bool shown = SelectedTagWords.empty() ||
                             std::any_of(words.begin(), words.end(), [](const std::string& word) {
                               return SelectedTagWords.contains(word);
                             });
          if (!shown) continue;
          const std::string title = Join(words, [&tagColors](const std::string& word) {
            const auto tag = tagColors.find(word);
            return tag == tagColors.end() ? word : LogUtil::Colored(word, tag->second);
          });
          // The text size is measured on the plain words, because the colour markup in title would
          // count towards its length.
          AddButton(
              *page, title,
              [activity, onGroupCreated, activityClicked, reopen] {
                CreateActivityLevelButtons(activity, onGroupCreated, activityClicked, reopen);
              },
              TitleTextSize(Join(words, [](const std::string& word) { return word; })));
        }
      });

  for (std::size_t i = 0; i < tags.size(); ++i) {
    const std::string word = tags[i];
    const std::string colored = LogUtil::Colored(word, colors[i]);
    group->AddButton(
        [word, colored](DebugControlBase&) {
          return SelectedTagWords.contains(word) ? "[" + colored + "]" : colored;
        },
        [word, showActivities](DebugButtonController& button) {
          // erase returns 0 for a tag that was not selected, so one press switches the tag on and
          // the next switches it off.
          if (!SelectedTagWords.erase(word)) SelectedTagWords.insert(word);
          button.UpdateTitle();
          // The copy holds the captures should the rebuild destroy the button whose action is
          // running; button itself is not used after this point.
          const Base::Action<> show = *showActivities;
          show();
        },
        true);
  }
  (*showActivities)();
  group->SetActive();
  return group;
}

// ---- the level page ----

std::shared_ptr<ContextDebugMenuGroup> ClassroomDebugUtil::CreateActivityLevelButtons(
    const Descriptor& descriptor, GroupCreated onGroupCreated, ActivityClicked clicked,
    Base::Action<> onExit) {
  auto group = std::make_shared<ContextDebugMenuGroup>(GroupName);
  if (onGroupCreated) onGroupCreated(group);
  const std::string name = NameOf(descriptor);
  // A null descriptor leaves a page with an empty name and just this exit button.
  AddButton(*group, "< exit " + LogUtil::Colored(name, kExitBlue), std::move(onExit));
  if (descriptor) {
    const std::vector<DebugLevelDescriptor>& levels = descriptor->DebugLevels();
    for (std::size_t i = 0; i < levels.size(); ++i) {
      std::string title = LogUtil::Green("Level:" + std::to_string(i));
      for (const StringProperty& property : levels[i].DebugStringProperties())
        title += " " + property.Name() + ":" + LogUtil::Colored(property.Value(), kYellow);
      const auto index = static_cast<std::int32_t>(i);
      AddButton(*group, title, [descriptor, name, index, clicked] {
        if (!descriptor || !clicked) return;
        // Id and LevelId stay empty, so the receiver knows the activity only by Config, the
        // descriptor's asset name. A level without string properties also gets no default video
        // paths.
        ClassroomActivityData data;
        data.Config = name;
        descriptor->FillProperties(data.Properties, index);
        clicked(data);
      });
    }
  }
  group->SetActive();
  return group;
}

}  // namespace Velmoor::App::Classroom
