#pragma once
// AnimationEventRelay: animation events for a script on another object. An animator sends its
// clips' events only to the scripts on its own object; a lesson sits on its view's root while
// the character it animates moves on its own. The relay stands beside the animator, and a clip's
// event {"function": "Relay", "string": "<method>"} calls that public method (no arguments) of
// `_target`. Main thread only.

#include <string>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Object.h"

namespace Velmoor::App::Classroom {

class AnimationEventRelay : public Platform::MonoBehaviour {
 public:
  AnimationEventRelay() = default;

  // Logged, and nothing called, without a target or when the target's class has no such method.
  void Relay(std::string method);

  // ---- the view template's field -----------------------------------------------------------
  Platform::Ref<Platform::MonoBehaviour> _target;
};

}  // namespace Velmoor::App::Classroom
