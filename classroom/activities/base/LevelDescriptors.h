#pragma once
// The level-descriptor kinds: each sets some of the activity's phrase properties from its
// authored fields, or plays a phrase. Phrase values are localised phrase names; a format string
// takes its value as {0}. A parameter kind whose parameter is missing leaves the phrase as it was
// rather than formatting it with nothing. Immutable at run time; main thread only.

#include <string>
#include <vector>

#include "classroom/activities/base/LevelDescriptorEvent.h"

namespace Velmoor::App::Classroom {

class StartingPhraseLevelDescriptor : public LevelDescriptor {
 public:
  StartingPhraseLevelDescriptor() = default;
  void Apply(ClassroomActivityBase& activity) const override;

  std::string _welcomingPhrase;
  std::string _taskExplanationPhrase;
};

class StartingPhraseInsertParameterLevelDescriptor : public LevelDescriptor {
 public:
  StartingPhraseInsertParameterLevelDescriptor() = default;
  void Apply(ClassroomActivityBase& activity) const override;

  std::string _parameterName;
  std::string _welcomingPhrase;
  std::string _taskExplanationPhrase;
};

// Each phrase is drawn on its own from its list through the engine random; an empty list gives
// no phrase.
class StartingPhraseRandomLevelDescriptor : public LevelDescriptor {
 public:
  StartingPhraseRandomLevelDescriptor() = default;
  void Apply(ClassroomActivityBase& activity) const override;

  std::vector<std::string> _welcomingPhrases;
  std::vector<std::string> _taskExplanationPhrases;
};

// The goodbye delay is authored data that no rule applies.
class EndingPhraseLevelDescriptor : public LevelDescriptor {
 public:
  EndingPhraseLevelDescriptor() = default;
  void Apply(ClassroomActivityBase& activity) const override;

  const std::string& CompletedPhrase() const noexcept { return _completedPhrase; }
  float CompletedPhraseDelay() const noexcept { return _completedPhraseDelay; }
  float CompletedGoodbyePhraseDelay() const noexcept { return _completedGoodbyePhraseDelay; }

  std::string _completedPhrase;
  float _completedPhraseDelay = 0.0f;
  float _completedGoodbyePhraseDelay = 0.0f;
};

// The completed phrase formatted with the parameter; the delay is set in every case.
class EndingPhraseInsertParameterLevelDescriptor : public EndingPhraseLevelDescriptor {
 public:
  EndingPhraseInsertParameterLevelDescriptor() = default;
  void Apply(ClassroomActivityBase& activity) const override;

  std::string _parameterName;
};

// The completed phrase formatted with the activity's whole-number answer; an activity without
// one is logged and keeps its phrase. The delay is set in every case.
class EndingPhraseInsertResultLevelDescriptor : public EndingPhraseLevelDescriptor {
 public:
  EndingPhraseInsertResultLevelDescriptor() = default;
  void Apply(ClassroomActivityBase& activity) const override;
};

class GoodbyeFailPhraseOverrideLevelDescriptor : public LevelDescriptor {
 public:
  GoodbyeFailPhraseOverrideLevelDescriptor() = default;
  void Apply(ClassroomActivityBase& activity) const override;

  std::string _completedPhrase;
};

class GoodbyePhraseOverrideLevelDescriptor : public LevelDescriptor {
 public:
  GoodbyePhraseOverrideLevelDescriptor() = default;
  void Apply(ClassroomActivityBase& activity) const override;

  std::string _completedPhrase;
};

class GoodbyeSuccessPhraseOverrideLevelDescriptor : public LevelDescriptor {
 public:
  GoodbyeSuccessPhraseOverrideLevelDescriptor() = default;
  void Apply(ClassroomActivityBase& activity) const override;

  std::string _completedPhrase;
};

// Asks the shared phrase queue for the phrase at once: no end callback, no interrupt, no
// repeat (so a request while the same phrase waits or plays is dropped).
class PlayPhraseLevelDescriptor : public LevelDescriptor {
 public:
  PlayPhraseLevelDescriptor() = default;
  void Apply(ClassroomActivityBase& activity) const override;

  std::string _phrase;
};

}  // namespace Velmoor::App::Classroom
