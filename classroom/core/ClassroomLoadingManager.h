#pragma once
// ClassroomLoadingManager: builds the classroom's runtime records afresh from the authored
// descriptors of the main configuration and the child's saved results: the sections list (every
// section of the list descriptor with its blocks' completion) and one section (its blocks, levels
// and activities with the saved results). The records it makes share nothing with the save; the
// classroom service stores them in its local store.
//
// The sources are asked at every build, so a configuration loaded later, or a save replaced by
// the server's copy, is what the next build reads. Main thread only.

#include <memory>
#include <string>

#include "base/Delegate.h"
#include "platform/engine/Object.h"

namespace Velmoor::App::Classroom {

class ClassroomConfig;
class ClassroomSaveData;
struct ClassroomSectionData;
struct ClassroomSectionsListData;

class ClassroomLoadingManager {
 public:
  // The main configuration; none while it is not loaded.
  using ConfigSource = Base::Func<Platform::Ref<ClassroomConfig>>;
  // The child's saved results; none when there is no save object.
  using SaveSource = Base::Func<std::shared_ptr<const ClassroomSaveData>>;
  // The app's version text, stamped into the list's sections.
  using VersionSource = Base::Func<std::string>;

  ClassroomLoadingManager(ConfigSource config, SaveSource save, VersionSource appVersion);

  // A list entry per section of the list descriptor, in its order; an empty list without a
  // configuration.
  std::shared_ptr<ClassroomSectionsListData> GetSectionListData() const;
  // The section of that type; an empty record (no id, no blocks) when no descriptor has it.
  std::shared_ptr<ClassroomSectionData> GetSectionData(const std::string& sectionType) const;

 private:
  ConfigSource _config;
  SaveSource _save;
  VersionSource _appVersion;
};

}  // namespace Velmoor::App::Classroom
