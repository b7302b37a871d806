/*
 * Copies authored phrases and delays into the activity's public phrase properties, or plays a
 * phrase directly. LevelDescriptorEvent calls Apply in list order, so when two descriptors write
 * the same property the later one wins. The kinds that insert a parameter or an answer go through
 * SetFormatted, which keeps the old phrase when the format fails.
 */
#include "classroom/activities/base/LevelDescriptors.h"

#include <string>

#include "base/Errors.h"
#include "base/Format.h"
#include "classroom/activities/base/ClassroomActivityBase.h"
#include "framework/collections/ArrayExtRandom.h"
#include "framework/core/logging/LogUtil.h"

namespace Velmoor::App::Classroom {

namespace level_descriptors_detail {

// The authored format with its value; a broken format is logged and keeps the phrase as it was.
template <class T>
void SetFormatted(std::string& phrase, const std::string& format, const T& value,
                  const Platform::Object& descriptor) {
  // Base::Format finishes before the assignment starts, so an exception leaves the phrase
  // untouched. A format "Count{0}" with the value 7 gives "Count7".
  try {
    phrase = Base::Format(format, value);
  } catch (const Base::FormatException& error) {
    Quarn::LogUtil::LogError(descriptor,
                             "The phrase format \"" + format + "\" is broken: " + error.Message());
  }
}

}  // namespace level_descriptors_detail

using namespace level_descriptors_detail;

// Both phrases are assigned unconditionally, so a field left empty clears the phrase set before
// it.
void StartingPhraseLevelDescriptor::Apply(ClassroomActivityBase& activity) const {
  activity.WelcomingPhrase = _welcomingPhrase;
  activity.TaskExplanationPhrase = _taskExplanationPhrase;
}

void StartingPhraseInsertParameterLevelDescriptor::Apply(ClassroomActivityBase& activity) const {
  std::string parameter;
  // Leaves before either phrase is touched, so a missing parameter keeps both.
  if (!activity.TryGetProperty(_parameterName, parameter)) return;
  // Each format has its own error handling: a broken welcoming format does not stop the
  // explanation from being set.
  SetFormatted(activity.WelcomingPhrase, _welcomingPhrase, parameter, *this);
  SetFormatted(activity.TaskExplanationPhrase, _taskExplanationPhrase, parameter, *this);
}

void StartingPhraseRandomLevelDescriptor::Apply(ClassroomActivityBase& activity) const {
  // Two separate draws, so the lists may differ in length and entries at the same index are not
  // paired.
  activity.WelcomingPhrase = Quarn::Collections::ArrayExt::Random(_welcomingPhrases);
  activity.TaskExplanationPhrase = Quarn::Collections::ArrayExt::Random(_taskExplanationPhrases);
}

void EndingPhraseLevelDescriptor::Apply(ClassroomActivityBase& activity) const {
  activity.CompletedPhrase = _completedPhrase;
  activity.CompletedPhraseDelay = _completedPhraseDelay;
}

void EndingPhraseInsertParameterLevelDescriptor::Apply(ClassroomActivityBase& activity) const {
  std::string parameter;
  if (activity.TryGetProperty(_parameterName, parameter)) {
    SetFormatted(activity.CompletedPhrase, _completedPhrase, parameter, *this);
  }
  // Outside the test on purpose of the rule that the delay applies even when the phrase is kept.
  activity.CompletedPhraseDelay = _completedPhraseDelay;
}

void EndingPhraseInsertResultLevelDescriptor::Apply(ClassroomActivityBase& activity) const {
  // Cross-cast to an interface that ClassroomActivityBase does not derive from; it succeeds only
  // when the concrete activity implements it.
  if (const auto* withResult = dynamic_cast<const IHaveIntResultClassroomActivity*>(&activity)) {
    SetFormatted(activity.CompletedPhrase, _completedPhrase, withResult->IntResult(), *this);
  } else {
    Quarn::LogUtil::LogError(*this, Quarn::LogUtil::ClassName(typeid(activity)) +
                                        " is not IHaveIntResultClassroomActivity activity!");
  }
  activity.CompletedPhraseDelay = _completedPhraseDelay;
}

void GoodbyeFailPhraseOverrideLevelDescriptor::Apply(ClassroomActivityBase& activity) const {
  activity.GoodbyePhraseFail = _completedPhrase;
}

// Writes the success goodbye only, the same property as
// GoodbyeSuccessPhraseOverrideLevelDescriptor; the fail goodbye stays as it was.
void GoodbyePhraseOverrideLevelDescriptor::Apply(ClassroomActivityBase& activity) const {
  activity.GoodbyePhraseSuccess = _completedPhrase;
}

void GoodbyeSuccessPhraseOverrideLevelDescriptor::Apply(ClassroomActivityBase& activity) const {
  activity.GoodbyePhraseSuccess = _completedPhrase;
}

// The one kind here that changes no phrase property, which is why the activity goes unused.
void PlayPhraseLevelDescriptor::Apply(ClassroomActivityBase& /*activity*/) const {
  ClassroomActivityBase::PlayLocalizedSound(_phrase);
}

}  // namespace Velmoor::App::Classroom
