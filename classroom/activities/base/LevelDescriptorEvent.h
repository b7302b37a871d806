#pragma once
// Level-descriptor events: the authors' per-level rules of an activity descriptor. Each event is
// a configuration asset holding conditions and descriptors (child assets); ApplyDescriptors runs
// every event of the descriptor when the activity is shown (before its phrases start) and again
// on each accept (before the result phrase), so a condition may test the answer. A restart after
// a wrong answer runs none. What an event sets lasts until a later event sets it again.
//
// The conditions are alternatives: the descriptors are applied once for every condition that
// holds, in list order; with no conditions they are applied once. Immutable at run time; main
// thread only.

#include <cstdint>

#include "framework/engine/assets/ChildAssetProperty.h"
#include "platform/assets/ScriptableObject.h"

namespace Velmoor::App::Classroom {

class ClassroomActivityBase;

// A test on the activity's parameters or answer.
class IClassroomLevelDescriptorCondition {
 public:
  virtual ~IClassroomLevelDescriptorCondition() = default;
  virtual bool Check(ClassroomActivityBase& activityBase) const = 0;
};

// A change of the activity's phrases, or a phrase to play.
class LevelDescriptor : public Platform::ScriptableObject {
 public:
  virtual void Apply(ClassroomActivityBase& activity) const = 0;

 protected:
  LevelDescriptor() = default;
};

// An activity whose answer is one whole number. The number has a name of its own, so that the
// activity's Result() stays its result record.
class IHaveIntResultClassroomActivity {
 public:
  virtual ~IHaveIntResultClassroomActivity() = default;
  virtual std::int32_t IntResult() const = 0;
};

class LevelDescriptorEvent : public Platform::ScriptableObject {
 public:
  LevelDescriptorEvent() = default;
  virtual void Invoke(ClassroomActivityBase& activity);

  Quarn::Engine::ChildAssetProperty<IClassroomLevelDescriptorCondition> _conditions;
  Quarn::Engine::ChildAssetProperty<LevelDescriptor> _descriptors;

 private:
  void ApplyAll(ClassroomActivityBase& activity) const;
};

}  // namespace Velmoor::App::Classroom
