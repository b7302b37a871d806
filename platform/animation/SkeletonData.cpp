/*
 * Turns a skeleton document into a SkeletonData and answers lookups by name on it. FromJson reads
 * the sections in order of dependency: bones, slots, skins, events, animations, then mixes, since
 * each may name things from those before it. Names become indices or pointers on the way, and an
 * unknown or repeated name fails the load. The same Find methods serve the loader on half-filled
 * data and callers on the finished object.
 */
#include "platform/animation/SkeletonData.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/animation/Animation.h"
#include "platform/animation/detail/DocumentReader.h"

namespace Platform {

namespace {

using detail::DocumentReader;

// The frames are those read before this key, so call it before adding the new one. The first key
// may be at 0; after a key at 0.5, another at 0.5 or at 0.2 fails.
template <class Frame>
void CheckTime(const DocumentReader& k, const std::vector<Frame>& frames, float time) {
  if (time < 0 || (!frames.empty() && time <= frames.back().time))
    k.Fail("key times must start at 0 or later and increase");
}

// A key's "curve": true for "stepped", false for "linear" (the default).
bool ReadStepped(const DocumentReader& k) {
  const std::string curve = k.String("curve", "linear");
  if (curve != "linear" && curve != "stepped") k.Fail("'curve' must be linear or stepped");
  return curve == "stepped";
}

// Rotation keys put their angle in a; translate and scale keys put x and y in a and b. Only
// translations take the document scale: at scale 0.5, a translate x of 10 becomes 5, while a scale
// x of 10 stays 10.
std::vector<Animation::BoneFrame> ReadBoneFrames(const DocumentReader& r,
                                                 const nlohmann::json& keys,
                                                 Animation::BoneProperty property, float scale) {
  std::vector<Animation::BoneFrame> frames;
  for (const nlohmann::json& key : keys) {
    DocumentReader k = r.Nested(key, "key");
    Animation::BoneFrame f;
    f.time = k.Float("time", 0);
    if (property == Animation::BoneProperty::Rotate) {
      k.AllowOnly({"time", "angle", "curve"});
      f.a = k.Float("angle", 0);
    } else {
      k.AllowOnly({"time", "x", "y", "curve"});
      // An axis the key leaves out gets the value that changes nothing: 1 for scale, 0 for
      // translate.
      const float fallback = property == Animation::BoneProperty::Scale ? 1.0f : 0.0f;
      const float factor = property == Animation::BoneProperty::Translate ? scale : 1.0f;
      f.a = k.Float("x", fallback) * factor;
      f.b = k.Float("y", fallback) * factor;
    }
    f.stepped = ReadStepped(k);
    CheckTime(k, frames, f.time);
    frames.push_back(f);
  }
  return frames;
}

// Reads the whole animation into local lists before creating it, because the constructor needs the
// duration, and that defaults to the latest key time. Bones, slots and events must already be in
// the data, as they are looked up here by name.
std::shared_ptr<const Animation> ReadAnimation(const DocumentReader& r, const SkeletonData& data,
                                               float scale) {
  r.AllowOnly({"name", "duration", "bones", "slots", "drawOrder", "events"});
  const std::string name = r.RequireString("name");
  float lastKey = 0;
  // Keeps the latest time over all timelines and events: with bone keys ending at 0.5, colour keys
  // at 1.2 and an event at 0.8, it ends at 1.2.
  auto note = [&](float time) { lastKey = std::max(lastKey, time); };
  std::vector<std::pair<int, Animation::BoneProperty>> boneTimelines;
  std::vector<std::vector<Animation::BoneFrame>> boneFrames;
  for (const auto& [boneName, timelines] : r.Object("bones").items()) {
    DocumentReader b = r.Nested(timelines, "bone '" + boneName + "'");
    const int bone = data.FindBoneIndex(boneName);
    if (bone < 0) b.Fail("no such bone");
    b.AllowOnly({"rotate", "translate", "scale"});
    const std::pair<const char*, Animation::BoneProperty> kinds[] = {
        {"rotate", Animation::BoneProperty::Rotate},
        {"translate", Animation::BoneProperty::Translate},
        {"scale", Animation::BoneProperty::Scale}};
    for (const auto& [key, property] : kinds) {
      const nlohmann::json& keys = b.Array(key);
      // An empty list adds no timeline; the call to back() below needs at least one frame.
      if (keys.empty()) continue;
      auto frames = ReadBoneFrames(b.Nested(b.Json(), key), keys, property, scale);
      note(frames.back().time);
      // The two lists run in parallel: entry i of boneFrames belongs to entry i of boneTimelines,
      // so both must grow together.
      boneTimelines.emplace_back(bone, property);
      boneFrames.push_back(std::move(frames));
    }
  }
  std::vector<std::pair<int, std::vector<Animation::AttachmentFrame>>> attachmentTimelines;
  std::vector<std::pair<int, std::vector<Animation::ColorFrame>>> colorTimelines;
  for (const auto& [slotName, timelines] : r.Object("slots").items()) {
    DocumentReader s = r.Nested(timelines, "slot '" + slotName + "'");
    const int slot = data.FindSlotIndex(slotName);
    if (slot < 0) s.Fail("no such slot");
    s.AllowOnly({"attachment", "color"});
    std::vector<Animation::AttachmentFrame> attachments;
    for (const nlohmann::json& key : s.Array("attachment")) {
      DocumentReader k = s.Nested(key, "attachment key");
      k.AllowOnly({"time", "name"});
      Animation::AttachmentFrame f;
      f.time = k.Float("time", 0);
      CheckTime(k, attachments, f.time);
      if (k.Has("name")) f.name = k.RequireString("name");
      attachments.push_back(std::move(f));
    }
    if (!attachments.empty()) {
      note(attachments.back().time);
      attachmentTimelines.emplace_back(slot, std::move(attachments));
    }
    std::vector<Animation::ColorFrame> colors;
    for (const nlohmann::json& key : s.Array("color")) {
      DocumentReader k = s.Nested(key, "color key");
      k.AllowOnly({"time", "color", "curve"});
      Animation::ColorFrame f;
      f.time = k.Float("time", 0);
      CheckTime(k, colors, f.time);
      f.color = k.ColorValue("color", Color::White());
      f.stepped = ReadStepped(k);
      colors.push_back(f);
    }
    if (!colors.empty()) {
      note(colors.back().time);
      colorTimelines.emplace_back(slot, std::move(colors));
    }
  }
  std::vector<Animation::DrawOrderFrame> drawOrder;
  for (const nlohmann::json& key : r.Array("drawOrder")) {
    DocumentReader k = r.Nested(key, "draw order key");
    k.AllowOnly({"time", "order"});
    Animation::DrawOrderFrame f;
    f.time = k.Float("time", 0);
    CheckTime(k, drawOrder, f.time);
    // A key without "order" keeps an empty list, which is how it differs from a key that gives
    // one.
    if (k.Has("order")) {
      std::set<int> seen;
      for (const nlohmann::json& slotName : k.Array("order")) {
        const int slot =
            slotName.is_string() ? data.FindSlotIndex(slotName.get<std::string>()) : -1;
        // Rejecting unknown and repeated slots here, and a wrong count below, together prove that
        // the list is a full permutation. With three slots, naming the first one twice fails here,
        // and naming only two of them fails at the count.
        if (slot < 0 || !seen.insert(slot).second) k.Fail("'order' must name every slot once");
        f.order.push_back(slot);
      }
      if (f.order.size() != data.Slots().size()) k.Fail("'order' must name every slot once");
    }
    note(f.time);
    drawOrder.push_back(std::move(f));
  }
  std::vector<SkeletonEvent> events;
  for (const nlohmann::json& key : r.Array("events")) {
    DocumentReader k = r.Nested(key, "event key");
    k.AllowOnly({"time", "name", "int", "float", "string"});
    SkeletonEvent e;
    e.time = k.Float("time", 0);
    // Unlike the keys of a timeline, events may share a time or come out of order; only a negative
    // time is refused.
    if (e.time < 0) k.Fail("'time' must not be negative");
    const std::string eventName = k.RequireString("name");
    // This points into the data's own event list, so that list must be complete before animations
    // are read and must not change later.
    e.data = data.FindEvent(eventName);
    if (e.data == nullptr) k.Fail("no event '" + eventName + "' in 'events'");
    // Values the key leaves out come from the event's definition, so a key needs to give only what
    // differs.
    e.intValue = k.Int("int", e.data->intValue);
    e.floatValue = k.Float("float", e.data->floatValue);
    e.stringValue = k.String("string", e.data->stringValue);
    note(e.time);
    events.push_back(std::move(e));
  }
  // A given duration is taken as it is, even when it is shorter than the last key time. Without
  // one, an animation with no keys lasts 0.
  const float duration = r.Float("duration", lastKey);
  if (duration < 0) r.Fail("'duration' must not be negative");

  auto animation = std::make_shared<Animation>(name, duration);
  for (std::size_t i = 0; i < boneTimelines.size(); ++i)
    animation->AddBoneTimeline(boneTimelines[i].first, boneTimelines[i].second,
                               std::move(boneFrames[i]));
  for (auto& [slot, frames] : attachmentTimelines)
    animation->AddAttachmentTimeline(slot, std::move(frames));
  for (auto& [slot, frames] : colorTimelines) animation->AddColorTimeline(slot, std::move(frames));
  animation->SetDrawOrderTimeline(std::move(drawOrder));
  animation->SetEvents(std::move(events));
  return animation;
}

}  // namespace

// Uses find on both maps, so a miss adds no empty entry. The pointer stays valid while other
// attachments are added, since map nodes do not move.
const Attachment* Skin::GetAttachment(int slotIndex, std::string_view name) const {
  auto slot = attachments_.find(slotIndex);
  if (slot == attachments_.end()) return nullptr;
  auto it = slot->second.find(name);
  return it == slot->second.end() ? nullptr : &it->second;
}

void Skin::SetAttachment(int slotIndex, Attachment attachment) {
  // The key is copied first because the attachment, with its name, is moved in the same call
  // below. Setting a name the slot already has replaces that attachment in place.
  std::string key = attachment.name;
  attachments_[slotIndex].insert_or_assign(std::move(key), std::move(attachment));
}

SkeletonData::SkeletonData() = default;
SkeletonData::~SkeletonData() = default;

std::shared_ptr<SkeletonData> SkeletonData::FromJson(const nlohmann::json& document,
                                                     std::string_view name,
                                                     std::string_view where) {
  // The label that errors start from: without a given place, a skeleton called cat is reported as
  // skeleton 'cat'.
  DocumentReader r(document,
                   where.empty() ? "skeleton '" + std::string(name) + "'" : std::string(where));
  r.AllowOnly({"name", "scale", "bones", "slots", "skins", "events", "animations", "mixes"});
  auto data = std::make_shared<SkeletonData>();
  data->name_ = r.String("name", name);
  const float scale = r.Float("scale", 1.0f);
  // The scale multiplies positions and sizes but not angles or scale factors: at 0.01, a bone at x
  // 100 with scaleX 2 ends at x 1, still with scaleX 2.
  if (scale <= 0) r.Fail("'scale' must be positive");

  for (const nlohmann::json& b : r.Array("bones")) {
    DocumentReader br = r.Nested(b, "bone");
    br.AllowOnly({"name", "parent", "x", "y", "rotation", "scaleX", "scaleY", "length"});
    BoneData bone;
    // The index equals the position in the list. FindBone relies on this when it turns an index
    // back into an element; slots follow the same rule.
    bone.index = static_cast<int>(data->bones_.size());
    bone.name = br.RequireString("name");
    // The reader is made again once the name is known, so that later errors name the bone. Slots,
    // skins and animations do the same.
    br = r.Nested(b, "bone '" + bone.name + "'");
    if (data->FindBone(bone.name) != nullptr) br.Fail("appears twice");
    if (br.Has("parent")) {
      // Only bones already added can be found, so a bone that names itself or a later one fails.
      // Every parent therefore has a lower index than its children, and one pass from front to
      // back meets parents first.
      bone.parent = data->FindBoneIndex(br.RequireString("parent"));
      if (bone.parent < 0) br.Fail("its parent must come before it");
    } else if (!data->bones_.empty()) {
      // The first bone cannot name a parent, as none precedes it, and later ones must. So there is
      // exactly one root, at index 0.
      br.Fail("only the first bone may be without a parent");
    }
    bone.x = br.Float("x", 0) * scale;
    bone.y = br.Float("y", 0) * scale;
    bone.rotation = br.Float("rotation", 0);
    bone.scaleX = br.Float("scaleX", 1);
    bone.scaleY = br.Float("scaleY", 1);
    bone.length = br.Float("length", 0) * scale;
    data->bones_.push_back(std::move(bone));
  }
  if (data->bones_.empty()) r.Fail("a skeleton needs at least one bone");

  for (const nlohmann::json& s : r.Array("slots")) {
    DocumentReader sr = r.Nested(s, "slot");
    sr.AllowOnly({"name", "bone", "attachment", "color"});
    SlotData slot;
    slot.index = static_cast<int>(data->slots_.size());
    slot.name = sr.RequireString("name");
    sr = r.Nested(s, "slot '" + slot.name + "'");
    if (data->FindSlot(slot.name) != nullptr) sr.Fail("appears twice");
    slot.bone = data->FindBoneIndex(sr.RequireString("bone"));
    if (slot.bone < 0) sr.Fail("no such bone");
    // The name is stored without a check, because the skins that hold the attachments are read
    // later.
    slot.attachmentName = sr.String("attachment");
    slot.color = sr.ColorValue("color", Color::White());
    data->slots_.push_back(std::move(slot));
  }

  for (const nlohmann::json& k : r.Array("skins")) {
    DocumentReader kr = r.Nested(k, "skin");
    kr.AllowOnly({"name", "attachments"});
    const std::string skinName = kr.RequireString("name");
    kr = r.Nested(k, "skin '" + skinName + "'");
    if (data->FindSkin(skinName) != nullptr) kr.Fail("appears twice");
    // Each skin is allocated on its own, so the defaultSkin_ pointer taken below stays valid when
    // the list of skins grows.
    auto skin = std::make_unique<Skin>(skinName);
    for (const auto& [slotName, attachments] : kr.Object("attachments").items()) {
      const int slot = data->FindSlotIndex(slotName);
      if (slot < 0) kr.Fail("no slot '" + slotName + "'");
      if (!attachments.is_object())
        kr.Fail("the attachments of slot '" + slotName + "' must be an object");
      for (const auto& [attachmentName, value] : attachments.items()) {
        DocumentReader ar =
            kr.Nested(value, "attachment '" + slotName + "/" + attachmentName + "'");
        ar.AllowOnly(
            {"region", "x", "y", "rotation", "scaleX", "scaleY", "width", "height", "color"});
        Attachment a;
        a.name = attachmentName;
        // Without a "region", an attachment called body draws the region body.
        a.path = ar.String("region", attachmentName);
        a.x = ar.Float("x", 0) * scale;
        a.y = ar.Float("y", 0) * scale;
        a.rotation = ar.Float("rotation", 0);
        a.scaleX = ar.Float("scaleX", 1);
        a.scaleY = ar.Float("scaleY", 1);
        a.width = ar.Float("width", 0) * scale;
        a.height = ar.Float("height", 0) * scale;
        // Zero is accepted, and is what a missing width or height gives. The scale is positive, so
        // checking after the multiplication still tests the document's own sign.
        if (a.width < 0 || a.height < 0) ar.Fail("sizes must not be negative");
        a.color = ar.ColorValue("color", Color::White());
        skin->SetAttachment(slot, std::move(a));
      }
    }
    if (skinName == "default") data->defaultSkin_ = skin.get();
    data->skins_.push_back(std::move(skin));
  }

  for (const nlohmann::json& e : r.Array("events")) {
    DocumentReader er = r.Nested(e, "event");
    er.AllowOnly({"name", "int", "float", "string"});
    SkeletonEventData event;
    event.name = er.RequireString("name");
    if (data->FindEvent(event.name) != nullptr) er.Fail("event '" + event.name + "' appears twice");
    event.intValue = er.Int("int", 0);
    event.floatValue = er.Float("float", 0);
    event.stringValue = er.String("string");
    data->events_.push_back(std::move(event));
  }

  for (const nlohmann::json& a : r.Array("animations")) {
    DocumentReader ar = r.Nested(a, "animation");
    const std::string animationName = ar.RequireString("name");
    ar = r.Nested(a, "animation '" + animationName + "'");
    if (data->FindAnimation(animationName) != nullptr) ar.Fail("appears twice");
    // The animation is added only after it was read in full, and the scale is passed on for its
    // translate keys.
    data->animations_.push_back(ReadAnimation(ar, *data, scale));
  }

  DocumentReader mixes = r.Nested(r.Object("mixes"), "mixes");
  mixes.AllowOnly({"default", "pairs"});
  data->defaultMix_ = mixes.Float("default", 0);
  if (data->defaultMix_ < 0) mixes.Fail("'default' must not be negative");
  for (const nlohmann::json& m : mixes.Array("pairs")) {
    DocumentReader mr = mixes.Nested(m, "pair");
    mr.AllowOnly({"from", "to", "duration"});
    // Unlike the default mix, a pair has no fallback: it must give its duration, though 0 is
    // allowed.
    AnimationMix mix{mr.RequireString("from"), mr.RequireString("to"), mr.RequireFloat("duration")};
    // Animations are complete by now, so a pair may name them in any order.
    if (!data->FindAnimation(mix.from) || !data->FindAnimation(mix.to))
      mr.Fail("'from' and 'to' must name animations");
    if (mix.duration < 0) mr.Fail("'duration' must not be negative");
    data->mixes_.push_back(std::move(mix));
  }
  return data;
}

const BoneData* SkeletonData::FindBone(std::string_view name) const {
  const int index = FindBoneIndex(name);
  return index < 0 ? nullptr : &bones_[static_cast<std::size_t>(index)];
}

// A plain scan in list order. The loader refuses repeated names, so there is at most one match.
int SkeletonData::FindBoneIndex(std::string_view name) const {
  for (const BoneData& b : bones_)
    if (b.name == name) return b.index;
  return -1;
}

const SlotData* SkeletonData::FindSlot(std::string_view name) const {
  const int index = FindSlotIndex(name);
  return index < 0 ? nullptr : &slots_[static_cast<std::size_t>(index)];
}

int SkeletonData::FindSlotIndex(std::string_view name) const {
  for (const SlotData& s : slots_)
    if (s.name == name) return s.index;
  return -1;
}

const Skin* SkeletonData::FindSkin(std::string_view name) const {
  for (const auto& skin : skins_)
    if (skin->Name() == name) return skin.get();
  return nullptr;
}

// The address is that of an element in the list, so it holds only as long as the list is not
// changed.
const SkeletonEventData* SkeletonData::FindEvent(std::string_view name) const {
  for (const SkeletonEventData& e : events_)
    if (e.name == name) return &e;
  return nullptr;
}

// The caller shares ownership of the animation, but its events hold plain pointers into this
// object's event list, so this data must outlive any use of them.
std::shared_ptr<const Animation> SkeletonData::FindAnimation(std::string_view name) const {
  for (const auto& a : animations_)
    if (a->Name() == name) return a;
  return nullptr;
}

}  // namespace Platform
