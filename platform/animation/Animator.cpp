/*
 * Runs a controller's layered state machine for one animator and writes the blended result to the
 * animated objects. Setters and Play or CrossFade calls change nothing visible at once: they store
 * parameter values or one pending request per layer. Step then takes the layers in index order,
 * applies requests, advances time, fires events, calls state behaviours and starts transitions,
 * and finally writes one pose. All mutable state lives in a Runtime that EnsureRuntime builds on
 * first use. Callbacks may reset or replace that Runtime in mid-update, so Step checks after them
 * whether it may go on.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <unordered_map>

#include "base/Errors.h"
#include "base/Reflection.h"
#include "platform/animation/detail/AnimationWorld.h"
#include "platform/animation/detail/BehaviourFactory.h"
#include "platform/animation/detail/NameHash.h"
#include "platform/animation/detail/PropertyPose.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"

namespace Platform {

namespace {

using ParameterType = AnimatorControllerParameterType;

// Length in seconds, always above zero because other code divides by it. A state with no motion,
// or with a motion of length zero, counts as one second long.
float StateLength(const AnimatorState& state) {
  if (state.motion) {
    const float length = state.motion->Length();
    if (length > 0) return length;
  }
  return 1.0f;
}

bool StateLoops(const AnimatorState& state) { return state.motion && state.motion->IsLooping(); }

const std::string& NotPlaying() {
  static const std::string text = "Animator is not playing an AnimatorController";
  return text;
}

// The overloads that take a hash pass an empty name, so a message then shows for example "Hash 42"
// instead of the name.
std::string ParameterLabel(int id, std::string_view name) {
  return name.empty() ? "Hash " + std::to_string(id) : std::string(name);
}

// The first pass point `k + exitTime` (or `exitTime` itself from 1 on) in (from, to], or in
// [from, to] when the interval starts where the state entered.
bool PassedExitTime(float exitTime, float from, float to, bool inclusive) {
  // Time that ran backwards, as a negative speed causes, passes no exit point.
  if (to < from) return false;
  // From 1 on, the exit time is one absolute point: 2.5 is met once, halfway through the third
  // pass, and does not recur.
  if (exitTime >= 1.0f) return (inclusive ? from <= exitTime : from < exitTime) && exitTime <= to;
  // Finds the smallest whole k whose point lies after the start. For exit time 0.75 and a move
  // from 1.6 to 1.8, floor(0.85) + 1 gives k = 1, and 1.75 is inside. The next move, starting at
  // 1.8, gets k = 2 and point 2.75, so the same point is not met twice.
  float k = inclusive ? std::ceil(from - exitTime) : std::floor(from - exitTime) + 1.0f;
  // Keeps the first point at exitTime itself when the interval starts below zero.
  k = std::max(k, 0.0f);
  return k + exitTime <= to;
}

// Calls the public registered method `name` of every script on `object`; whether any had one.
bool SendAnimationEvent(GameObject& object, const AnimationEvent& event) {
  using Base::Reflection::MemberFilter;
  using Base::Reflection::TypeOf;
  bool received = false;
  for (const Ref<MonoBehaviour>& script : object.GetComponents<MonoBehaviour>()) {
    MonoBehaviour* target = script.Get();
    if (target == nullptr) continue;
    const Base::Reflection::Type* type =
        Base::Reflection::Registry::Global().TypeOf(typeid(*target));
    // Scripts whose class was not registered have no method list to search, so they cannot receive
    // events.
    if (!type->IsRegistered()) continue;
    for (const Base::Reflection::MethodInfo* method :
         type->GetMethods(MemberFilter::Instance | MemberFilter::Public)) {
      if (method->Name() != event.functionName || method->IsSpecialName()) continue;
      const auto& parameters = method->Parameters();
      Base::Any argument;
      if (parameters.size() == 1) {
        // The method's single parameter type selects which event field is sent: a float parameter
        // gets floatParameter, while an AnimationEvent parameter gets the whole event.
        const Base::Reflection::Type* p = parameters[0].ParameterType();
        if (p == TypeOf<float>()) {
          argument = Base::Any::From(event.floatParameter);
        } else if (p == TypeOf<int>()) {
          argument = Base::Any::From(event.intParameter);
        } else if (p == TypeOf<std::string>()) {
          argument = Base::Any::From(event.stringParameter);
        } else if (p == TypeOf<AnimationEvent>()) {
          argument = Base::Any::From(event);
        } else if (p == TypeOf<Object>()) {
          argument = Base::Any::From(event.objectReferenceParameter);
        } else {
          // An unsupported parameter type does not end the search; another method of the same name
          // may still fit.
          continue;
        }
      } else if (!parameters.empty()) {
        continue;
      }
      // Set before the call, so a receiver that throws still counts as found and no missing
      // receiver is reported.
      received = true;
      try {
        if (parameters.empty())
          method->Invoke(Base::Reflection::ObjectRef::Of(target), {});
        else
          method->Invoke(Base::Reflection::ObjectRef::Of(target), {argument});
      } catch (...) {
        // The exception ends here, so the remaining scripts still get the event.
        Debug::LogException(std::current_exception(), target);
      }
      // At most one matching method runs per script; the outer loop then goes on to the next
      // script.
      break;
    }
  }
  return received;
}

}  // namespace

// ---- the per-controller state of one animator -------------------------------------------------

struct Animator::ParameterValue {
  // One slot per controller parameter, at the same index. The parameter's declared type decides
  // which member is used, and Bool and Trigger share b.
  float f = 0.0f;
  int i = 0;
  bool b = false;
};

// Everything that changes while one controller plays on one animator. The vectors run parallel to
// the controller's data, so layer, state and parameter indices are valid in both.
struct Animator::Runtime {
  // One playing state; an index of -1 means none. Time is counted in passes and is not wrapped:
  // 2.25 is a quarter of the way into the third pass.
  struct Run {
    int state = -1;
    float time = 0.0f;      // normalised
    float previous = 0.0f;  // before this update's move
    bool atEntry = true;    // `time` is where the state entered: the next move includes it
    // Keeps the value atEntry had before the last move cleared it, because events and exit times
    // are checked after the move.
    bool lastFromEntry = false;
    bool moved = false;  // in this update
    explicit operator bool() const noexcept { return state >= 0; }
  };
  // The latest Play or CrossFade request for a layer. There is one slot, so a second request
  // before the next update replaces the first.
  struct Pending {
    int state = -1;
    float normalizedTime = 0.0f;
    bool crossFade = false;
    bool fixedDuration = false;
    float duration = 0.0f;
  };
  struct TransitionRun {
    const AnimatorStateTransition* definition = nullptr;  // null for a CrossFade
    bool anyState = false;
    // If true, duration is in seconds; otherwise it is measured in the source state's normalised
    // time.
    bool fixedDuration = true;
    float duration = 0.0f;
    float progress = 0.0f;  // 0..1
  };
  struct Layer {
    Run current;
    Run next;
    TransitionRun transition;  // valid while `next`
    float weight = 0.0f;
    // False until the layer's first update; until then `current` holds no state.
    bool started = false;
    bool hasPending = false;
    Pending pending;
  };
  // Cached lookup of the objects a clip's curves write to, in curve order, with null for those
  // that were not found.
  struct ClipTargets {
    Ref<AnimationClip> clip;
    unsigned version = 0;
    std::vector<Ref<Object>> targets;  // per curve
  };
  // What an animated property shows when no state animates it: its value when the animator
  // first bound it.
  struct Default {
    Ref<Object> target;
    const AnimatedProperty* property;
    std::array<float, 4> values;
  };
  enum class Hook { Enter, Update, Exit };

  Animator* owner = nullptr;
  Ref<AnimatorController> controller;
  std::vector<ParameterValue> parameters;
  std::vector<Layer> layers;
  // Indexed by layer, then state. `all` below shares the same objects as one flat list in creation
  // order.
  std::vector<std::vector<std::vector<std::shared_ptr<StateMachineBehaviour>>>> behaviours;
  std::vector<std::shared_ptr<StateMachineBehaviour>> all;
  std::unordered_map<const AnimationClip*, ClipTargets> targets;
  std::vector<Default> defaults;
  bool defaultsTaken = false;
  // Raised by Reset, so that a Step in progress notices that its layers were rebuilt.
  unsigned generation = 0;

  const AnimatorController& Data() const { return *controller; }
  const AnimatorControllerLayer& LayerData(int layer) const {
    return Data().Layers()[static_cast<std::size_t>(layer)];
  }
  const AnimatorState& StateData(int layer, int state) const {
    return LayerData(layer).states[static_cast<std::size_t>(state)];
  }

  // Creates the behaviours first, then fills in parameters and layers, then wakes the behaviours.
  // EnsureRuntime has already stored this runtime in the animator, so a behaviour that uses the
  // animator while waking finds it instead of starting a second build.
  void Build(Animator& animator, Ref<AnimatorController> source) {
    owner = &animator;
    controller = std::move(source);
    const auto& layerData = Data().Layers();
    behaviours.resize(layerData.size());
    for (std::size_t l = 0; l < layerData.size(); ++l) {
      behaviours[l].resize(layerData[l].states.size());
      for (std::size_t s = 0; s < layerData[l].states.size(); ++s) {
        for (const StateBehaviourDefinition& definition : layerData[l].states[s].behaviours) {
          try {
            auto made =
                detail::CreateBehaviour(definition.type, *definition.fields, definition.where);
            behaviours[l][s].push_back(made);
            all.push_back(std::move(made));
          } catch (...) {
            // A behaviour that cannot be created is logged and left out; the state keeps its
            // others.
            Debug::LogException(std::current_exception(), &animator);
          }
        }
      }
    }
    // Must come before the callbacks below, which may already set parameters or queue a state.
    Reset(true);
    // Each behaviour gets Awake and OnEnable before the next one starts. If Awake throws, OnEnable
    // is skipped for that behaviour alone.
    for (const auto& b : all) {
      try {
        b->Awake();
        b->OnEnable();
      } catch (...) {
        Debug::LogException(std::current_exception(), &animator);
      }
    }
  }

  // `rebind`: animated properties are looked up again and their current values become the
  // defaults.
  void Reset(bool rebind) {
    // Parameters and layers return to their initial values either way; the behaviour objects
    // survive and are not woken again.
    parameters.clear();
    for (const AnimatorControllerParameter& p : Data().Parameters())
      parameters.push_back(ParameterValue{p.defaultFloat, p.defaultInt, p.defaultBool});
    layers.clear();
    for (std::size_t l = 0; l < Data().Layers().size(); ++l) {
      Layer layer;
      // The base layer starts at full weight whatever its data says, and SetLayerWeight refuses to
      // change it.
      layer.weight = l == 0 ? 1.0f : Data().Layers()[l].defaultWeight;
      layers.push_back(layer);
    }
    if (rebind) {
      targets.clear();
      defaults.clear();
      defaultsTaken = false;
    }
    // Also needed without a rebind: clearing the layers above invalidates references that a
    // running Step holds, and the new number makes it stop.
    ++generation;
  }

  // ---- state facts ----

  float Multiplier(const AnimatorState& state) const {
    // A negative index means that no parameter scales this state's speed, so the factor is 1.
    return state.speedParameterIndex >= 0
               ? parameters[static_cast<std::size_t>(state.speedParameterIndex)].f
               : 1.0f;
  }

  // Takes the run by value of its content, not from the layer, so it can also describe a state
  // that has already left the layer, as Exit callbacks need. Without a state it returns default
  // info.
  AnimatorStateInfo Info(int layer, const Run& run) const {
    AnimatorStateInfo info;
    if (!run) return info;
    const AnimatorState& state = StateData(layer, run.state);
    info.normalizedTime_ = run.time;
    info.length_ = StateLength(state);
    info.speed_ = state.speed;
    info.speedMultiplier_ = Multiplier(state);
    info.loop_ = StateLoops(state);
    info.fullPathHash_ = state.fullPathHash;
    info.shortNameHash_ = state.nameHash;
    info.tagHash_ = state.tagHash;
    return info;
  }

  // Before a layer's first update: the state it will start in (a pending Play's, else the
  // default state) and where.
  Run StartRun(int layer) const {
    // A forecast for queries. It does not call EntryState, which consumes triggers, so asking for
    // it changes nothing.
    const Layer& l = layers[static_cast<std::size_t>(layer)];
    Run start{l.hasPending ? l.pending.state : LayerData(layer).defaultState,
              l.hasPending ? l.pending.normalizedTime : 0.0f};
    // Infinity asks to keep the current state's time, but nothing is playing yet, so the state
    // starts at 0.
    if (std::isinf(start.time)) start.time = 0;
    return start;
  }

  // The condition's parameter index is used unchecked and must be valid. Comparisons are strict:
  // Greater with threshold 3 fails for an integer of 3 and holds for 4. Equals and NotEqual read
  // the integer value, converted to float.
  bool Holds(const AnimatorCondition& c) const {
    const ParameterValue& v = parameters[static_cast<std::size_t>(c.parameterIndex)];
    const bool isInt =
        Data().Parameters()[static_cast<std::size_t>(c.parameterIndex)].type == ParameterType::Int;
    switch (c.mode) {
      case AnimatorConditionMode::If:
        return v.b;
      case AnimatorConditionMode::IfNot:
        return !v.b;
      case AnimatorConditionMode::Greater:
        return isInt ? static_cast<float>(v.i) > c.threshold : v.f > c.threshold;
      case AnimatorConditionMode::Less:
        return isInt ? static_cast<float>(v.i) < c.threshold : v.f < c.threshold;
      case AnimatorConditionMode::Equals:
        return static_cast<float>(v.i) == c.threshold;
      case AnimatorConditionMode::NotEqual:
        return static_cast<float>(v.i) != c.threshold;
    }
    return false;
  }

  // An empty list holds, so a transition without conditions depends on its exit time alone, or is
  // taken at the first check if it has none.
  bool ConditionsHold(const AnimatorStateTransition& t) const {
    return std::all_of(t.conditions.begin(), t.conditions.end(),
                       [&](const AnimatorCondition& c) { return Holds(c); });
  }

  // Called once a transition is really taken, so a trigger that merely was tested stays set.
  // Triggers tested with IfNot and plain Bool parameters are left alone.
  void ConsumeTriggers(const AnimatorStateTransition& t) {
    for (const AnimatorCondition& c : t.conditions) {
      const auto index = static_cast<std::size_t>(c.parameterIndex);
      if (c.mode == AnimatorConditionMode::If &&
          Data().Parameters()[index].type == ParameterType::Trigger)
        parameters[index].b = false;
    }
  }

  // Where the layer's state machine starts: the first entry transition that holds, else the
  // default state.
  int EntryState(int layer) {
    // List order is priority: the first match wins, and just its own triggers are consumed.
    for (const AnimatorStateTransition& t : LayerData(layer).entryTransitions) {
      if (ConditionsHold(t)) {
        ConsumeTriggers(t);
        return t.destination;
      }
    }
    return LayerData(layer).defaultState;
  }

  // ---- one update ----

  // False when a callback changed the animator so that this update must stop.
  class Step {
   public:
    // Notes the generation at the start; a later Reset makes the two numbers differ.
    Step(Runtime& runtime) : rt_(runtime), self_(runtime.owner), generation_(runtime.generation) {}

    // The animator's own reference is tested first, because the owner pointer may be followed only
    // while it holds. The other tests detect a replaced runtime and a Reset.
    bool Alive() const {
      return self_ && rt_.owner->runtime_.get() == &rt_ && rt_.generation == generation_;
    }

    // Advances one layer by dt seconds. False ends the whole update: later layers are not run and
    // no pose is written.
    bool Layer(int l, float dt) {
      Runtime::Layer& layer = rt_.layers[static_cast<std::size_t>(l)];
      layer.current.moved = layer.next.moved = false;
      if (!layer.started) {
        layer.started = true;
        // On the first update a queued request wins over the entry transitions. Even a queued
        // CrossFade starts at once here, as there is no state to fade from.
        if (layer.hasPending) {
          layer.hasPending = false;
          const Pending p = layer.pending;
          layer.current = Run{p.state, std::isinf(p.normalizedTime) ? 0.0f : p.normalizedTime};
        } else {
          layer.current = Run{rt_.EntryState(l), 0.0f};
        }
        if (!Call(l, layer.current, Hook::Enter)) return false;
      } else if (layer.hasPending) {
        layer.hasPending = false;
        if (!ApplyPending(l, layer.pending)) return false;
      }
      // References into the layers stay valid while the callbacks report true: Reset is what
      // refills the vector, and it also makes Alive fail.
      Runtime::Layer& L = rt_.layers[static_cast<std::size_t>(l)];

      // The source state's change of normalised time is kept, since transitions without a fixed
      // duration are measured by it.
      const float sourceMove = Move(l, L.current, dt);
      if (!FireEvents(l, L.current)) return false;
      if (L.next) {
        Move(l, L.next, dt);
        TransitionRun& t = L.transition;
        // Completes at once and avoids dividing by zero.
        if (t.duration <= 0) {
          t.progress = 1;
        } else {
          // With a fixed duration of 0.25 s, a step of 0.05 s adds 0.2. With a normalised duration
          // of 0.25, a source of 2 s at speed 1 moves 0.05 in 0.1 s, which also adds 0.2.
          t.progress += (t.fixedDuration ? dt : sourceMove) / t.duration;
        }
        if (!FireEvents(l, L.next)) return false;
      }

      // The target becomes the current state before Exit is called, so a behaviour asking the
      // animator during Exit already sees the new state.
      if (L.next && L.transition.progress >= 1.0f) {
        const Run source = L.current;
        L.current = L.next;
        L.next = Run{};
        if (!Call(l, source, Hook::Exit)) return false;
      }

      // States that advanced in this update get Update. One that Begin enters below has not moved,
      // so it gets Enter now and its first Update next time.
      if (L.current.moved && !Call(l, L.current, Hook::Update)) return false;
      if (L.next && L.next.moved && !Call(l, L.next, Hook::Update)) return false;

      // While a transition runs, no other is looked for; until it completes, just a queued Play or
      // CrossFade can cut in. A layer starts at most one found transition per update.
      if (!L.next) {
        bool anyState = false;
        if (const AnimatorStateTransition* t = Find(l, anyState)) {
          rt_.ConsumeTriggers(*t);
          // An exit transition goes back through the entry transitions, which may consume further
          // triggers.
          const int destination = t->isExit ? rt_.EntryState(l) : t->destination;
          TransitionRun run{t, anyState, t->hasFixedDuration, t->duration, 0.0f};
          return Begin(l, destination, t->offset, run);
        }
      }
      return true;
    }

   private:
    // Moves a state's time on; returns the change of its normalised time.
    float Move(int l, Run& run, float dt) {
      const AnimatorState& state = rt_.StateData(l, run.state);
      run.previous = run.time;
      // A time parameter sets the position directly and ignores dt and speed, so time can jump or
      // run backwards.
      if (state.timeParameterIndex >= 0) {
        run.time = rt_.parameters[static_cast<std::size_t>(state.timeParameterIndex)].f;
      } else {
        // Converts seconds to passes: 0.1 s at speed 2 on a clip of 0.5 s, with multiplier 1,
        // moves 0.4.
        run.time += dt * state.speed * rt_.Multiplier(state) / StateLength(state);
      }
      run.lastFromEntry = run.atEntry;
      run.atEntry = false;
      run.moved = true;
      return run.time - run.previous;
    }

    // Fires the events passed by the last move. They are collected first and sent afterwards, so
    // handlers cannot disturb the search.
    bool FireEvents(int l, const Run& run) {
      const AnimatorState& state = rt_.StateData(l, run.state);
      if (!state.motion || state.motion->Events().empty()) return true;
      const float from = run.previous;
      const float to = run.time;
      // A move of zero length fires nothing, except right after entry, where an event exactly at
      // the start position is due.
      if (to < from || (to == from && !run.lastFromEntry)) return true;
      const float length = StateLength(state);
      const bool loops = StateLoops(state);
      std::vector<AnimationEvent> due;
      // A looping clip is checked pass by pass. With an event at 0.25 and a move from 0.9 to 2.3,
      // passes 0 to 2 are tried and the event is due at 1.25 and 2.25. A clip that does not loop
      // has pass 0 alone, so its events do not repeat.
      const int firstPass = loops ? static_cast<int>(std::floor(std::max(from, 0.0f))) : 0;
      const int lastPass = loops ? static_cast<int>(std::floor(to)) : 0;
      for (int pass = firstPass; pass <= lastPass; ++pass) {
        for (const AnimationEvent& e : state.motion->Events()) {
          const float at = static_cast<float>(pass) + e.time / length;
          const bool after = run.lastFromEntry ? at >= from : at > from;
          if (after && at <= to) due.push_back(e);
        }
      }
      if (due.empty()) return true;
      Ref<AnimationClip> clip = state.motion;
      Platform::GameObject* object = rt_.owner->GameObject().Get();
      for (const AnimationEvent& e : due) {
        if (object == nullptr) break;
        if (!SendAnimationEvent(*object, e)) {
          Debug::LogError("AnimationEvent '" + e.functionName + "' on animation '" +
                              (clip ? clip->Name() : std::string()) +
                              "' has no receiver! Are you missing a component?",
                          object);
        }
        // A receiver may have switched the controller or reset the animator; the events still
        // waiting are then dropped.
        if (!Alive()) return false;
      }
      return true;
    }

    // Tries the layer's any-state transitions before the current state's own, each in list order,
    // and returns the first that passes. It consumes no triggers; the caller does that.
    const AnimatorStateTransition* Find(int l, bool& anyState) const {
      const Runtime::Layer& L = rt_.layers[static_cast<std::size_t>(l)];
      const Run& run = L.current;
      auto passes = [&](const AnimatorStateTransition& t) {
        if (t.hasExitTime &&
            !(run.moved && PassedExitTime(t.exitTime, run.previous, run.time, run.lastFromEntry)))
          return false;
        return rt_.ConditionsHold(t);
      };
      for (const AnimatorStateTransition& t : rt_.LayerData(l).anyStateTransitions) {
        // Without this, an any-state transition whose conditions stay true would restart its own
        // target again and again.
        if (!t.canTransitionToSelf && t.destination == run.state) continue;
        if (passes(t)) {
          anyState = true;
          return &t;
        }
      }
      for (const AnimatorStateTransition& t : rt_.StateData(l, run.state).transitions)
        if (passes(t)) return &t;
      return nullptr;
    }

    // Starts a transition from the current state (an instant switch for no duration).
    bool Begin(int l, int destination, float offset, const TransitionRun& transition) {
      Runtime::Layer& L = rt_.layers[static_cast<std::size_t>(l)];
      // A fresh run counts as being at its entry, so an event lying exactly at the offset is
      // included in the first move.
      const Run entering{destination, offset};
      // An instant switch calls Enter for the new state before Exit for the old one. ApplyPending
      // does it the other way round.
      if (transition.duration <= 0) {
        const Run source = L.current;
        L.current = entering;
        if (!Call(l, entering, Hook::Enter)) return false;
        return Call(l, source, Hook::Exit);
      }
      // The source stays current and gets its Exit when Layer sees the progress reach 1.
      L.next = entering;
      L.transition = transition;
      return Call(l, entering, Hook::Enter);
    }

    bool ApplyPending(int l, const Pending& p) {
      Runtime::Layer& L = rt_.layers[static_cast<std::size_t>(l)];
      // Negative infinity asks to keep the time of the state that is playing.
      const bool keep = std::isinf(p.normalizedTime) && p.normalizedTime < 0;
      if (p.crossFade && p.duration > 0) {
        // The target of the old fade becomes the source of the new one.
        if (L.next) {  // a running transition completes first
          const Run source = L.current;
          L.current = L.next;
          L.next = Run{};
          if (!Call(l, source, Hook::Exit)) return false;
        }
        TransitionRun run{nullptr, false, p.fixedDuration, p.duration, 0.0f};
        return Begin(l, p.state, keep ? 0.0f : p.normalizedTime, run);
      }
      // Play without a start time on the state already playing does nothing: its time runs on and
      // no callbacks are made.
      if (keep && p.state == L.current.state && !L.next) return true;
      // Copies are needed because both runs are overwritten before their Exit callbacks receive
      // them.
      const Run old = L.current;
      const Run oldNext = L.next;
      L.current = Run{p.state, keep ? 0.0f : p.normalizedTime};
      L.next = Run{};
      if (old && !Call(l, old, Hook::Exit)) return false;
      if (oldNext && !Call(l, oldNext, Hook::Exit)) return false;
      return Call(l, rt_.layers[static_cast<std::size_t>(l)].current, Hook::Enter);
    }

    // Calls one hook on each behaviour of the run's state; false means the update must stop.
    bool Call(int l, const Run& run, Hook hook) {
      // Built once per runtime, which the caller holds: safe to walk while behaviours run.
      const auto& list =
          rt_.behaviours[static_cast<std::size_t>(l)][static_cast<std::size_t>(run.state)];
      if (list.empty()) return Alive();
      // Taken once before the loop, so all behaviours see the same values even if one of them
      // changes a parameter.
      const AnimatorStateInfo info = rt_.Info(l, run);
      Animator& animator = *rt_.owner;
      for (const auto& behaviour : list) {
        try {
          switch (hook) {
            case Hook::Enter:
              behaviour->OnStateEnter(animator, info, l);
              break;
            case Hook::Update:
              behaviour->OnStateUpdate(animator, info, l);
              break;
            case Hook::Exit:
              behaviour->OnStateExit(animator, info, l);
              break;
          }
        } catch (...) {
          Debug::LogException(std::current_exception(), &animator);
        }
        // Checked after each behaviour, since any of them may reset or replace the runtime.
        if (!Alive()) return false;
      }
      return true;
    }

    // A plain reference: Animator::Step holds the shared pointer that keeps the runtime alive for
    // as long as this object is used.
    Runtime& rt_;
    Ref<Animator> self_;
    unsigned generation_;
  };

  // ---- writing the curves ----

  const std::vector<Ref<Object>>& TargetsOf(const AnimationClip& clip) {
    // Looks the targets up again when the clip's version or curve count has changed, or when the
    // address now belongs to another clip. A path that was not found stays null until then or
    // until Rebind empties the cache, even if a matching object is added later.
    ClipTargets& entry = targets[&clip];
    if (entry.clip.Get() != &clip || entry.version != clip.Version() ||
        entry.targets.size() != clip.Curves().size()) {
      entry.clip = Ref<AnimationClip>(const_cast<AnimationClip*>(&clip));
      entry.version = clip.Version();
      entry.targets.clear();
      Platform::GameObject* root = owner->GameObject().Get();
      for (const AnimationClip::Curve& c : clip.Curves()) {
        Object* target = root != nullptr
                             ? detail::ResolveCurveTarget(*root, c.path, *c.binding.property)
                             : nullptr;
        // Null is stored too, so that index i means the same curve in both lists.
        entry.targets.push_back(Ref<Object>(target));
      }
    }
    return entry.targets;
  }

  // Turns passes into seconds within the clip; the state must have a motion. A looping clip uses
  // the fraction: 2.25 passes of a 2 s clip give 0.5 s, and -0.25 gives 1.5 s because floor rounds
  // down. A clip that neither loops nor ping-pongs holds its first or last moment outside 0 to 1.
  static float ClipTime(const AnimatorState& state, float normalizedTime) {
    const AnimationClip& clip = *state.motion;
    const float length = clip.Length();
    if (clip.WrapMode() == WrapMode::PingPong) return clip.WrapTime(normalizedTime * length);
    if (clip.IsLooping()) {
      float pass = normalizedTime - std::floor(normalizedTime);
      return pass * length;
    }
    return std::clamp(normalizedTime, 0.0f, 1.0f) * length;
  }

  // Adds one state's curves to the pose at the given weight. States without a motion, empty clips
  // and zero weights contribute nothing.
  void Sample(detail::PropertyPose& pose, int layer, const Run& run, float weight) {
    if (!run || weight <= 0) return;
    const AnimatorState& state = StateData(layer, run.state);
    if (!state.motion || state.motion->Empty()) return;
    const AnimationClip& clip = *state.motion;
    const float time = ClipTime(state, run.time);
    const auto& curves = clip.Curves();
    const auto& found = TargetsOf(clip);
    for (std::size_t i = 0; i < curves.size(); ++i) {
      Object* target = found[i].Get();
      if (target != nullptr)
        pose.Blend(*target, curves[i].binding, curves[i].curve.Evaluate(time), weight);
    }
  }

  // Reads the starting values for all of the controller's clips, not just those playing, so a
  // property is known before a state first animates it. It must run before the first pose is
  // written, or it would record animated values.
  void TakeDefaults() {
    defaultsTaken = true;
    for (const Ref<AnimationClip>& clip : Data().AnimationClips()) {
      const auto& curves = clip->Curves();
      const auto& found = TargetsOf(*clip);
      for (std::size_t i = 0; i < curves.size(); ++i) {
        Object* target = found[i].Get();
        const AnimatedProperty* property = curves[i].binding.property;
        if (target == nullptr) continue;
        // Several clips often animate the same property of the same object; one entry is kept for
        // each such pair.
        const bool known = std::any_of(defaults.begin(), defaults.end(), [&](const Default& d) {
          return d.property == property && d.target.Get() == target;
        });
        if (known) continue;
        Default d{Ref<Object>(target), property, {}};
        property->read(*target, d.values.data());
        defaults.push_back(d);
      }
    }
  }

  void WritePose() {
    if (!defaultsTaken) TakeDefaults();
    // Empty when none of the curves found its target, so there is nothing to write.
    if (defaults.empty()) return;
    detail::PropertyPose pose;
    // Seeding with the defaults lets a property fall back to its starting value when no playing
    // state animates it.
    for (const Default& d : defaults)
      if (Object* target = d.target.Get()) pose.Seed(*target, *d.property, d.values.data());
    // Layers are blended in index order, and within a layer the transition's target follows its
    // source. At layer weight 0.5 and progress 0.4, the target is blended at 0.2.
    for (std::size_t l = 0; l < layers.size(); ++l) {
      const Layer& layer = layers[l];
      if (!layer.started) continue;
      const int index = static_cast<int>(l);
      Sample(pose, index, layer.current, layer.weight);
      if (layer.next)
        Sample(pose, index, layer.next, layer.weight * std::min(layer.transition.progress, 1.0f));
    }
    pose.Write();
  }
};

// ---- Animator ---------------------------------------------------------------------------------

Animator::Animator() = default;
Animator::~Animator() = default;

int Animator::StringToHash(std::string_view name) { return detail::NameHash(name); }

// Setting the same controller again keeps the running state. A different one discards the runtime,
// and the next call that needs it builds a new one.
void Animator::SetRuntimeAnimatorController(Ref<Platform::RuntimeAnimatorController> controller) {
  if (controller == controller_) return;
  controller_ = std::move(controller);
  runtime_.reset();
}

// Negative speeds are accepted and move states without a time parameter backwards; infinity and
// NaN are refused before they can reach the state times.
void Animator::SetSpeed(float speed) {
  if (!std::isfinite(speed))
    throw Base::ArgumentOutOfRangeException("speed", "The animator's speed must be finite.");
  speed_ = speed;
}

// Builds the runtime on first use, even from const queries, so a simple getter may create
// behaviours and run their Awake and OnEnable. Returns null without a usable controller.
Animator::Runtime* Animator::EnsureRuntime() const {
  Ref<AnimatorController> controller = controller_.As<AnimatorController>();
  if (!controller) {
    runtime_.reset();
    return nullptr;
  }
  if (!runtime_ || !(runtime_->controller == controller)) {
    // Stored before Build runs, so that calls made from inside Build find this runtime.
    runtime_ = std::make_shared<Runtime>();
    runtime_->Build(const_cast<Animator&>(*this), controller);
  }
  return runtime_.get();
}

// Restarts the state machine but keeps the resolved targets and recorded defaults.
void Animator::ResetState() {
  if (runtime_ && runtime_->controller) runtime_->Reset(false);
}

// Unlike ResetState, this also drops the resolved targets. The values present at the next pose
// write become the new defaults.
void Animator::Rebind() {
  if (EnsureRuntime() != nullptr) runtime_->Reset(true);
}

void Animator::OnEnable() { detail::AnimationWorld::Current().Add(*this); }

void Animator::OnDisable() {
  // Uses the world only if it exists, so disabling does not create one.
  if (detail::AnimationWorld* world = detail::AnimationWorld::Existing()) world->Remove(*this);
  if (!keepStateOnDisable_) ResetState();
}

void Animator::Update(float deltaTime) {
  if (!std::isfinite(deltaTime))
    throw Base::ArgumentOutOfRangeException("deltaTime", "The time step must be finite.");
  Step(deltaTime * speed_);
}

// Advances by the given time without applying the speed, which Update has already multiplied in.
// The pose is written only if all layers finish.
void Animator::Step(float deltaTime) {
  if (EnsureRuntime() == nullptr) return;
  std::shared_ptr<Runtime> hold = runtime_;  // callbacks may replace it
  Runtime::Step step(*hold);
  for (std::size_t l = 0; l < hold->layers.size(); ++l)
    if (!step.Layer(static_cast<int>(l), deltaTime)) return;
  hold->WritePose();
}

// ---- parameters ----

namespace {
// Bool and Trigger can stand in for each other, so SetBool works on a trigger. Int and Float must
// match exactly.
bool Fits(ParameterType actual, ParameterType wanted) {
  const bool flagActual = actual == ParameterType::Bool || actual == ParameterType::Trigger;
  const bool flagWanted = wanted == ParameterType::Bool || wanted == ParameterType::Trigger;
  return flagActual && flagWanted ? true : actual == wanted;
}
}  // namespace

// Common gate for the parameter setters and getters. A problem is logged and gives null, on which
// setters do nothing and getters return false or 0. The pointer must not be kept, as a Reset
// refills the vector.
Animator::ParameterValue* Animator::Value(int id, std::string_view name,
                                          AnimatorControllerParameterType kind) const {
  Runtime* rt = EnsureRuntime();
  if (rt == nullptr) {
    Debug::LogWarning(NotPlaying(), this);
    return nullptr;
  }
  const int index = rt->Data().FindParameter(id);
  if (index < 0) {
    Debug::LogWarning("Parameter '" + ParameterLabel(id, name) + "' does not exist.", this);
    return nullptr;
  }
  const auto& parameter = rt->Data().Parameters()[static_cast<std::size_t>(index)];
  if (!Fits(parameter.type, kind)) {
    Debug::LogWarning("Parameter type '" + parameter.name + "' does not match.", this);
    return nullptr;
  }
  return &rt->parameters[static_cast<std::size_t>(index)];
}

// The trigger stays set until a transition that requires it is taken, or until it is cleared or
// the animator is reset.
void Animator::SetTrigger(int id) {
  if (ParameterValue* v = Value(id, {}, ParameterType::Trigger)) v->b = true;
}
void Animator::SetTrigger(std::string_view name) {
  if (ParameterValue* v = Value(StringToHash(name), name, ParameterType::Trigger)) v->b = true;
}
void Animator::ResetTrigger(int id) {
  if (ParameterValue* v = Value(id, {}, ParameterType::Trigger)) v->b = false;
}
void Animator::ResetTrigger(std::string_view name) {
  if (ParameterValue* v = Value(StringToHash(name), name, ParameterType::Trigger)) v->b = false;
}
void Animator::SetBool(int id, bool value) {
  if (ParameterValue* v = Value(id, {}, ParameterType::Bool)) v->b = value;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (ParameterValue* v = Value(StringToHash(name), name, ParameterType::Bool)) v->b = value;
}
void Animator::SetInteger(int id, int value) {
  if (ParameterValue* v = Value(id, {}, ParameterType::Int)) v->i = value;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (ParameterValue* v = Value(StringToHash(name), name, ParameterType::Int)) v->i = value;
}
void Animator::SetFloat(int id, float value) {
  if (ParameterValue* v = Value(id, {}, ParameterType::Float)) v->f = value;
}
void Animator::SetFloat(std::string_view name, float value) {
  if (ParameterValue* v = Value(StringToHash(name), name, ParameterType::Float)) v->f = value;
}
bool Animator::GetBool(int id) const {
  const ParameterValue* v = Value(id, {}, ParameterType::Bool);
  return v != nullptr && v->b;
}
bool Animator::GetBool(std::string_view name) const {
  const ParameterValue* v = Value(StringToHash(name), name, ParameterType::Bool);
  return v != nullptr && v->b;
}
int Animator::GetInteger(int id) const {
  const ParameterValue* v = Value(id, {}, ParameterType::Int);
  return v != nullptr ? v->i : 0;
}
int Animator::GetInteger(std::string_view name) const {
  const ParameterValue* v = Value(StringToHash(name), name, ParameterType::Int);
  return v != nullptr ? v->i : 0;
}
float Animator::GetFloat(int id) const {
  const ParameterValue* v = Value(id, {}, ParameterType::Float);
  return v != nullptr ? v->f : 0.0f;
}
float Animator::GetFloat(std::string_view name) const {
  const ParameterValue* v = Value(StringToHash(name), name, ParameterType::Float);
  return v != nullptr ? v->f : 0.0f;
}

int Animator::ParameterCount() const {
  Runtime* rt = EnsureRuntime();
  return rt == nullptr ? 0 : static_cast<int>(rt->Data().Parameters().size());
}

// Returns the controller's definitions with their default values, not the values currently set.
std::vector<AnimatorControllerParameter> Animator::Parameters() const {
  Runtime* rt = EnsureRuntime();
  return rt == nullptr ? std::vector<AnimatorControllerParameter>{} : rt->Data().Parameters();
}

// Throws for a bad index or a missing controller, where the getters above log a warning and return
// a default.
AnimatorControllerParameter Animator::GetParameter(int index) const {
  Runtime* rt = EnsureRuntime();
  if (rt == nullptr || index < 0 || index >= static_cast<int>(rt->Data().Parameters().size()))
    throw Base::IndexOutOfRangeException("Index must be between 0 and " +
                                         std::to_string(ParameterCount()) + ".");
  return rt->Data().Parameters()[static_cast<std::size_t>(index)];
}

// ---- states ----

bool Animator::ValidLayer(int layer) const {
  // Success also means that runtime_ is built and not null, which callers rely on when they use it
  // directly afterwards.
  Runtime* rt = EnsureRuntime();
  if (rt == nullptr) {
    Debug::LogWarning(NotPlaying(), this);
    return false;
  }
  if (layer < 0 || layer >= static_cast<int>(rt->layers.size())) {
    Debug::LogError("Invalid Layer Index '" + std::to_string(layer) + "'", this);
    return false;
  }
  return true;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  Play(StringToHash(stateName), layer, normalizedTime);
}

void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
  CrossFade(StringToHash(stateName), normalizedTransitionDuration, layer, normalizedTimeOffset);
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration,
                                    int layer, float normalizedTimeOffset) {
  CrossFadeInFixedTime(StringToHash(stateName), fixedTransitionDuration, layer,
                       normalizedTimeOffset);
}

// A request with duration 0, which QueueTransition stores as an instant switch.
void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
  QueueTransition(stateNameHash, 0.0f, true, layer, normalizedTime);
}

// The duration is in the source state's normalised time: 0.25 on a source of 2 s lasts 0.5 s at
// speed 1.
void Animator::CrossFade(int stateNameHash, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
  QueueTransition(stateNameHash, normalizedTransitionDuration, false, layer, normalizedTimeOffset);
}

void Animator::CrossFadeInFixedTime(int stateNameHash, float fixedTransitionDuration, int layer,
                                    float normalizedTimeOffset) {
  QueueTransition(stateNameHash, fixedTransitionDuration, true, layer, normalizedTimeOffset);
}

// Records the request without touching the playing state; the layer picks it up at its next
// update. An unknown state or a bad layer is logged, and any earlier request stays in place.
void Animator::QueueTransition(int stateNameHash, float duration, bool fixedDuration, int layer,
                               float normalizedTimeOffset) {
  Runtime* rt = EnsureRuntime();
  if (rt == nullptr) {
    Debug::LogWarning(NotPlaying(), this);
    return;
  }
  int targetLayer = -1;
  int targetState = -1;
  // Layer -1 searches from layer 0 upwards and uses the first layer that has the state.
  if (layer == -1) {
    for (std::size_t l = 0; l < rt->layers.size() && targetState < 0; ++l) {
      targetLayer = static_cast<int>(l);
      targetState = rt->Data().FindState(targetLayer, stateNameHash);
    }
  } else if (ValidLayer(layer)) {
    targetLayer = layer;
    targetState = rt->Data().FindState(layer, stateNameHash);
  } else {
    return;
  }
  if (targetState < 0) {
    Debug::LogWarning("Animator.GotoState: State could not be found", this);
    return;
  }
  // -infinity stays: it means "keep the current state's time".
  float start = normalizedTimeOffset;
  if (std::isnan(start) || (std::isinf(start) && start > 0)) start = 0;
  // Negative, infinite or NaN durations become 0, which turns a fade into an instant switch.
  if (!std::isfinite(duration) || duration < 0) duration = 0;
  Runtime::Layer& l = rt->layers[static_cast<std::size_t>(targetLayer)];
  l.hasPending = true;
  l.pending = Runtime::Pending{targetState, start, duration > 0, fixedDuration, duration};
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (!ValidLayer(layer)) return {};
  Runtime& rt = *runtime_;
  const Runtime::Layer& l = rt.layers[static_cast<std::size_t>(layer)];
  // Before the first update, reports the state the layer is expected to start in.
  return rt.Info(layer, l.started ? l.current : rt.StartRun(layer));
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  if (!ValidLayer(layer)) return {};
  const Runtime::Layer& l = runtime_->layers[static_cast<std::size_t>(layer)];
  return l.next ? runtime_->Info(layer, l.next) : AnimatorStateInfo{};
}

AnimatorTransitionInfo Animator::GetAnimatorTransitionInfo(int layer) const {
  AnimatorTransitionInfo info;
  if (!ValidLayer(layer)) return info;
  const Runtime::Layer& l = runtime_->layers[static_cast<std::size_t>(layer)];
  if (!l.next) return info;
  info.normalizedTime_ = std::min(l.transition.progress, 1.0f);
  info.duration_ = l.transition.duration;
  info.fixedDuration_ = l.transition.fixedDuration;
  info.anyState_ = l.transition.anyState;
  return info;
}

bool Animator::IsInTransition(int layer) const {
  if (!ValidLayer(layer)) return false;
  return static_cast<bool>(runtime_->layers[static_cast<std::size_t>(layer)].next);
}

// Answers quietly, without the warnings that ValidLayer gives.
bool Animator::HasState(int layer, int stateId) const {
  Runtime* rt = EnsureRuntime();
  return rt != nullptr && rt->Data().FindState(layer, stateId) >= 0;
}

int Animator::LayerCount() const {
  Runtime* rt = EnsureRuntime();
  return rt == nullptr ? 0 : static_cast<int>(rt->layers.size());
}

std::string Animator::GetLayerName(int layer) const {
  if (!ValidLayer(layer)) return {};
  return runtime_->LayerData(layer).name;
}

int Animator::GetLayerIndex(std::string_view layerName) const {
  Runtime* rt = EnsureRuntime();
  if (rt == nullptr) return -1;
  for (std::size_t l = 0; l < rt->layers.size(); ++l)
    if (rt->Data().Layers()[l].name == layerName) return static_cast<int>(l);
  return -1;
}

float Animator::GetLayerWeight(int layer) const {
  if (!ValidLayer(layer)) return 0.0f;
  return runtime_->layers[static_cast<std::size_t>(layer)].weight;
}

// Layer 0 is ignored. Values are limited to 0 to 1, so 1.5 becomes 1, and NaN or infinity becomes
// 0.
void Animator::SetLayerWeight(int layer, float weight) {
  if (!ValidLayer(layer) || layer == 0) return;
  runtime_->layers[static_cast<std::size_t>(layer)].weight =
      std::isfinite(weight) ? std::clamp(weight, 0.0f, 1.0f) : 0.0f;
}

// The reference points into the runtime and is valid until that is replaced; without a controller
// it refers to a shared empty list.
const std::vector<std::shared_ptr<StateMachineBehaviour>>& Animator::Behaviours() const {
  static const std::vector<std::shared_ptr<StateMachineBehaviour>> kNone;
  Runtime* rt = EnsureRuntime();
  return rt == nullptr ? kNone : rt->all;
}

// Lists the clips with their time in seconds. The weights leave out the layer weight, and the
// source of a transition is reported at 1 while the target carries the progress. States without a
// motion are skipped.
std::vector<Animator::PlayingClip> Animator::PlayingClips(int layer) const {
  std::vector<PlayingClip> clips;
  Runtime* rt = EnsureRuntime();
  if (rt == nullptr || layer < 0 || layer >= static_cast<int>(rt->layers.size())) return clips;
  const Runtime::Layer& l = rt->layers[static_cast<std::size_t>(layer)];
  auto add = [&](const Runtime::Run& run, float weight) {
    const AnimatorState& state = rt->StateData(layer, run.state);
    if (state.motion) clips.push_back({state.motion, Runtime::ClipTime(state, run.time), weight});
  };
  if (!l.started) {  // what the layer will start with, as the current state info says
    add(rt->StartRun(layer), 1.0f);
    return clips;
  }
  add(l.current, 1.0f);
  if (l.next) add(l.next, std::min(l.transition.progress, 1.0f));
  return clips;
}

// ---- AnimatorStateInfo ----

bool AnimatorStateInfo::IsName(std::string_view name) const {
  // Accepts either the full path or the short name. Default info has both hashes at 0 and matches
  // no name, even one that hashes to 0.
  const int hash = detail::NameHash(name);
  return (fullPathHash_ != 0 || shortNameHash_ != 0) &&
         (hash == fullPathHash_ || hash == shortNameHash_);
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const {
  return (fullPathHash_ != 0 || shortNameHash_ != 0) && detail::NameHash(tag) == tagHash_;
}

}  // namespace Platform
