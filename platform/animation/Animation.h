#pragma once
// A skeleton animation: timelines that pose bones and slots over `Duration` seconds, and events.
// In the skeleton document:
//   {"name": "Walk", "duration": 1,               (defaults to the last key's time)
//    "bones": {"body": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 10}],
//                       "translate": [{"time": 0, "x": 0, "y": 0}],
//                       "scale": [{"time": 0, "x": 1, "y": 1, "curve": "stepped"}]}},
//    "slots": {"hat": {"attachment": [{"time": 0, "name": "cap"}, {"time": 0.5, "name": null}],
//                      "color": [{"time": 0, "color": "#FFFFFFFF"}]}},
//    "drawOrder": [{"time": 0.5, "order": ["hat", "body"]}],   (every slot once; no "order": setup)
//    "events": [{"time": 0.5, "name": "step", "int": 1, "float": 0.5, "string": "left"}]}
// Keys move linearly to the next key, or hold until it with "curve": "stepped". Rotations and
// translations add to the setup pose, scales multiply it.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation/SkeletonData.h"

namespace Platform {

class Skeleton;

class Animation {
 public:
  Animation(std::string name, float duration);
  ~Animation();
  Animation(const Animation&) = delete;
  Animation& operator=(const Animation&) = delete;

  const std::string& Name() const noexcept { return name_; }
  float Duration() const noexcept { return duration_; }
  const std::vector<SkeletonEvent>& Events() const noexcept { return events_; }

  // Poses `skeleton` at `time` (wrapped into the duration when `loop`), moving each keyed value
  // from where it is toward the animation's by `alpha`. Before a timeline's first key the value
  // goes back to the setup pose when `setupBeforeFirstKey`, else stays. The events keyed in
  // (lastTime, time] (wrapping past the end when looping; lastTime < 0 means from the start)
  // are appended to `events` when given.
  void Apply(Skeleton& skeleton, float lastTime, float time, bool loop,
             std::vector<SkeletonEvent>* events, float alpha, bool setupBeforeFirstKey) const;
  // Sets everything this animation keys and `other` (may be null) does not to the setup pose.
  void ResetUnkeyed(Skeleton& skeleton, const Animation* other) const;

  // ---- building (the document reader) ----
  enum class BoneProperty { Rotate, Translate, Scale };
  struct BoneFrame {
    float time = 0.0f;
    float a = 0.0f;  // angle, or x
    float b = 0.0f;  // y
    bool stepped = false;
  };
  struct AttachmentFrame {
    float time = 0.0f;
    std::optional<std::string> name;  // none: no attachment
  };
  struct ColorFrame {
    float time = 0.0f;
    Color color;
    bool stepped = false;
  };
  struct DrawOrderFrame {
    float time = 0.0f;
    std::vector<int> order;  // slot indices back to front; empty: the setup order
  };
  void AddBoneTimeline(int bone, BoneProperty property, std::vector<BoneFrame> frames);
  void AddAttachmentTimeline(int slot, std::vector<AttachmentFrame> frames);
  void AddColorTimeline(int slot, std::vector<ColorFrame> frames);
  void SetDrawOrderTimeline(std::vector<DrawOrderFrame> frames);
  void SetEvents(std::vector<SkeletonEvent> events);

 private:
  struct BoneTimeline {
    int bone;
    BoneProperty property;
    std::vector<BoneFrame> frames;
  };
  struct AttachmentTimeline {
    int slot;
    std::vector<AttachmentFrame> frames;
  };
  struct ColorTimeline {
    int slot;
    std::vector<ColorFrame> frames;
  };

  bool KeysBone(int bone, BoneProperty property) const;
  bool KeysAttachment(int slot) const;
  bool KeysColor(int slot) const;

  std::string name_;
  float duration_;
  std::vector<BoneTimeline> bones_;
  std::vector<AttachmentTimeline> attachments_;
  std::vector<ColorTimeline> colors_;
  std::vector<DrawOrderFrame> drawOrder_;
  std::vector<SkeletonEvent> events_;  // by time
};

}  // namespace Platform
