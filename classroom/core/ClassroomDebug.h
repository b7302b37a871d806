#pragma once
// ClassroomDebug: the classroom's pages of the developer debug menu while the classroom runs from
// the main menu. The main page resets the progress, opens the saved sections (whose blocks can be
// completed at once), fetches every activity bundle and lists the curriculum blocks, from which
// any activity starts as a throw-away "DebugLevel" that the state records nothing for.
//
// All pages share the "Classroom" group; each new page becomes the state's debug group, which
// disposes the page before. The pages hold the state weakly. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "classroom/activities/base/ClassroomActivityData.h"

namespace Velmoor::App::Classroom {

class ClassroomGameState;
struct ClassroomSectionsListData;

struct ClassroomDebug {
  static constexpr const char* DebugLevelId = "DebugLevel";

  // Builds the main page as the state's group without showing it.
  static void InitDebugMenu(ClassroomGameState& state);

  // Every unfinished level of the stored block that is not coming soon gets result 0; a block
  // without coming-soon levels becomes completed. The section then goes into the server save,
  // which is sent when it changed. Nothing without a stored section.
  static void CompleteSectionBlock(const std::string& sectionId, const std::string& blockId);
  // One query of every activity descriptor's bundles (main, then additional, in descriptor
  // order) and the common activity bundles; its download starts unless it is on the device.
  static void LoadBundlesForAllActivities();
  // The names LoadBundlesForAllActivities asks for, in order.
  static std::vector<std::string> AllActivityBundleNames();

  // ---- fixtures for developers (no page uses them) ----
  // `count` records with ids start + 1, start + 2, …, the level id, the descriptor name and
  // properties that the callback (index from 0, properties) may fill.
  static std::vector<ClassroomActivityData> GetClassroomLevelActivities(
      std::int32_t levelId, std::int32_t startActivityId, std::int32_t count,
      const std::string& descriptorName,
      const Base::Action<std::int32_t, ClassroomActivityProperties&>& onParametersAdded);
  // One record per debug level of the named descriptor, or, without a name, of the descriptor at
  // levelIndex modulo their number; none when there is no such descriptor.
  static std::vector<ClassroomActivityData> GetActivities(
      std::int32_t levelIndex, std::int32_t startActivityIndex,
      const std::optional<std::string>& activityType = std::nullopt);
  // The placement activities and the closing video, numbered on from lastActivityIndex.
  static std::vector<ClassroomActivityData> GetPreassesmentActivities(
      std::int32_t lastActivityIndex);
  // The video activities, the first one playing the intro.
  static std::vector<ClassroomActivityData> GetJustForFunActivities(std::int32_t lastActivityIndex);
  // Five sections: "0" Math (open), "1" to "4" coming soon.
  static std::shared_ptr<ClassroomSectionsListData> GetClassroomSectionsListData();
  static void ResetDebugProgress() {}
};

}  // namespace Velmoor::App::Classroom
