/*
 * Builds clips from JSON or by code, and samples them onto a scene object. FromJson reads and
 * checks the whole document first, binding each curve to a registered property, and only then
 * creates the clip. The setters change a clip afterwards and raise version_ when its curves,
 * length or events change. SampleAnimation wraps the time, evaluates the curves into a pose and
 * writes that pose at the end.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "base/Errors.h"
#include "platform/animation/detail/DocumentReader.h"
#include "platform/animation/detail/PropertyPose.h"
#include "platform/engine/GameObject.h"

namespace Platform {

namespace {

using detail::DocumentReader;

AnimationCurve ReadCurve(const DocumentReader& reader) {
  const std::string interpolation = reader.String("interpolation", "Linear");
  if (interpolation != "Linear" && interpolation != "Constant" && interpolation != "Hermite")
    reader.Fail("'interpolation' must be Linear, Constant or Hermite");
  std::vector<Keyframe> keys;
  const nlohmann::json& array = reader.Array("keys");
  if (array.empty()) reader.Fail("a curve needs at least one key");
  for (const nlohmann::json& key : array) {
    Keyframe k;
    if (key.is_array()) {
      if (key.size() != 2 && key.size() != 4)
        reader.Fail("a key is [time, value] or [time, value, inTangent, outTangent]");
      k.time = reader.FloatOf(key[0], "time");
      k.value = reader.FloatOf(key[1], "value");
      if (key.size() == 4) {
        k.inTangent = reader.FloatOf(key[2], "inTangent");
        k.outTangent = reader.FloatOf(key[3], "outTangent");
      }
    } else {
      DocumentReader r = reader.Nested(key, "key");
      r.AllowOnly({"time", "value", "inTangent", "outTangent"});
      k = Keyframe{r.RequireFloat("time"), r.RequireFloat("value"), r.Float("inTangent", 0),
                   r.Float("outTangent", 0)};
    }
    if (k.time < 0) reader.Fail("key times must not be negative");
    // Equal times are refused as well as falling ones, so keys at 0, 0.5 and 0.5 fail at the
    // third.
    if (!keys.empty() && k.time <= keys.back().time)
      reader.Fail("key times must increase from key to key");
    keys.push_back(k);
  }
  AnimationCurve curve(std::move(keys));
  // Hermite curves stay as read, with their tangents; the other two modes convert the finished
  // curve.
  if (interpolation == "Linear") curve.MakeLinear();
  if (interpolation == "Constant") curve.MakeConstant();
  return curve;
}

AnimationEvent ReadEvent(const DocumentReader& r) {
  r.AllowOnly({"time", "function", "int", "float", "string"});
  AnimationEvent e;
  e.time = r.RequireFloat("time");
  if (e.time < 0) r.Fail("'time' must not be negative");
  e.functionName = r.RequireString("function");
  e.intParameter = r.Int("int", 0);
  e.floatParameter = r.Float("float", 0);
  e.stringParameter = r.String("string");
  return e;
}

}  // namespace

AnimationClip::AnimationClip(std::string name) : Object(std::move(name)) {}

Ref<AnimationClip> AnimationClip::FromJson(const nlohmann::json& document,
                                           std::string_view assetName,
                                           std::string_view documentName) {
  std::string where =
      documentName.empty() ? "clip '" + std::string(assetName) + "'" : std::string(documentName);
  DocumentReader r(document, where);
  r.AllowOnly({"name", "length", "frameRate", "wrapMode", "curves", "events"});
  const std::string name = r.String("name", assetName);
  // The reader was labelled with the asset name; when the document names itself differently, later
  // errors use that name instead.
  if (documentName.empty() && name != assetName)
    r = DocumentReader(document, "clip '" + name + "'");

  std::vector<Curve> curves;
  for (const nlohmann::json& c : r.Array("curves")) {
    DocumentReader cr = r.Nested(c, "curve");
    cr.AllowOnly({"path", "type", "property", "interpolation", "keys"});
    Curve curve;
    curve.path = cr.String("path");
    curve.typeName = cr.RequireString("type");
    curve.propertyName = cr.RequireString("property");
    // From here on errors name the curve, for example curve 'Hat:Transform.m_LocalPosition.x'.
    cr =
        r.Nested(c, "curve '" + curve.path + ":" + curve.typeName + "." + curve.propertyName + "'");
    // Names are resolved once, at load, so a property must be registered before a clip that uses
    // it is read. The dereference below relies on Fail not returning.
    auto binding = AnimationBindings::Find(curve.typeName, curve.propertyName);
    if (!binding) cr.Fail("no animatable property of that name");
    curve.binding = *binding;
    curve.curve = ReadCurve(cr);
    // Comparing bindings is enough to compare type and property names, since the table holds one
    // entry for each pair.
    for (const Curve& other : curves)
      if (other.path == curve.path && other.binding.property == curve.binding.property &&
          other.binding.channel == curve.binding.channel)
        cr.Fail("the property is animated twice");
    curves.push_back(std::move(curve));
  }
  std::vector<AnimationEvent> events;
  for (const nlohmann::json& e : r.Array("events"))
    events.push_back(ReadEvent(r.Nested(e, "event")));

  const float length = r.Float("length", -1.0f);
  // A stored -1 marks a length that was not given and makes Length() work it out. An explicit
  // negative must still fail, hence the test for presence.
  if (r.Has("length") && length < 0) r.Fail("'length' must not be negative");
  const float frameRate = r.Float("frameRate", 60.0f);
  if (frameRate <= 0) r.Fail("'frameRate' must be positive");
  const std::string wrap = r.String("wrapMode", "Once");
  Platform::WrapMode mode = WrapMode::Once;
  if (wrap == "Once" || wrap == "Default") {
    mode = WrapMode::Once;
  } else if (wrap == "Loop") {
    mode = WrapMode::Loop;
  } else if (wrap == "PingPong") {
    mode = WrapMode::PingPong;
  } else if (wrap == "ClampForever") {
    mode = WrapMode::ClampForever;
  } else {
    r.Fail("'wrapMode' must be Once, Loop, PingPong or ClampForever");
  }

  // Nothing above touches a clip, so a document that fails leaves no half-filled asset behind.
  Ref<AnimationClip> clip = Object::CreateAsset<AnimationClip>(name);
  clip->curves_ = std::move(curves);
  clip->SetEvents(std::move(events));
  clip->length_ = length;
  clip->frameRate_ = frameRate;
  clip->wrapMode_ = mode;
  return clip;
}

// A given length wins, even 0. Otherwise the latest curve end counts and events don't: curves
// ending at 1 and 2 with an event at 3 give 2. It is worked out on each call, so it follows later
// curve changes.
float AnimationClip::Length() const noexcept {
  if (length_ >= 0) return length_;
  float end = 0;
  for (const Curve& c : curves_) end = std::max(end, c.curve.EndTime());
  return end;
}

// Fixes the length: from then on, adding or clearing curves no longer changes it.
void AnimationClip::SetLength(float seconds) {
  if (!std::isfinite(seconds) || seconds < 0)
    throw Base::ArgumentOutOfRangeException("seconds", "A clip's length must be finite and >= 0.");
  length_ = seconds;
  ++version_;
}

void AnimationClip::SetFrameRate(float frameRate) {
  if (!std::isfinite(frameRate) || frameRate <= 0)
    throw Base::ArgumentOutOfRangeException("frameRate", "The frame rate must be positive.");
  frameRate_ = frameRate;
}

// An unknown property throws before anything changes. The clip holds one curve per path and
// channel, so a match is replaced and keeps its place in the list.
void AnimationClip::SetCurve(std::string_view relativePath, std::string_view typeName,
                             std::string_view propertyName, AnimationCurve curve) {
  auto binding = AnimationBindings::Find(typeName, propertyName);
  if (!binding)
    throw Base::ArgumentException("'" + std::string(typeName) + "." + std::string(propertyName) +
                                      "' is not an animatable property.",
                                  "propertyName");
  ++version_;
  for (Curve& c : curves_) {
    if (c.path == relativePath && c.binding.property == binding->property &&
        c.binding.channel == binding->channel) {
      c.curve = std::move(curve);
      return;
    }
  }
  curves_.push_back(Curve{std::string(relativePath), std::string(typeName),
                          std::string(propertyName), *binding, std::move(curve)});
}

void AnimationClip::ClearCurves() {
  curves_.clear();
  ++version_;
}

void AnimationClip::SetEvents(std::vector<AnimationEvent> events) {
  std::stable_sort(
      events.begin(), events.end(),
      [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  events_ = std::move(events);
  ++version_;
}

// The new event goes after those with the same time, in keeping with the stable sort in SetEvents.
// The search needs events_ in time order, which both methods preserve.
void AnimationClip::AddEvent(AnimationEvent animationEvent) {
  auto at = std::upper_bound(events_.begin(), events_.end(), animationEvent.time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  events_.insert(at, std::move(animationEvent));
  ++version_;
}

float AnimationClip::WrapTime(float time) const {
  const float length = Length();
  if (!std::isfinite(time)) time = 0;
  // This also keeps a zero length away from fmod, which would give NaN.
  if (length <= 0) return 0;
  switch (wrapMode_) {
    case WrapMode::Loop: {
      // With length 2, time 5 gives 1, -0.5 gives 1.5, and exactly 2 gives 0, the start of the
      // next lap.
      const float t = std::fmod(time, length);
      return t < 0 ? t + length : t;
    }
    case WrapMode::PingPong: {
      // One cycle is there and back, so twice the length. With length 2, time 3 gives 1 on the way
      // back and 5 gives 1 on the way out again; negative times mirror positive ones.
      float t = std::fmod(std::fabs(time), 2 * length);
      return t > length ? 2 * length - t : t;
    }
    case WrapMode::Once:
    case WrapMode::ClampForever:
      break;
  }
  return std::clamp(time, 0.0f, length);
}

void AnimationClip::SampleAnimation(const Ref<Platform::GameObject>& root, float time) const {
  Platform::GameObject& object = *root;  // a dead root throws NullReferenceException
  const float at = WrapTime(time);
  detail::PropertyPose pose;
  // A curve with no target under this object is skipped. Writing waits until all curves are
  // evaluated, so that the channels of one property can go out together.
  for (const Curve& c : curves_) {
    Object* target = detail::ResolveCurveTarget(object, c.path, *c.binding.property);
    if (target != nullptr) pose.Blend(*target, c.binding, c.curve.Evaluate(at), 1.0f);
  }
  pose.Write();
}

}  // namespace Platform
