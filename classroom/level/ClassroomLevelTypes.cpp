/*
 * Registers the exam analyzers and their data fields with the reflection module under fixed string
 * names. The strings are independent of the C++ identifiers, so renaming a member in code leaves
 * its registered name as it is.
 */
#include "base/reflection/Builder.h"
#include "classroom/detail/ClassroomTypeParts.h"
#include "classroom/level/ExamLevelAnalyzerBase.h"
#include "platform/assets/ScriptableObject.h"

namespace Velmoor::App::Classroom::detail {

void RegisterClassroomLevelTypes(Base::Reflection::ModuleBuilder& module) {
  // The exam analyzers are assets the block configs reference; the base judges nothing.
  module.Class<ExamLevelAnalyzerBase>("Velmoor.App.Classroom.ExamLevelAnalyzerBase")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor();
  module.Class<MistakesExamLevelAnalyzer>("Velmoor.App.Classroom.MistakesExamLevelAnalyzer")
      .Base<ExamLevelAnalyzerBase>()
      .DefaultConstructor()
      .Field("AcceptableMistakesAmount", &MistakesExamLevelAnalyzer::AcceptableMistakesAmount);
  using Sequences = SequencesExamLevelAnalyzer;
  // The "+" in the registered name marks the struct as nested in the analyzer.
  module.Struct<Sequences::Sequence>("Velmoor.App.Classroom.SequencesExamLevelAnalyzer+Sequence")
      .DefaultConstructor()
      .Field("Name", &Sequences::Sequence::Name)
      .Field("Items", &Sequences::Sequence::Items);
  // Sequences is the local alias for the analyzer here, while &Sequences::Sequences points to its
  // member of that name.
  module.Class<Sequences>("Velmoor.App.Classroom.SequencesExamLevelAnalyzer")
      .Base<ExamLevelAnalyzerBase>()
      .DefaultConstructor()
      .Field("MaxMistakesCount", &Sequences::MaxMistakesCount)
      .Field("Sequences", &Sequences::Sequences);
}

}  // namespace Velmoor::App::Classroom::detail
