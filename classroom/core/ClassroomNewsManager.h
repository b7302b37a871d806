#pragma once
// Marks of new content on the sections list and the map: whether a block of a section has a new
// level to offer, which level that is, and which blocks' news the child already acted on. That
// memory lives as long as the app runs: every start begins with no news shown.
//
// A section never opened (no stored section record) counts as new on every unlocked block; an
// unknown section, block or level gives no news. Made by the classroom service, which outlives
// it. Main thread only.

#include <optional>
#include <set>
#include <string>

namespace Velmoor::App::Classroom {

class ClassroomService;

class ClassroomNewsManager {
 public:
  // What GetNewLevelInSection answers for a section that was never opened.
  static constexpr const char* NotLoaded = "NotLoaded";

  explicit ClassroomNewsManager(ClassroomService& service) : _service(&service) {}

  // Whether the sections list marks the block; true without a section id.
  bool HasSomethingNewInSection(const std::optional<std::string>& sectionId,
                                const std::optional<std::string>& blockId);
  // The block's first open level never finished, NotLoaded, or none. Links the stored section
  // to its map and refreshes its blocks' lock states on the way.
  std::optional<std::string> GetNewLevelInSection(const std::string& sectionId,
                                                  const std::string& blockId);
  // With a block: whether that block's news was shown; without: whether any block's of the
  // section was.
  bool GetSectionNewsWasShown(const std::string& sectionId,
                              const std::optional<std::string>& blockId);
  void SetSectionNewsWasShown(const std::string& sectionId, const std::string& blockId);

 private:
  static std::string Key(const std::string& sectionId, const std::string& blockId);

  ClassroomService* _service;
  // Keys "<section>_<block>".
  std::set<std::string> _shown;
};

}  // namespace Velmoor::App::Classroom
