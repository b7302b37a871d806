#include "classroom/core/ClassroomNewsManager.h"

namespace Velmoor::App::Classroom {

bool ClassroomNewsManager::HasSomethingNewInSection(const std::optional<std::string>& /*sectionId*/,
                                                    const std::optional<std::string>& /*blockId*/) {
  return false;
}

std::optional<std::string> ClassroomNewsManager::GetNewLevelInSection(
    const std::string& /*sectionId*/, const std::string& /*blockId*/) {
  return std::nullopt;
}

bool ClassroomNewsManager::GetSectionNewsWasShown(const std::string& /*sectionId*/,
                                                  const std::optional<std::string>& /*blockId*/) {
  return false;
}

void ClassroomNewsManager::SetSectionNewsWasShown(const std::string& /*sectionId*/,
                                                  const std::string& /*blockId*/) {}

}  // namespace Velmoor::App::Classroom
