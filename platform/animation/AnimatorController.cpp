/*
 * Turns a JSON description of an animator controller into a controller asset and answers lookups
 * on the result. Loading runs in one order because later parts refer to earlier ones by index:
 * parameters, then clips, then layers, and inside a layer the state names before the states and
 * their transitions. Names are resolved to indices or clip references while reading, so a dangling
 * name fails the load instead of surfacing during playback. The asset is created and filled only
 * after every layer has been read, and the lookups afterwards are linear scans over its vectors.
 */
#include "platform/animation/AnimatorController.h"

#include <algorithm>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "base/Errors.h"
#include "base/Reflection.h"
#include "platform/animation/detail/BehaviourFactory.h"
#include "platform/animation/detail/DocumentReader.h"
#include "platform/animation/detail/NameHash.h"

namespace Platform {

namespace {

using detail::DocumentReader;
using ParameterType = AnimatorControllerParameterType;

// Only the default field that belongs to the declared type is filled from 'default'. A trigger
// shares defaultBool with Bool, so {"type": "Trigger", "default": true} starts out set.
AnimatorControllerParameter ReadParameter(const DocumentReader& r) {
  r.AllowOnly({"name", "type", "default"});
  AnimatorControllerParameter p;
  p.name = r.RequireString("name");
  p.nameHash = detail::NameHash(p.name);
  const std::string type = r.RequireString("type");
  if (type == "Float") {
    p.type = ParameterType::Float;
    p.defaultFloat = r.Float("default", 0);
  } else if (type == "Int") {
    p.type = ParameterType::Int;
    p.defaultInt = r.Int("default", 0);
  } else if (type == "Bool") {
    p.type = ParameterType::Bool;
    p.defaultBool = r.Bool("default", false);
  } else if (type == "Trigger") {
    p.type = ParameterType::Trigger;
    p.defaultBool = r.Bool("default", false);
  } else {
    r.Fail("'type' must be Float, Int, Bool or Trigger");
  }
  return p;
}

// What a transition needs to resolve its names. The parameter list is borrowed and must outlive
// the context; the map gives each state's index within its own layer, so transitions cannot cross
// layers.
struct LayerContext {
  const std::vector<AnimatorControllerParameter>* parameters;
  std::map<std::string, int, std::less<>> states;
};

// Binds a condition to a parameter's index and checks that the mode suits the parameter's type.
// Parameters must therefore be read completely before any transition.
AnimatorCondition ReadCondition(const DocumentReader& r, const LayerContext& layer) {
  r.AllowOnly({"mode", "parameter", "threshold"});
  AnimatorCondition c;
  c.parameter = r.RequireString("parameter");
  const auto& parameters = *layer.parameters;
  auto found =
      std::find_if(parameters.begin(), parameters.end(),
                   [&](const AnimatorControllerParameter& p) { return p.name == c.parameter; });
  // The search result is dereferenced below, so this relies on Fail not returning.
  if (found == parameters.end()) r.Fail("no parameter '" + c.parameter + "'");
  c.parameterIndex = static_cast<int>(found - parameters.begin());
  c.threshold = r.Float("threshold", 0);
  const std::string mode = r.RequireString("mode");
  const ParameterType type = found->type;
  // Bool and Trigger take If and IfNot, Float and Int take Greater and Less, and Equals and
  // NotEqual are left to Int alone. "Equals" on a Float parameter thus falls through to the
  // failure.
  const bool flag = type == ParameterType::Bool || type == ParameterType::Trigger;
  if (mode == "If" && flag) {
    c.mode = AnimatorConditionMode::If;
  } else if (mode == "IfNot" && flag) {
    c.mode = AnimatorConditionMode::IfNot;
  } else if (mode == "Greater" && !flag) {
    c.mode = AnimatorConditionMode::Greater;
  } else if (mode == "Less" && !flag) {
    c.mode = AnimatorConditionMode::Less;
  } else if (mode == "Equals" && type == ParameterType::Int) {
    c.mode = AnimatorConditionMode::Equals;
  } else if (mode == "NotEqual" && type == ParameterType::Int) {
    c.mode = AnimatorConditionMode::NotEqual;
  } else {
    r.Fail("mode '" + mode + "' does not apply to parameter '" + c.parameter + "'");
  }
  return c;
}

// Shared by state, any-state and entry transitions. Pass fromState as false for the last two,
// which makes 'exit' an error for them.
AnimatorStateTransition ReadTransition(const DocumentReader& r, const LayerContext& layer,
                                       bool fromState) {
  r.AllowOnly({"to", "exit", "conditions", "hasExitTime", "exitTime", "hasFixedDuration",
               "duration", "offset", "canTransitionToSelf"});
  AnimatorStateTransition t;
  t.isExit = r.Bool("exit", false);
  if (t.isExit && !fromState) r.Fail("only a state's transitions can go to the exit");
  // Equal values mean that both or neither were given: exit true with a 'to' is ambiguous, exit
  // false without one leads nowhere.
  if (t.isExit == r.Has("to")) r.Fail("a transition goes either 'to' a state or to the 'exit'");
  if (!t.isExit) {
    const std::string to = r.RequireString("to");
    // The map already holds all of the layer's state names, so a transition may point to a state
    // further down the document or back to its own.
    auto it = layer.states.find(to);
    if (it == layer.states.end()) r.Fail("no state '" + to + "' in this layer");
    t.destination = it->second;
  }
  for (const nlohmann::json& c : r.Array("conditions"))
    t.conditions.push_back(ReadCondition(r.Nested(c, "condition"), layer));
  // Giving 'exitTime' is enough to switch the exit time on: {"exitTime": 0.9} yields true and 0.9,
  // while {"hasExitTime": true} alone yields 0.75. An explicit false wins even when a time is
  // given.
  t.hasExitTime = r.Bool("hasExitTime", r.Has("exitTime"));
  // A negative exit time is raised to 0, unlike a negative duration below, which is refused.
  t.exitTime = std::max(0.0f, r.Float("exitTime", 0.75f));
  t.hasFixedDuration = r.Bool("hasFixedDuration", true);
  t.duration = r.Float("duration", 0);
  if (t.duration < 0) r.Fail("'duration' must not be negative");
  t.offset = r.Float("offset", 0);
  t.canTransitionToSelf = r.Bool("canTransitionToSelf", true);
  if (t.conditions.empty() && !t.hasExitTime)
    r.Fail("a transition needs a condition or an exit time");
  return t;
}

// Resolves each behaviour's type by name and keeps its fields for creating instances later.
std::vector<StateBehaviourDefinition> ReadBehaviours(const DocumentReader& r) {
  std::vector<StateBehaviourDefinition> definitions;
  for (const nlohmann::json& b : r.Array("behaviours")) {
    DocumentReader br = r.Nested(b, "behaviour");
    br.AllowOnly({"type", "fields"});
    const std::string typeName = br.RequireString("type");
    StateBehaviourDefinition definition;
    definition.type = detail::FindBehaviourType(typeName);
    if (definition.type == nullptr)
      br.Fail("'" + typeName + "' is not a registered state behaviour with a default constructor");
    definition.where = br.Where() + " '" + typeName + "'";
    // The fields are copied out of the document, so the definition stays usable after the document
    // is gone; the shared pointer lets copies of the definition use the same JSON.
    definition.fields = std::make_shared<const nlohmann::json>(br.Object("fields"));
    // The instance made here is discarded; the call serves as a trial run with the same type and
    // fields.
    detail::CreateBehaviour(definition.type, *definition.fields,
                            definition.where);  // reports bad fields now
    definitions.push_back(std::move(definition));
  }
  return definitions;
}

}  // namespace

// Builds the whole controller or fails without leaving clips behind. The document's own 'name'
// takes precedence over assetName, and documentName, when given, replaces the asset name in error
// locations.
Ref<AnimatorController> AnimatorController::FromJson(const nlohmann::json& document,
                                                     std::string_view assetName,
                                                     std::string_view documentName) {
  const std::string fallbackWhere = "controller '" + std::string(assetName) + "'";
  DocumentReader r(document, documentName.empty() ? fallbackWhere : std::string(documentName));
  r.AllowOnly({"name", "parameters", "clips", "layers"});
  const std::string name = r.String("name", assetName);

  std::vector<AnimatorControllerParameter> parameters;
  for (const nlohmann::json& p : r.Array("parameters")) {
    AnimatorControllerParameter parameter = ReadParameter(r.Nested(p, "parameter"));
    for (const auto& other : parameters)
      if (other.name == parameter.name) r.Fail("parameter '" + parameter.name + "' appears twice");
    parameters.push_back(std::move(parameter));
  }

  // Clips are made only once the whole document is known to be good.
  std::vector<const nlohmann::json*> clipDocuments;
  // Maps a clip name to its position in clipDocuments. The clips are later built in that same
  // order, so the position also indexes the clips vector.
  std::map<std::string, std::size_t, std::less<>> clipIndex;
  for (const nlohmann::json& c : r.Array("clips")) {
    DocumentReader cr = r.Nested(c, "clip");
    const std::string clipName = cr.RequireString("name");
    if (!clipIndex.emplace(clipName, clipDocuments.size()).second)
      r.Fail("clip '" + clipName + "' appears twice");
    // Points into the caller's document, which has to stay alive and unchanged until the clips are
    // built below.
    clipDocuments.push_back(&c);
  }
  std::vector<Ref<AnimationClip>> clips;
  // Destroys the clips built so far when the function is left early. If the third clip fails to
  // load, the first two are destroyed; an error in a layer destroys them all. It is declared after
  // the vector it refers to, so it runs while that vector still exists.
  struct ClipsGuard {
    std::vector<Ref<AnimationClip>>& clips;
    bool keep = false;
    ~ClipsGuard() {
      if (!keep)
        for (auto& clip : clips) Object::DestroyImmediate(clip);
    }
  } guard{clips};
  for (const nlohmann::json* c : clipDocuments) {
    // Indexing a const JSON object requires the key to exist; the first pass has already
    // established that 'name' is there and is a string.
    const std::string clipName = (*c)["name"].get<std::string>();
    clips.push_back(AnimationClip::FromJson(*c, clipName, r.Where() + ": clip '" + clipName + "'"));
  }

  std::vector<AnimatorControllerLayer> layers;
  const nlohmann::json& layerDocuments = r.Array("layers");
  if (layerDocuments.empty()) r.Fail("a controller needs at least one layer");
  for (const nlohmann::json& l : layerDocuments) {
    DocumentReader lr = r.Nested(l, "layer");
    lr.AllowOnly({"name", "defaultWeight", "blending", "defaultState", "states",
                  "anyStateTransitions", "entryTransitions"});
    AnimatorControllerLayer layer;
    layer.name = lr.RequireString("name");
    for (const auto& other : layers)
      if (other.name == layer.name) r.Fail("layer '" + layer.name + "' appears twice");
    // The reader is replaced once the name is known, so later errors in this layer name it.
    lr = r.Nested(l, "layer '" + layer.name + "'");
    // Layers are appended at the end of each pass, so the list is empty only for the first one: it
    // defaults to full weight and later layers to 0. A given weight of 1.5 becomes 1.
    layer.defaultWeight =
        std::clamp(lr.Float("defaultWeight", layers.empty() ? 1.0f : 0.0f), 0.0f, 1.0f);
    const std::string blending = lr.String("blending", "Override");
    if (blending != "Override") lr.Fail("only Override blending is supported");

    LayerContext context{&parameters, {}};
    const nlohmann::json& stateDocuments = lr.Array("states");
    if (stateDocuments.empty()) lr.Fail("a layer needs at least one state");
    // First pass over the states: collects names only, so that transitions can refer to states not
    // yet read. The map's size before insertion is the index, giving 0, 1, 2 in document order;
    // the second pass must append in that order too.
    for (const nlohmann::json& s : stateDocuments) {
      const std::string stateName = lr.Nested(s, "state").RequireString("name");
      if (!context.states.emplace(stateName, static_cast<int>(context.states.size())).second)
        lr.Fail("state '" + stateName + "' appears twice");
    }
    for (const nlohmann::json& s : stateDocuments) {
      DocumentReader sr = lr.Nested(s, "state");
      sr.AllowOnly({"name", "tag", "speed", "speedParameter", "timeParameter", "motion",
                    "behaviours", "transitions"});
      AnimatorState state;
      state.name = sr.RequireString("name");
      sr = lr.Nested(s, "state '" + state.name + "'");
      state.tag = sr.String("tag");
      state.nameHash = detail::NameHash(state.name);
      // A state "Run" in layer "Base" can be found by the hash of "Run" or of "Base.Run".
      state.fullPathHash = detail::NameHash(layer.name + "." + state.name);
      state.tagHash = detail::NameHash(state.tag);
      state.speed = sr.Float("speed", 1);
      // Resolves the parameter named under a key to its index in the controller's list. It reads
      // through sr by reference, so errors carry the state's name.
      auto floatParameter = [&](const char* key) {
        const std::string parameter = sr.RequireString(key);
        auto found =
            std::find_if(parameters.begin(), parameters.end(),
                         [&](const AnimatorControllerParameter& p) { return p.name == parameter; });
        if (found == parameters.end() || found->type != ParameterType::Float)
          sr.Fail(std::string("'") + key + "' must name a Float parameter");
        return static_cast<int>(found - parameters.begin());
      };
      if (sr.Has("speedParameter")) state.speedParameterIndex = floatParameter("speedParameter");
      if (sr.Has("timeParameter")) state.timeParameterIndex = floatParameter("timeParameter");
      if (sr.Has("motion")) {
        const std::string motion = sr.RequireString("motion");
        auto it = clipIndex.find(motion);
        if (it == clipIndex.end()) sr.Fail("no clip '" + motion + "' in 'clips'");
        // States that name the same clip share one clip object. A state without 'motion' is
        // accepted and has no clip.
        state.motion = clips[it->second];
      }
      for (const nlohmann::json& t : sr.Array("transitions"))
        state.transitions.push_back(ReadTransition(sr.Nested(t, "transition"), context, true));
      state.behaviours = ReadBehaviours(sr);
      layer.states.push_back(std::move(state));
    }
    if (lr.Has("defaultState")) {
      const std::string defaultState = lr.RequireString("defaultState");
      auto it = context.states.find(defaultState);
      if (it == context.states.end()) lr.Fail("no state '" + defaultState + "' for 'defaultState'");
      layer.defaultState = it->second;
    }
    for (const nlohmann::json& t : lr.Array("anyStateTransitions"))
      layer.anyStateTransitions.push_back(
          ReadTransition(lr.Nested(t, "any-state transition"), context, false));
    for (const nlohmann::json& t : lr.Array("entryTransitions")) {
      AnimatorStateTransition entry =
          ReadTransition(lr.Nested(t, "entry transition"), context, false);
      // ReadTransition would accept an exit time in place of a condition, but an entry transition
      // is chosen by its conditions alone.
      if (entry.conditions.empty()) lr.Fail("an entry transition needs a condition");
      layer.entryTransitions.push_back(std::move(entry));
    }
    layers.push_back(std::move(layer));
  }

  Ref<AnimatorController> controller = Object::CreateAsset<AnimatorController>();
  controller->SetName(name);
  controller->parameters_ = std::move(parameters);
  controller->layers_ = std::move(layers);
  // Copied rather than moved, since the guard still refers to the local vector. From the next line
  // on, the guard leaves the clips to the controller.
  controller->clips_ = clips;
  guard.keep = true;
  return controller;
}

// Lists the clips that states play, each once, in order of first use across the layers. A clip
// declared in the document but used by no state is missing here, although clips_ holds it.
std::vector<Ref<AnimationClip>> AnimatorController::AnimationClips() const {
  std::vector<Ref<AnimationClip>> result;
  for (const auto& layer : layers_)
    for (const auto& state : layer.states)
      if (state.motion && std::find(result.begin(), result.end(), state.motion) == result.end())
        result.push_back(state.motion);
  return result;
}

// Returns the parameter's index, or -1 when no hash matches. If two names share a hash, the
// earlier parameter is returned.
int AnimatorController::FindParameter(int nameHash) const noexcept {
  for (std::size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].nameHash == nameHash) return static_cast<int>(i);
  return -1;
}

// Accepts either the short name hash or the full path hash and returns the index within the layer.
// A layer out of range gives -1, and so does layer -1, which is not treated as "search all layers"
// here.
int AnimatorController::FindState(int layer, int stateHash) const noexcept {
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) return -1;
  const auto& states = layers_[static_cast<std::size_t>(layer)].states;
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].nameHash == stateHash || states[i].fullPathHash == stateHash)
      return static_cast<int>(i);
  return -1;
}

}  // namespace Platform
