/*
 * Builds the classroom's debug pages and does the work behind their buttons. The first page is
 * made hidden; after that a button press builds a new page from the save as it then stands and
 * puts it in place of the old one. Page callbacks hold a weak state handle and copied ids, so once
 * the state is gone they build no page and start no level. Completing a block changes the local
 * store first, then copies the section into the server save. The last functions make activity and
 * section records, with ids that run on from a given index.
 */
#include "classroom/core/ClassroomDebug.h"

#include <memory>
#include <utility>

#include "classroom/activities/base/ClassroomActivityConfig.h"
#include "classroom/activities/base/ClassroomActivityDescriptor.h"
#include "classroom/activities/base/ClassroomDebugUtil.h"
#include "classroom/core/ClassroomData.h"
#include "classroom/core/ClassroomDataManager.h"
#include "classroom/core/ClassroomGameState.h"
#include "classroom/core/ClassroomSaveData.h"
#include "classroom/core/ClassroomService.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "shell/app/debug/ContextDebugMenuGroup.h"
#include "shell/app/debug/DebugMenuController.h"
#include "shell/content/bundles/AssetsManager.h"

namespace Velmoor::App::Classroom {

using Brisola::Funvale::AssetBundles::AssetsManager;

namespace {

using StateHandle = std::weak_ptr<Quarn::States::IState>;

// Gives null both when the state has been destroyed and when it is some other kind of state. The
// handle is typed to the base interface, hence the cast. The returned pointer keeps the state
// alive while the caller works with it.
std::shared_ptr<ClassroomGameState> Lock(const StateHandle& handle) {
  return std::dynamic_pointer_cast<ClassroomGameState>(handle.lock());
}

// Returns an empty reference when there is no service, so callers need a single test for a missing
// service and a missing config.
Platform::Ref<ClassroomActivityConfig> ActivityConfig() {
  const std::shared_ptr<ClassroomService> service = ClassroomGameState::Service();
  return service ? service->ActivityConfig() : Platform::Ref<ClassroomActivityConfig>{};
}

// A new page that replaces the state's group; none when the state is gone or the app has no
// debug menu.
std::shared_ptr<ContextDebugMenuGroup> NewPage(const StateHandle& handle) {
  const std::shared_ptr<ClassroomGameState> state = Lock(handle);
  // Both tests come before the group is created, so a refusal leaves the state's present page
  // where it is.
  if (!state || !Quarn::Service::IService::GetOrNull<DebugMenuController>()) return nullptr;
  auto page = std::make_shared<ContextDebugMenuGroup>(ClassroomDebugUtil::GroupName);
  // The page is installed while still empty; callers add the buttons and activate it afterwards.
  state->SetContextDebugMenuGroup(page);
  return page;
}

// Wraps one activity in a level that exists only in memory: it is passed straight to the state and
// never put into the store or the save here.
void StartDebugLevel(const StateHandle& handle, const ClassroomActivityData& activity) {
  const std::shared_ptr<ClassroomGameState> state = Lock(handle);
  if (!state) return;
  auto level = std::make_shared<ClassroomLevelData>();
  level->Id = ClassroomDebug::DebugLevelId;
  level->Result = 1;
  // Two copies of the same record, Id and properties included, so the level has two entries.
  level->Activities = {activity, activity};
  state->SelectLevel(level, std::nullopt, {});
}

// Declared ahead because the pages form a circle: main opens sections, sections opens blocks, and
// both lead back to main.
void ShowMainPage(const StateHandle& handle, bool visible);

void ShowBlocksPage(const StateHandle& handle, const std::string& sectionId) {
  const std::shared_ptr<ContextDebugMenuGroup> page = NewPage(handle);
  if (!page) return;
  // Added before the save is looked up, so a page with no save or an unknown section still has a
  // way back.
  ClassroomDebugUtil::AddPageButton(*page, "<", [handle] { ShowMainPage(handle, true); });
  const std::shared_ptr<ClassroomService> service = ClassroomGameState::Service();
  const std::shared_ptr<ClassroomSaveData> save = service ? service->Data() : nullptr;
  if (save && save->Sections) {
    // Uses find so that merely opening the page cannot add an empty section to the save.
    const auto section = save->Sections->find(sectionId);
    if (section != save->Sections->end() && section->second.Blocks) {
      for (const auto& [blockId, block] : *section->second.Blocks) {
        // The ids are copied into the callback because the button outlives this loop and the save
        // may have changed by the time it is pressed. Naming the copy is also needed before C++20,
        // where a structured binding cannot be captured directly.
        ClassroomDebugUtil::AddPageButton(
            *page, "Complete " + blockId, [sectionId, blockId = blockId] {
              ClassroomDebug::CompleteSectionBlock(sectionId, blockId);
            });
      }
    }
  }
  page->SetActive();
}

void ShowSectionsPage(const StateHandle& handle) {
  const std::shared_ptr<ContextDebugMenuGroup> page = NewPage(handle);
  if (!page) return;
  ClassroomDebugUtil::AddPageButton(*page, "<", [handle] { ShowMainPage(handle, true); });
  const std::shared_ptr<ClassroomService> service = ClassroomGameState::Service();
  const std::shared_ptr<ClassroomSaveData> save = service ? service->Data() : nullptr;
  if (save && save->Sections) {
    for (const auto& [sectionId, section] : *save->Sections) {
      // This button only opens the section's blocks, despite its label; nothing is completed until
      // a block is pressed on the next page.
      ClassroomDebugUtil::AddPageButton(
          *page, "Complete " + sectionId,
          [handle, sectionId = sectionId] { ShowBlocksPage(handle, sectionId); });
    }
  }
  page->SetActive();
}

// visible is false when the menu is first set up, so the page does not pop up on entry, and true
// when a back button returns here.
void ShowMainPage(const StateHandle& handle, bool visible) {
  const std::shared_ptr<ContextDebugMenuGroup> page = NewPage(handle);
  if (!page) return;
  ClassroomDebugUtil::AddPageButton(*page, "ResetProgress", [] {
    if (const std::shared_ptr<ClassroomService> service = ClassroomGameState::Service())
      service->ResetProgress();
  });
  ClassroomDebugUtil::AddPageButton(*page, "CompletedSection",
                                    [handle] { ShowSectionsPage(handle); });
  ClassroomDebugUtil::AddPageButton(*page, "LoadAllBundles",
                                    [] { ClassroomDebug::LoadBundlesForAllActivities(); });
  // The three callbacks let the helper install a page it has built, start a chosen activity and
  // return to this page, without knowing the state itself.
  ClassroomDebugUtil::AddBlockButtons(
      *page,
      [handle](const std::shared_ptr<ContextDebugMenuGroup>& blockPage) {
        if (const std::shared_ptr<ClassroomGameState> state = Lock(handle))
          state->SetContextDebugMenuGroup(blockPage);
      },
      [handle](const ClassroomActivityData& activity) { StartDebugLevel(handle, activity); },
      [handle] { ShowMainPage(handle, true); });
  if (visible) page->SetActive();
}

// Called after the descriptor has filled the record, so these four values are the last ones set.
void SetProperties(ClassroomActivityData& activity, const std::string& quality360,
                   const std::string& quality540, const std::string& quality720) {
  activity.Properties.Set("titleKey", "");
  activity.Properties.Set("quality360", quality360);
  activity.Properties.Set("quality540", quality540);
  activity.Properties.Set("quality720", quality720);
}

}  // namespace

// The state must already be owned by a shared_ptr. Otherwise weak_from_this gives an empty handle
// and no page is built.
void ClassroomDebug::InitDebugMenu(ClassroomGameState& state) {
  ShowMainPage(state.weak_from_this(), false);
}

void ClassroomDebug::CompleteSectionBlock(const std::string& sectionId,
                                          const std::string& blockId) {
  const std::shared_ptr<ClassroomService> service = ClassroomGameState::Service();
  const std::shared_ptr<ClassroomDataManager> store = service ? service->LocalData() : nullptr;
  const std::shared_ptr<ClassroomSectionData> section =
      store ? store->GetSectionData(sectionId) : nullptr;
  // A missing service or store also arrives here as a null section, which is why service can be
  // used further down without another test.
  if (!section) return;
  const std::shared_ptr<ClassroomBlockData> block = section->GetBlock(blockId);
  if (!block) {
    Quarn::LogUtil::LogError("Classroom debug: section " + sectionId + " has no block " + blockId);
    return;
  }
  bool comingSoon = false;
  // Results of -1 and 2 become 0 and 2: existing results are kept. A coming-soon level is not
  // touched, but its presence keeps the block from being marked completed, even though the other
  // levels are still filled in.
  for (const std::shared_ptr<ClassroomLevelData>& level : block->Levels) {
    if (!level) continue;
    if (level->ComingSoon) {
      comingSoon = true;
    } else if (level->Result < 0) {
      level->Result = 0;
    }
  }
  if (!comingSoon) {
    block->Completed = true;
    // Completion is recorded twice, on the block and through the store, and the two must agree.
    // This call takes the block id first, the reverse of this method's own order.
    store->SetBlockCompleted(blockId, sectionId, true);
  }
  const std::shared_ptr<ClassroomSaveData> save = service->Data();
  if (!save) return;
  // Must come before the send, since the save knows nothing of the changes made to the store until
  // the section is copied in.
  save->UpdateSectionDetailSave(*section);
  service->SaveToServerIfNeeded();
}

// Repeats are kept: a bundle named by two descriptors, or by one and the common list, appears
// twice. Empty descriptor entries are skipped, and without a config the list is empty.
std::vector<std::string> ClassroomDebug::AllActivityBundleNames() {
  const Platform::Ref<ClassroomActivityConfig> config = ActivityConfig();
  if (!config) return {};
  std::vector<std::string> names;
  for (const Platform::Ref<ClassroomActivityDescriptor>& descriptor :
       config->ActivityDescriptors()) {
    if (!descriptor) continue;
    names.push_back(descriptor->MainBundle());
    const std::vector<std::string>& additional = descriptor->AdditionalBundles();
    names.insert(names.end(), additional.begin(), additional.end());
  }
  const std::vector<std::string>& common = config->CommonActivitiesBundles();
  names.insert(names.end(), common.begin(), common.end());
  return names;
}

void ClassroomDebug::LoadBundlesForAllActivities() {
  const std::shared_ptr<AssetsManager> manager = AssetsManager::Instance();
  if (!manager) return;
  const Brisola::Funvale::AssetBundles::BundleQueryState query =
      manager->GetBundlesQuery(AllActivityBundleNames());
  // The same query is tested and then downloaded, so both steps concern the same bundles.
  if (query.IsDownloaded()) return;
  manager->StartDownloadQuery(query, {}, {});
}

// ---- fixtures ----

std::vector<ClassroomActivityData> ClassroomDebug::GetClassroomLevelActivities(
    std::int32_t levelId, std::int32_t startActivityId, std::int32_t count,
    const std::string& descriptorName,
    const Base::Action<std::int32_t, ClassroomActivityProperties&>& onParametersAdded) {
  std::vector<ClassroomActivityData> activities;
  for (std::int32_t i = 0; i < count; ++i) {
    ClassroomActivityData activity;
    // With startActivityId 10 and count 3 the ids are "11", "12" and "13". The callback, when
    // there is one, gets 0, 1 and 2 instead. A count of zero or less gives no records.
    activity.Id = std::to_string(startActivityId + i + 1);
    activity.LevelId = std::to_string(levelId);
    activity.Config = descriptorName;
    if (onParametersAdded) onParametersAdded(i, activity.Properties);
    activities.push_back(std::move(activity));
  }
  return activities;
}

std::vector<ClassroomActivityData> ClassroomDebug::GetActivities(
    std::int32_t levelIndex, std::int32_t startActivityIndex,
    const std::optional<std::string>& activityType) {
  const Platform::Ref<ClassroomActivityConfig> config = ActivityConfig();
  if (!config) return {};
  Platform::Ref<ClassroomActivityDescriptor> descriptor;
  if (activityType) {
    descriptor = config->GetActivityDescriptor(*activityType);
  } else {
    const auto& descriptors = config->ActivityDescriptors();
    // No descriptors: nothing to pick rather than a division by zero.
    if (descriptors.empty()) return {};
    const auto count = static_cast<std::int32_t>(descriptors.size());
    // In C++ the remainder keeps the sign of the left side, so a negative index needs the second
    // step: with 4 descriptors, -1 gives -1, then 3, then 3, while 5 gives 1, then 5, then 1.
    descriptor = descriptors[static_cast<std::size_t>(((levelIndex % count) + count) % count)];
  }
  if (!descriptor) return {};
  return GetClassroomLevelActivities(
      levelIndex, startActivityIndex, static_cast<std::int32_t>(descriptor->DebugLevels().size()),
      descriptor->Name(), [descriptor](std::int32_t i, ClassroomActivityProperties& properties) {
        // The index doubles as the debug level's number, which is why the record count is the size
        // of DebugLevels.
        descriptor->FillProperties(properties, i);
      });
}

std::vector<ClassroomActivityData> ClassroomDebug::GetPreassesmentActivities(
    std::int32_t lastActivityIndex) {
  std::vector<ClassroomActivityData> activities;
  for (const char* type : {"MathPreassesmentSearchForNumbers", "MathPreassesmentAmountDigit",
                           "MathPreassesmentColoring", "Video"}) {
    // Starting after the records gathered so far keeps ids unbroken. With lastActivityIndex 5 and
    // two records of the first type, those are 6 and 7, and the next type starts at 8.
    std::vector<ClassroomActivityData> more =
        GetActivities(0, lastActivityIndex + static_cast<std::int32_t>(activities.size()), type);
    activities.insert(activities.end(), more.begin(), more.end());
  }
  // The type is tested because a missing "Video" descriptor adds nothing, leaving a record of
  // another type last; that one must not get video properties.
  if (!activities.empty() && activities.back().IsVideo())
    SetProperties(activities.back(), "Math/Block1/Classroom_Math1_DoNext_360p_600kbps.mp4",
                  "Math/Block1/Classroom_Math1_DoNext_540p_1000kbps.mp4",
                  "Math/Block1/Classroom_Math1_DoNext_720p_2000kbps.mp4");
  return activities;
}

std::vector<ClassroomActivityData> ClassroomDebug::GetJustForFunActivities(
    std::int32_t lastActivityIndex) {
  std::vector<ClassroomActivityData> activities = GetActivities(0, lastActivityIndex, "Video");
  if (!activities.empty())
    SetProperties(activities.front(), "Math/Block1/Classroom_Math1_intro_360p_600kbps.mp4",
                  "Math/Block1/Classroom_Math1_intro_540p_1000kbps.mp4",
                  "Math/Block1/Classroom_Math1_intro_720p_2000kbps.mp4");
  return activities;
}

std::shared_ptr<ClassroomSectionsListData> ClassroomDebug::GetClassroomSectionsListData() {
  auto list = std::make_shared<ClassroomSectionsListData>();
  const std::pair<const char*, const char*> sections[] = {
      {"0", "Math"}, {"1", "Abs"}, {"2", "Arts"}, {"3", "Logic"}, {"4", "Science"}};
  for (const auto& [id, type] : sections) {
    auto section = std::make_shared<ClassroomSectionsListData::SectionData>();
    section->Id = id;
    section->Type = type;
    // Compared as std::string, since comparing the two char pointers would compare addresses, not
    // text.
    section->ComingSoon = std::string(type) != "Math";
    list->Sections.push_back(std::move(section));
  }
  return list;
}

}  // namespace Velmoor::App::Classroom
