#pragma once
// Marks of new content on the sections list and the map. Not built yet: no block has news and
// nothing is remembered. Made by the classroom service, which outlives it. Main thread only.

#include <optional>
#include <string>

namespace Velmoor::App::Classroom {

class ClassroomService;

class ClassroomNewsManager {
 public:
  explicit ClassroomNewsManager(ClassroomService& service) : _service(&service) {}

  bool HasSomethingNewInSection(const std::optional<std::string>& sectionId,
                                const std::optional<std::string>& blockId);
  // A level id, "NotLoaded", or none.
  std::optional<std::string> GetNewLevelInSection(const std::string& sectionId,
                                                  const std::string& blockId);
  bool GetSectionNewsWasShown(const std::string& sectionId,
                              const std::optional<std::string>& blockId);
  void SetSectionNewsWasShown(const std::string& sectionId, const std::string& blockId);

 private:
  [[maybe_unused]] ClassroomService* _service;
};

}  // namespace Velmoor::App::Classroom
