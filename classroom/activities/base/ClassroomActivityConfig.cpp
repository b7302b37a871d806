/*
 * Looks up activity descriptors and common sounds for the classroom. The sorted list and the name
 * index are separate caches, each filled from the same collector by the first call that needs it,
 * so calls may come in either order. Neither is refreshed here afterwards. Common sounds are
 * searched afresh on each request.
 */
#include "classroom/activities/base/ClassroomActivityConfig.h"

#include <algorithm>
#include <limits>

#include "classroom/activities/base/ClassroomActivityDescriptor.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/sound/AudioClipSound.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;

const std::vector<Ref<ClassroomActivityDescriptor>>&
ClassroomActivityConfig::ActivityDescriptors() {
  if (!_cachedConfigs) {
    std::vector<Ref<ClassroomActivityDescriptor>> descriptors;
    if (_activitiesCollector) {
      for (const Ref<ClassroomActivityDescriptor>& descriptor : _activitiesCollector->Assets()) {
        // Empty entries are kept here, unlike in the name index, so callers must check each
        // element before using it.
        descriptors.push_back(descriptor);
      }
    }
    // A missing descriptor sorts first rather than stopping the sort.
    const auto order = [](const Ref<ClassroomActivityDescriptor>& d) {
      return d ? d->DebugOrder() : std::numeric_limits<std::int32_t>::min();
    };
    // Orders 3, missing, 1 come out as missing, 1, 3.
    std::sort(descriptors.begin(), descriptors.end(),
              [&](const auto& a, const auto& b) { return order(a) < order(b); });
    _cachedConfigs = std::move(descriptors);
  }
  return *_cachedConfigs;
}

Ref<ClassroomActivityDescriptor> ClassroomActivityConfig::GetActivityDescriptor(
    const std::string& activityName) {
  if (!_cachedActivities) {
    // Created before the collector is checked: without a collector the index stays empty and later
    // lookups do not try again.
    _cachedActivities.emplace();
    if (_activitiesCollector) {
      for (const Ref<ClassroomActivityDescriptor>& descriptor : _activitiesCollector->Assets()) {
        if (!descriptor) continue;
        // Names must be unique; of a repeated one the first collected stays.
        if (!_cachedActivities->emplace(descriptor->Name(), descriptor).second) {
          Quarn::LogUtil::LogError(*this, "Activity: " + descriptor->Name() +
                                              " - is collected twice; the first one is used!");
        }
      }
    }
  }
  const auto it = _cachedActivities->find(activityName);
  if (it == _cachedActivities->end() || !it->second) {
    Quarn::LogUtil::LogError(*this, "Activity: " + activityName + " - not found!");
    return {};
  }
  return it->second;
}

Ref<Quarn::Sound::AudioClipSound> ClassroomActivityConfig::GetCommonSound(
    const std::string& soundId) const {
  // An unset list and an unknown id both give an empty reference, with nothing logged.
  if (!_commonSounds) return {};
  for (const Ref<Quarn::Sound::AudioClipSound>& sound : *_commonSounds) {
    if (sound && sound->Name() == soundId) return sound;
  }
  return {};
}

}  // namespace Velmoor::App::Classroom
