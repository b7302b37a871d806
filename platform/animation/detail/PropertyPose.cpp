/*
 * Keeps one entry for each pair of target and property, found by a linear search, with room for
 * four channels. Seed has to come before Blend, since it overwrites what was blended so far, and
 * Write ends the round by emptying the list.
 */
#include "platform/animation/detail/PropertyPose.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Platform::detail {

void PropertyPose::Seed(Object& target, const AnimatedProperty& property, const float* values) {
  Entry entry{Ref<Object>(&target), &property, {}};
  std::copy(values, values + property.ChannelCount(), entry.values.begin());
  for (Entry& e : entries_) {
    if (e.property == &property && e.target.Get() == &target) {
      e = entry;
      return;
    }
  }
  entries_.push_back(entry);
}

void PropertyPose::Blend(Object& target, const AnimationBinding& binding, float value,
                         float weight) {
  Entry* entry = nullptr;
  for (Entry& e : entries_) {
    if (e.property == binding.property && e.target.Get() == &target) {
      entry = &e;
      break;
    }
  }
  if (entry == nullptr) {
    entries_.push_back(Entry{Ref<Object>(&target), binding.property, {}});
    entry = &entries_.back();
    // Reads the whole property, not just the blended channel, because Write stores all channels
    // together.
    binding.property->read(target, entry->values.data());
  }
  float& v = entry->values[static_cast<std::size_t>(binding.channel)];
  if (binding.property->discrete) {
    if (weight >= 0.5f) v = value;
  } else {
    // Order counts: from 0, blending in 10 and then 20 at weight 0.5 gives 5 and then 12.5.
    v += (value - v) * weight;
  }
}

void PropertyPose::Write() {
  // Taken out first, so that anything a property's write adds goes into a fresh list.
  std::vector<Entry> entries = std::move(entries_);
  entries_.clear();
  for (Entry& e : entries) {
    Object* target = e.target.Get();
    if (target == nullptr) continue;
    try {
      e.property->write(*target, e.values.data());
    } catch (...) {
      Debug::LogException(std::current_exception(), target);
    }
  }
}

Object* ResolveCurveTarget(GameObject& root, const std::string& path,
                           const AnimatedProperty& property) {
  GameObject* object = &root;
  if (!path.empty()) {
    Ref<Transform> found = root.Transform()->Find(path);
    if (!found) return nullptr;
    object = found->GameObject().Get();
    if (object == nullptr) return nullptr;
  }
  return property.find(*object);
}

}  // namespace Platform::detail
