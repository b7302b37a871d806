#pragma once
// Animator controllers (assets): parameters, layers and per layer a state machine of states and
// transitions. Made from a document (".controller"):
//
//   {"name": "Cat",
//    "parameters": [{"name": "Jump", "type": "Trigger"}, {"name": "Speed", "type": "Float",
//                    "default": 1}, {"name": "Mood", "type": "Int"}, {"name": "Happy",
//                    "type": "Bool", "default": true}],
//    "clips": [clip documents, see AnimationClip.h],
//    "layers": [{
//      "name": "Base Layer", "defaultWeight": 1, "blending": "Override",
//      "defaultState": "Idle",                      (the first state when missing)
//      "states": [{
//        "name": "Idle", "tag": "Calm", "speed": 1, "speedParameter": "Speed",
//        "timeParameter": "Progress",               (its normalised time: see below)
//        "motion": "Idle",                          (a clip of "clips"; none: an empty state)
//        "behaviours": [{"type": "Game.IdleSounds", "fields": {"volume": 0.5}}],
//        "transitions": [{"to": "Jump", "conditions": [{"mode": "If", "parameter": "Jump"}],
//                         "exitTime": 0.75, "hasExitTime": true, "duration": 0.25,
//                         "hasFixedDuration": true, "offset": 0}]}],
//      "anyStateTransitions": [{"to": "Hit", "conditions": [...], "canTransitionToSelf": false}],
//      "entryTransitions": [{"to": "Happy", "conditions": [...]}]}]}
//
// A transition goes "to" a state or, with "exit": true, to the layer's exit: the state machine
// starts again at the first entry transition whose conditions hold, else at the default state.
// A state with a "timeParameter" (a Float parameter) does not play by itself: its normalised
// time is that parameter's value in every update (0 the clip's start, 1 its end), so that code
// poses what its clip animates by setting the parameter; its events fire as that time passes
// them going forward, and its exit times count on it.
// Condition modes: If / IfNot (Bool and Trigger), Greater / Less (Float and Int), Equals /
// NotEqual (Int), with a "threshold". "hasExitTime" defaults to whether "exitTime" is given;
// "duration" to 0 (in seconds unless "hasFixedDuration" is false: then in the source state's
// normalised time); a transition needs a condition or an exit time. Behaviour types are the
// registered StateMachineBehaviour classes (full name, or simple name when unique); "fields" sets
// their registered fields by name, as in other documents.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/animation/AnimationClip.h"
#include "platform/engine/Object.h"

namespace Base::Reflection {
class Type;
}

namespace Platform {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
  std::string name;
  int nameHash = 0;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;
};

enum class AnimatorConditionMode {
  If = 1,
  IfNot = 2,
  Greater = 3,
  Less = 4,
  Equals = 6,
  NotEqual = 7
};

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0.0f;
  int parameterIndex = -1;  // into the controller's parameters
};

struct AnimatorStateTransition {
  int destination = -1;  // a state index of the layer; -1 with isExit
  bool isExit = false;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 0.75f;
  bool hasFixedDuration = true;
  float duration = 0.0f;
  float offset = 0.0f;
  bool canTransitionToSelf = true;  // any-state transitions only
};

// A behaviour of a state as the document gives it; each animator makes its own instance.
struct StateBehaviourDefinition {
  const Base::Reflection::Type* type = nullptr;
  std::shared_ptr<const nlohmann::json> fields;  // an object
  std::string where;                             // for messages
};

struct AnimatorState {
  std::string name;
  std::string tag;
  int nameHash = 0;
  int fullPathHash = 0;  // of "Layer.State"
  int tagHash = 0;
  float speed = 1.0f;
  int speedParameterIndex = -1;  // a Float parameter multiplying the speed
  int timeParameterIndex = -1;   // a Float parameter that is the normalised time
  Ref<AnimationClip> motion;
  std::vector<AnimatorStateTransition> transitions;
  std::vector<StateBehaviourDefinition> behaviours;
};

enum class AnimatorLayerBlendingMode { Override = 0 };

struct AnimatorControllerLayer {
  std::string name;
  float defaultWeight = 0.0f;
  AnimatorLayerBlendingMode blendingMode = AnimatorLayerBlendingMode::Override;
  std::vector<AnimatorState> states;
  int defaultState = 0;
  std::vector<AnimatorStateTransition> anyStateTransitions;
  std::vector<AnimatorStateTransition> entryTransitions;
};

// What an animator can play; the controller is the only kind here.
class RuntimeAnimatorController : public Object {
 public:
  // Every clip its states use, each once, in state order.
  virtual std::vector<Ref<AnimationClip>> AnimationClips() const = 0;

 protected:
  RuntimeAnimatorController() = default;
  explicit RuntimeAnimatorController(std::string name) : Object(std::move(name)) {}
};

class AnimatorController final : public RuntimeAnimatorController {
 public:
  AnimatorController() = default;

  // A controller asset (and its inline clips, as assets) from a document; a
  // Base::FormatException naming `documentName` (or the controller) for any bad input.
  static Ref<AnimatorController> FromJson(const nlohmann::json& document,
                                          std::string_view assetName,
                                          std::string_view documentName = {});

  const std::vector<AnimatorControllerParameter>& Parameters() const noexcept {
    return parameters_;
  }
  const std::vector<AnimatorControllerLayer>& Layers() const noexcept { return layers_; }
  std::vector<Ref<AnimationClip>> AnimationClips() const override;

  // Indices, or -1.
  int FindParameter(int nameHash) const noexcept;
  // A state of the layer by its short name hash or its full path hash.
  int FindState(int layer, int stateHash) const noexcept;

 private:
  std::vector<AnimatorControllerParameter> parameters_;
  std::vector<AnimatorControllerLayer> layers_;
  std::vector<Ref<AnimationClip>> clips_;
};

}  // namespace Platform
