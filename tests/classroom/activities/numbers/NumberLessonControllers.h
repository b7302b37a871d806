#pragma once
// What the number lessons' fixtures share: the gates' controller ("Idle", "Right", "Wrong"), the
// mascot's (its triggers; "Fun" and "Sad_no_cycle" last 0.5 s, then back to "Idle") and an
// animator made from such a document.

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace Velmoor::App::Classroom::Testing {

extern const char* const kNumberGatesController;
extern const char* const kNumberMascotController;
Platform::Ref<Platform::Animator> Animated(const Platform::Ref<Platform::GameObject>& object,
                                          const char* document, const char* name);

}  // namespace Velmoor::App::Classroom::Testing
