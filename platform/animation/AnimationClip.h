#pragma once
// An animation clip (asset): float curves on properties of an object tree, keyed by the path of
// the animated object relative to the animated root ("" is the root, "Body/Arm" a descendant) and
// a property of AnimationBindings.h, plus animation events. Clips are played by the animator; the
// skeleton animator plays the skeleton animation of the same name instead of the curves.
//
// Document (".anim", or inline in a controller document):
//   {"name": "Wave", "length": 1.0, "frameRate": 60, "wrapMode": "Loop",
//    "curves": [{"path": "Arm", "type": "Transform", "property": "localEulerAnglesRaw.z",
//                "interpolation": "Linear" | "Constant" | "Hermite",
//                "keys": [[0, 0], [0.5, 30], {"time": 1, "value": 0, "inTangent": 0,
//                          "outTangent": 0}]}],
//    "events": [{"time": 0.5, "function": "Step", "int": 1, "float": 0.5, "string": "left"}]}
// "length" defaults to the last key's time; "interpolation" to Linear (Hermite uses the keys'
// tangents, 0 when missing).

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/animation/AnimationBindings.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/AnimationEvent.h"
#include "platform/engine/Object.h"

namespace Platform {

class GameObject;

// How a clip's time maps past its end: Once and ClampForever hold the last frame, Loop repeats,
// PingPong runs back and forth. Loop and PingPong make an animator state loop.
enum class WrapMode { Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

class AnimationClip final : public Object {
 public:
  AnimationClip() = default;
  explicit AnimationClip(std::string name);

  // A clip asset from a document; FormatException naming `documentName` for bad input (the
  // clip's "name" defaults to `assetName`).
  static Ref<AnimationClip> FromJson(const nlohmann::json& document, std::string_view assetName,
                                     std::string_view documentName = {});

  struct Curve {
    std::string path;
    std::string typeName;
    std::string propertyName;
    AnimationBinding binding;
    AnimationCurve curve;
  };

  // Seconds: the explicit length when set, else the end of the longest curve.
  float Length() const noexcept;
  void SetLength(float seconds);
  float FrameRate() const noexcept { return frameRate_; }
  void SetFrameRate(float frameRate);
  Platform::WrapMode WrapMode() const noexcept { return wrapMode_; }
  void SetWrapMode(Platform::WrapMode mode) noexcept { wrapMode_ = mode; }
  bool IsLooping() const noexcept {
    return wrapMode_ == WrapMode::Loop || wrapMode_ == WrapMode::PingPong;
  }
  bool Empty() const noexcept { return curves_.empty(); }

  // Replaces the curve of the same path and property; ArgumentException for a property that
  // AnimationBindings does not know.
  void SetCurve(std::string_view relativePath, std::string_view typeName,
                std::string_view propertyName, AnimationCurve curve);
  void ClearCurves();
  const std::vector<Curve>& Curves() const noexcept { return curves_; }

  // Sorted by time.
  const std::vector<AnimationEvent>& Events() const noexcept { return events_; }
  void SetEvents(std::vector<AnimationEvent> events);
  void AddEvent(AnimationEvent animationEvent);

  // Poses the tree under `root` as the clip stands at `time` (mapped by the wrap mode); missing
  // objects and components are skipped. Events are not fired.
  void SampleAnimation(const Ref<Platform::GameObject>& root, float time) const;
  // `time` mapped into [0, Length()] by the wrap mode.
  float WrapTime(float time) const;

  // Changes with every edit, so that players can cache what the curves resolve to.
  unsigned Version() const noexcept { return version_; }

 private:
  std::vector<Curve> curves_;
  std::vector<AnimationEvent> events_;
  float length_ = -1.0f;  // < 0: from the curves
  float frameRate_ = 60.0f;
  Platform::WrapMode wrapMode_ = WrapMode::Once;
  unsigned version_ = 0;
};

}  // namespace Platform
