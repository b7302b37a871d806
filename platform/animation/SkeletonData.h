#pragma once
// Skeleton data: the setup pose of a 2D skeleton (bones, slots), its skins (the attachments a
// slot can show: regions of an atlas drawn at a bone), its event kinds and its animations. Read
// from a skeleton document (our schema), loaded as a SkeletonDataAsset:
//
//   {"scale": 1,                                   (multiplies every position and size)
//    "bones": [{"name": "root"}, {"name": "body", "parent": "root", "x": 0, "y": 10,
//               "rotation": 0, "scaleX": 1, "scaleY": 1, "length": 20}],   (parents first)
//    "slots": [{"name": "body", "bone": "body", "attachment": "body", "color": "#FFFFFFFF"}],
//                                                   (in setup draw order, back to front)
//    "skins": [{"name": "default", "attachments": {"body": {"body": {"region": "cat/body",
//               "x": 0, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1, "width": 50,
//               "height": 80, "color": "#FFFFFF"}}}}],   (slot -> attachment name -> attachment)
//    "events": [{"name": "step", "int": 0, "float": 0, "string": ""}],
//    "animations": [{"name": "Idle", "duration": 1, ...}],   (see Animation.h)
//    "mixes": {"default": 0.2, "pairs": [{"from": "Idle", "to": "Walk", "duration": 0.1}]}}
//
// An attachment's "region" (the picture's name) defaults to its name. Angles are in degrees,
// counter-clockwise; y points up.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/math/Color.h"

namespace Platform {

class Animation;

struct BoneData {
  int index = 0;
  std::string name;
  int parent = -1;  // index; -1 for the root
  float x = 0.0f;
  float y = 0.0f;
  float rotation = 0.0f;
  float scaleX = 1.0f;
  float scaleY = 1.0f;
  float length = 0.0f;
};

struct SlotData {
  int index = 0;
  std::string name;
  int bone = 0;
  std::string attachmentName;  // empty: none in the setup pose
  Color color = Color::White();
};

// A region attachment: a picture drawn centred at (x, y) of its bone, turned and scaled.
struct Attachment {
  std::string name;
  std::string path;  // the region (sprite) to draw
  float x = 0.0f;
  float y = 0.0f;
  float rotation = 0.0f;
  float scaleX = 1.0f;
  float scaleY = 1.0f;
  float width = 0.0f;
  float height = 0.0f;
  Color color = Color::White();
};

class Skin {
 public:
  explicit Skin(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const noexcept { return name_; }
  // Null when the skin has no attachment of that name for the slot.
  const Attachment* GetAttachment(int slotIndex, std::string_view name) const;
  void SetAttachment(int slotIndex, Attachment attachment);
  // Slot index -> attachment name -> attachment.
  const std::map<int, std::map<std::string, Attachment, std::less<>>>& Attachments()
      const noexcept {
    return attachments_;
  }

 private:
  std::string name_;
  std::map<int, std::map<std::string, Attachment, std::less<>>> attachments_;
};

struct SkeletonEventData {
  std::string name;
  int intValue = 0;
  float floatValue = 0.0f;
  std::string stringValue;
};

// An event as an animation fires it: its kind and the values this key gives.
struct SkeletonEvent {
  float time = 0.0f;
  const SkeletonEventData* data = nullptr;
  int intValue = 0;
  float floatValue = 0.0f;
  std::string stringValue;
};

struct AnimationMix {
  std::string from;
  std::string to;
  float duration = 0.0f;
};

class SkeletonData {
 public:
  SkeletonData();
  ~SkeletonData();
  SkeletonData(const SkeletonData&) = delete;
  SkeletonData& operator=(const SkeletonData&) = delete;

  // Base::FormatException naming `where` for any bad input.
  static std::shared_ptr<SkeletonData> FromJson(const nlohmann::json& document,
                                                std::string_view name, std::string_view where = {});

  const std::string& Name() const noexcept { return name_; }
  const std::vector<BoneData>& Bones() const noexcept { return bones_; }
  const std::vector<SlotData>& Slots() const noexcept { return slots_; }
  const std::vector<std::unique_ptr<Skin>>& Skins() const noexcept { return skins_; }
  // The skin named "default", or null.
  const Skin* DefaultSkin() const noexcept { return defaultSkin_; }
  const std::vector<SkeletonEventData>& Events() const noexcept { return events_; }
  const std::vector<std::shared_ptr<const Animation>>& Animations() const noexcept {
    return animations_;
  }
  float DefaultMix() const noexcept { return defaultMix_; }
  const std::vector<AnimationMix>& Mixes() const noexcept { return mixes_; }

  // Null / -1 when there is none of that name (exact case).
  const BoneData* FindBone(std::string_view name) const;
  int FindBoneIndex(std::string_view name) const;
  const SlotData* FindSlot(std::string_view name) const;
  int FindSlotIndex(std::string_view name) const;
  const Skin* FindSkin(std::string_view name) const;
  const SkeletonEventData* FindEvent(std::string_view name) const;
  std::shared_ptr<const Animation> FindAnimation(std::string_view name) const;

 private:
  std::string name_;
  std::vector<BoneData> bones_;
  std::vector<SlotData> slots_;
  std::vector<std::unique_ptr<Skin>> skins_;
  const Skin* defaultSkin_ = nullptr;
  std::vector<SkeletonEventData> events_;
  std::vector<std::shared_ptr<const Animation>> animations_;
  float defaultMix_ = 0.0f;
  std::vector<AnimationMix> mixes_;
};

}  // namespace Platform
