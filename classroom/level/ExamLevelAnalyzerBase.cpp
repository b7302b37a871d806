/*
 * Judges an exam run from its activity results, either by the total of mistakes or by mistakes per
 * named sequence. Init clears the verdict and the counters, Analyze goes through the results once
 * and stores the verdict with SetCompleted. The sequence counts are added to, not restarted, by
 * Analyze, so Init must come before each run.
 */
#include "classroom/level/ExamLevelAnalyzerBase.h"

namespace Velmoor::App::Classroom {

void ExamLevelAnalyzerBase::Init() { _completed = false; }

void ExamLevelAnalyzerBase::Analyze(const std::vector<ClassroomActivityResult>& /*results*/) {}

void MistakesExamLevelAnalyzer::Analyze(const std::vector<ClassroomActivityResult>& results) {
  std::int32_t mistakes = 0;
  for (const ClassroomActivityResult& result : results) {
    // With AcceptableMistakesAmount 2, two results other than Completed still pass and the third
    // ends the check.
    if (result.Result == ClassroomActivityResult::ResultType::Completed) continue;
    // Too many: the exam stays as it was (only Init clears a pass).
    if (++mistakes > AcceptableMistakesAmount) return;
  }
  SetCompleted(true);
}

void SequencesExamLevelAnalyzer::Init() {
  ExamLevelAnalyzerBase::Init();
  _currentMistakes.clear();
  _itemMet.clear();
  // A repeated name or item is entered once: it counts as one.
  for (const Sequence& sequence : Sequences) {
    _currentMistakes.emplace(sequence.Name, 0);
    for (const std::string& item : sequence.Items) _itemMet.emplace(item, false);
  }
}

void SequencesExamLevelAnalyzer::Analyze(const std::vector<ClassroomActivityResult>& results) {
  for (const ClassroomActivityResult& result : results) {
    if (!result.Details) continue;
    for (const Sequence& sequence : Sequences) {
      for (const std::string& item : sequence.Items) {
        const auto found = result.Details->find(item);
        if (found == result.Details->end()) continue;
        // A value that is not a bool counts as a mistake, just like false, but the item is still
        // met. A key found wrong in two results adds two mistakes.
        const bool* right = found->second.TryGet<bool>();
        if (!right || !*right) ++_currentMistakes[sequence.Name];
        _itemMet[item] = true;
      }
    }
  }
  // Items that no result mentioned are charged only now, after all results have been seen.
  for (const Sequence& sequence : Sequences)
    for (const std::string& item : sequence.Items)
      if (!_itemMet[item]) ++_currentMistakes[sequence.Name];
  bool completed = true;
  for (const Sequence& sequence : Sequences)
    if (_currentMistakes[sequence.Name] > MaxMistakesCount) completed = false;
  SetCompleted(completed);
}

}  // namespace Velmoor::App::Classroom
