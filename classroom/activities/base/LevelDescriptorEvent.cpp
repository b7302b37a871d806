#include "classroom/activities/base/LevelDescriptorEvent.h"

#include <optional>
#include <vector>

#include "classroom/activities/base/ClassroomActivityBase.h"
#include "framework/core/logging/LogUtil.h"

namespace Velmoor::App::Classroom {

namespace level_event_detail {

// The live entries of a child list that are of the kind; an entry of another kind is an
// authoring error, logged and passed over so that the rest of the level still plays.
template <class T>
std::vector<Platform::Ref<T>> EntriesOf(const Quarn::Engine::ChildAssetProperty<T>& property,
                                        const LevelDescriptorEvent& owner) {
  std::vector<Platform::Ref<T>> entries;
  const auto& stored = static_cast<const Quarn::Engine::ChildAssetProperty<>&>(property).Items();
  if (!stored) return entries;
  for (const Platform::Ref<Platform::ScriptableObject>& item : *stored) {
    if (!item) continue;
    Platform::Ref<T> typed = item.template As<T>();
    if (!typed) {
      Quarn::LogUtil::LogError(
          owner, "The child asset '" + item->Name() + "' is of the wrong kind; it is left out.");
      continue;
    }
    entries.push_back(typed);
  }
  return entries;
}

}  // namespace level_event_detail

using namespace level_event_detail;

void LevelDescriptorEvent::Invoke(ClassroomActivityBase& activity) {
  const auto conditions = EntriesOf(_conditions, *this);
  const auto& stored = static_cast<const Quarn::Engine::ChildAssetProperty<>&>(_conditions).Items();
  const bool hasConditions = stored && !stored->empty();
  if (!hasConditions) {
    ApplyAll(activity);
    return;
  }
  for (const auto& condition : conditions) {
    if (condition && condition->Check(activity)) ApplyAll(activity);
  }
}

void LevelDescriptorEvent::ApplyAll(ClassroomActivityBase& activity) const {
  for (const auto& descriptor : EntriesOf(_descriptors, *this)) {
    if (descriptor) descriptor->Apply(activity);
  }
}

}  // namespace Velmoor::App::Classroom
