#pragma once
// A block's exam judge: a configuration asset (one shared object per block config). The level
// runner calls Init when the exam level starts (and again when the child repeats it, so that each
// run is judged alone), then Analyze once with the run's results in order when the level
// completes, and reads Completed.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "classroom/activities/base/ClassroomActivityData.h"
#include "platform/assets/ScriptableObject.h"

namespace Velmoor::App::Classroom {

class ExamLevelAnalyzerBase : public Platform::ScriptableObject {
 public:
  bool Completed() const noexcept { return _completed; }
  void SetCompleted(bool completed) noexcept { _completed = completed; }

  // Completed = false.
  virtual void Init();
  // Nothing in the base.
  virtual void Analyze(const std::vector<ClassroomActivityResult>& results);

 private:
  bool _completed = false;
};

// Completed when no more than AcceptableMistakesAmount results are other than Completed.
class MistakesExamLevelAnalyzer : public ExamLevelAnalyzerBase {
 public:
  std::int32_t AcceptableMistakesAmount = 0;

  void Analyze(const std::vector<ClassroomActivityResult>& results) override;
};

// Groups of result-detail keys ("sequences"); a false detail, or a key that no result holds,
// is a mistake of its sequence. Completed when no sequence has more than MaxMistakesCount.
class SequencesExamLevelAnalyzer : public ExamLevelAnalyzerBase {
 public:
  struct Sequence {
    std::string Name;
    std::vector<std::string> Items;
  };

  std::int32_t MaxMistakesCount = 0;
  std::vector<Sequence> Sequences;

  void Init() override;
  void Analyze(const std::vector<ClassroomActivityResult>& results) override;

  // The mistakes counted per sequence name so far.
  const std::map<std::string, std::int32_t>& CurrentMistakes() const noexcept {
    return _currentMistakes;
  }

 private:
  std::map<std::string, std::int32_t> _currentMistakes;
  std::map<std::string, bool> _itemMet;
};

}  // namespace Velmoor::App::Classroom
