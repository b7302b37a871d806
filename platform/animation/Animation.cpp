/*
 * Poses a skeleton from stored key lists and collects the events passed on the way. The Add and
 * Set calls fill the timelines; Apply then looks each one up at the wrapped time through Locate
 * and moves the bones, slots and draw order toward the result by alpha. The running state is the
 * skeleton's own: Apply mixes from whatever pose it finds, so animations can be applied in turn.
 * ResetUnkeyed clears what one animation posed and another would not overwrite.
 */
#include "platform/animation/Animation.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/Skeleton.h"

namespace Platform {

namespace {

// The frame in effect at `time` (the last one at or before it) and the blend toward the next:
// nullopt before the first frame.
template <class Frame>
std::optional<std::pair<std::size_t, float>> Locate(const std::vector<Frame>& frames, float time) {
  if (frames.empty() || time < frames.front().time) return std::nullopt;
  // Finding the first frame after `time` and stepping back one means that of several frames at the
  // same time the last wins. Keys at 0 and 0.5 sampled at 0.25 give index 0 and blend 0.5. The
  // subtraction can't underflow, because the first frame is already known to be at or before
  // `time`.
  auto after = std::upper_bound(frames.begin(), frames.end(), time,
                                [](float t, const Frame& f) { return t < f.time; });
  const auto index = static_cast<std::size_t>(after - frames.begin()) - 1;
  if (after == frames.end()) return std::make_pair(index, 0.0f);
  const Frame& f = frames[index];
  const float span = after->time - f.time;
  return std::make_pair(index, span > 0 ? (time - f.time) / span : 0.0f);
}

float Mix(float from, float to, float alpha) { return from + (to - from) * alpha; }

}  // namespace

Animation::Animation(std::string name, float duration)
    : name_(std::move(name)), duration_(std::max(duration, 0.0f)) {}
Animation::~Animation() = default;

// Frames are stored as given, without sorting. Locate does a binary search on them, so they must
// arrive in ascending time; the same holds for attachment, color and draw order frames.
void Animation::AddBoneTimeline(int bone, BoneProperty property, std::vector<BoneFrame> frames) {
  bones_.push_back({bone, property, std::move(frames)});
}
void Animation::AddAttachmentTimeline(int slot, std::vector<AttachmentFrame> frames) {
  attachments_.push_back({slot, std::move(frames)});
}
void Animation::AddColorTimeline(int slot, std::vector<ColorFrame> frames) {
  colors_.push_back({slot, std::move(frames)});
}
void Animation::SetDrawOrderTimeline(std::vector<DrawOrderFrame> frames) {
  drawOrder_ = std::move(frames);
}
// Events, unlike frames, are sorted here. The sort is stable, so events keyed at the same time are
// reported in the order they were given.
void Animation::SetEvents(std::vector<SkeletonEvent> events) {
  std::stable_sort(events.begin(), events.end(),
                   [](const SkeletonEvent& a, const SkeletonEvent& b) { return a.time < b.time; });
  events_ = std::move(events);
}

void Animation::Apply(Skeleton& skeleton, float lastTime, float time, bool loop,
                      std::vector<SkeletonEvent>* events, float alpha,
                      bool setupBeforeFirstKey) const {
  // With a duration of 1, a step from 0.9 to 1.2 becomes 0.9 to 0.2, and the event code below
  // takes lastTime > time as a wrap. A negative lastTime is left alone, so that a first call still
  // reaches events keyed at 0. A zero duration is excluded because fmod by zero gives NaN.
  if (loop && duration_ > 0) {
    time = std::fmod(time, duration_);
    if (lastTime > 0) lastTime = std::fmod(lastTime, duration_);
  }
  // An attachment or a draw order can't be mixed part way, so these change only when alpha is at
  // least one half.
  const bool discreteChanges = alpha >= 0.5f;

  const std::size_t boneCount = skeleton.Bones().size();
  const std::size_t slotCount = skeleton.Slots().size();
  for (const BoneTimeline& t : bones_) {
    // The cast turns a negative index into a huge one, so this one test rejects both ends of the
    // range.
    if (static_cast<std::size_t>(t.bone) >= boneCount) continue;  // another skeleton's
    Bone& bone = skeleton.Bones()[static_cast<std::size_t>(t.bone)];
    const BoneData& setup = bone.Data();
    auto at = Locate(t.frames, time);
    if (!at) {
      if (!setupBeforeFirstKey) continue;
      switch (t.property) {
        case BoneProperty::Rotate:
          bone.SetRotation(Mix(bone.Rotation(), setup.rotation, alpha));
          break;
        case BoneProperty::Translate:
          bone.SetX(Mix(bone.X(), setup.x, alpha));
          bone.SetY(Mix(bone.Y(), setup.y, alpha));
          break;
        case BoneProperty::Scale:
          bone.SetScaleX(Mix(bone.ScaleX(), setup.scaleX, alpha));
          bone.SetScaleY(Mix(bone.ScaleY(), setup.scaleY, alpha));
          break;
      }
      continue;
    }
    const BoneFrame& f = t.frames[at->first];
    float a = f.a;
    float b = f.b;
    // The last frame has no successor and a stepped frame ignores its own, so both keep f's
    // values. Angles are mixed as plain numbers: halfway from 350 to 10 is 180, not 0.
    if (!f.stepped && at->first + 1 < t.frames.size()) {
      const BoneFrame& n = t.frames[at->first + 1];
      a = Mix(f.a, n.a, at->second);
      b = Mix(f.b, n.b, at->second);
    }
    // With a setup rotation of 30 and a key value of 5 the target is 35; a bone now at 25 with
    // alpha 0.5 ends at 30. A scale key of 1 leaves the setup scale as it is.
    switch (t.property) {
      case BoneProperty::Rotate:
        bone.SetRotation(Mix(bone.Rotation(), setup.rotation + a, alpha));
        break;
      case BoneProperty::Translate:
        bone.SetX(Mix(bone.X(), setup.x + a, alpha));
        bone.SetY(Mix(bone.Y(), setup.y + b, alpha));
        break;
      case BoneProperty::Scale:
        bone.SetScaleX(Mix(bone.ScaleX(), setup.scaleX * a, alpha));
        bone.SetScaleY(Mix(bone.ScaleY(), setup.scaleY * b, alpha));
        break;
    }
  }

  for (const AttachmentTimeline& t : attachments_) {
    if (!discreteChanges || static_cast<std::size_t>(t.slot) >= slotCount) continue;
    Slot& slot = skeleton.Slots()[static_cast<std::size_t>(t.slot)];
    auto at = Locate(t.frames, time);
    if (!at) {
      if (setupBeforeFirstKey)
        slot.SetAttachment(slot.Data().attachmentName.empty()
                               ? nullptr
                               : skeleton.GetAttachment(t.slot, slot.Data().attachmentName));
      continue;
    }
    const auto& name = t.frames[at->first].name;
    slot.SetAttachment(name ? skeleton.GetAttachment(t.slot, *name) : nullptr);
  }

  for (const ColorTimeline& t : colors_) {
    if (static_cast<std::size_t>(t.slot) >= slotCount) continue;
    Slot& slot = skeleton.Slots()[static_cast<std::size_t>(t.slot)];
    auto at = Locate(t.frames, time);
    Color target;
    if (!at) {
      if (!setupBeforeFirstKey) continue;
      target = slot.Data().color;
    } else {
      const ColorFrame& f = t.frames[at->first];
      target = f.color;
      if (!f.stepped && at->first + 1 < t.frames.size())
        target = Color::LerpUnclamped(f.color, t.frames[at->first + 1].color, at->second);
    }
    slot.SetColor(Color::LerpUnclamped(slot.Color(), target, alpha));
  }

  if (!drawOrder_.empty() && discreteChanges &&
      (drawOrder_.front().order.empty() || drawOrder_.front().order.size() == slotCount)) {
    auto at = Locate(drawOrder_, time);
    // Null means leave the draw order alone; an empty list means the slots in the skeleton's own
    // sequence.
    const std::vector<int>* order = nullptr;
    static const std::vector<int> kSetup;
    if (at)
      order = &drawOrder_[at->first].order;
    else if (setupBeforeFirstKey)
      order = &kSetup;
    if (order != nullptr) {
      std::vector<Slot*> slots;
      if (order->empty()) {
        for (Slot& s : skeleton.Slots()) slots.push_back(&s);
      } else {
        for (int index : *order)
          slots.push_back(&skeleton.Slots()[static_cast<std::size_t>(index)]);
      }
      skeleton.SetDrawOrder(std::move(slots));
    }
  }

  if (events != nullptr && !events_.empty()) {
    // The range is open at `from` and closed at `to`, so an event exactly on the boundary between
    // two successive calls is reported once, by the earlier one.
    auto fire = [&](float from, float to) {
      for (const SkeletonEvent& e : events_)
        if (e.time > from && e.time <= to) events->push_back(e);
    };
    if (loop && lastTime > time) {  // wrapped past the end
      // First the rest of the old lap, then the new lap from its start; -1 as the lower bound lets
      // an event at time 0 through. For the step from 0.9 to 0.2 that is (0.9, 1] and then (-1,
      // 0.2].
      fire(lastTime, duration_);
      fire(-1.0f, time);
    } else {
      fire(lastTime, time);
    }
  }
}

bool Animation::KeysBone(int bone, BoneProperty property) const {
  return std::any_of(bones_.begin(), bones_.end(), [&](const BoneTimeline& t) {
    return t.bone == bone && t.property == property;
  });
}
bool Animation::KeysAttachment(int slot) const {
  return std::any_of(attachments_.begin(), attachments_.end(),
                     [&](const AttachmentTimeline& t) { return t.slot == slot; });
}
bool Animation::KeysColor(int slot) const {
  return std::any_of(colors_.begin(), colors_.end(),
                     [&](const ColorTimeline& t) { return t.slot == slot; });
}

// Unlike Apply, this sets values outright, with no mixing. What `other` also keys is skipped, even
// before its first key, and so stays as the starting point for the other animation's next Apply.
void Animation::ResetUnkeyed(Skeleton& skeleton, const Animation* other) const {
  const std::size_t boneCount = skeleton.Bones().size();
  const std::size_t slotCount = skeleton.Slots().size();
  for (const BoneTimeline& t : bones_) {
    if (static_cast<std::size_t>(t.bone) >= boneCount) continue;
    if (other != nullptr && other->KeysBone(t.bone, t.property)) continue;
    Bone& bone = skeleton.Bones()[static_cast<std::size_t>(t.bone)];
    const BoneData& setup = bone.Data();
    switch (t.property) {
      case BoneProperty::Rotate:
        bone.SetRotation(setup.rotation);
        break;
      case BoneProperty::Translate:
        bone.SetX(setup.x);
        bone.SetY(setup.y);
        break;
      case BoneProperty::Scale:
        bone.SetScaleX(setup.scaleX);
        bone.SetScaleY(setup.scaleY);
        break;
    }
  }
  for (const AttachmentTimeline& t : attachments_) {
    if (static_cast<std::size_t>(t.slot) >= slotCount) continue;
    if (other != nullptr && other->KeysAttachment(t.slot)) continue;
    Slot& slot = skeleton.Slots()[static_cast<std::size_t>(t.slot)];
    slot.SetAttachment(slot.Data().attachmentName.empty()
                           ? nullptr
                           : skeleton.GetAttachment(t.slot, slot.Data().attachmentName));
  }
  for (const ColorTimeline& t : colors_) {
    if (static_cast<std::size_t>(t.slot) >= slotCount) continue;
    if (other != nullptr && other->KeysColor(t.slot)) continue;
    Slot& slot = skeleton.Slots()[static_cast<std::size_t>(t.slot)];
    slot.SetColor(slot.Data().color);
  }
  // The draw order is a single value for the whole skeleton, so it is reset only when `other` has
  // no draw order frames at all.
  if (!drawOrder_.empty() && (other == nullptr || other->drawOrder_.empty())) {
    std::vector<Slot*> slots;
    for (Slot& s : skeleton.Slots()) slots.push_back(&s);
    skeleton.SetDrawOrder(std::move(slots));
  }
}

}  // namespace Platform
