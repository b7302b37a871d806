#pragma once
// A call that a clip makes when its playback passes `time`: the animator calls the public
// registered method `functionName` on every script of its object. The method takes nothing, or
// one float, int, string, engine object (Ref<Object>) or the AnimationEvent itself.

#include <string>

#include "platform/engine/Object.h"

namespace Platform {

struct AnimationEvent {
  float time = 0.0f;  // seconds into the clip
  std::string functionName;
  int intParameter = 0;
  float floatParameter = 0.0f;
  std::string stringParameter;
  Ref<Object> objectReferenceParameter;
};

}  // namespace Platform
