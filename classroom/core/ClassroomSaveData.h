#pragma once
// The child's durable classroom results: which blocks were passed, each block's placement goals
// and every level's best result. Kept in "classroom_save_data.json" and mirrored to the backend
// as the server save "classroom_save" by the classroom service; every list and section the
// classroom shows is rebuilt from it.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "shell/app/widgets/data/DataBase.h"

namespace Velmoor::App::Classroom {

struct ClassroomSectionData;

class ClassroomSaveData : public Rarerar::Data::DataBase {
 public:
  struct Level {
    // -1 never finished, else 0..100.
    std::int32_t Result = -1;
  };
  struct Block {
    bool Completed = false;
    std::string Goals;
    std::optional<std::map<std::string, Level>> Levels;
  };
  struct Section {
    std::string Id;
    std::optional<std::map<std::string, Block>> Blocks;
  };

  // True once progress was written into the object (or it was reset).
  bool SaveTransfered = false;
  std::optional<std::map<std::string, Section>> Sections;
  // Kept as the stored copy held it; nothing here sets or reads it.
  std::int32_t TutorialStep = 0;

  // Copies a section record in; what the record does not mention stays.
  void UpdateSectionDetailSave(const ClassroomSectionData& section);
  // Any level of any block of any section finished.
  bool HasSavedData() const;
  // Answered by the first block (sections, then blocks, in map order) that holds the level.
  bool IsLevelCompleted(const std::string& levelId) const;
};

}  // namespace Velmoor::App::Classroom
