/*
 * Puts a gates lesson together under an inactive root and notes what its animation routines find
 * when they are started. The probe overrides two of the lesson's hooks, and each adds a line to
 * seen before any waiting, so a test can compare both the order of events and the state at that
 * moment. SetUp wires the fields first and activates the root last. Sounds are recognised by clip
 * name, which is why each sound and its clip are created under one name.
 */
#include "tests/classroom/activities/numbers/NumberGatesFixture.h"
#include "tests/classroom/activities/numbers/NumberLessonControllers.h"

#include <nlohmann/json.hpp>

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "framework/engine/sound/AudioClipSound.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::App::Classroom::Testing {

using Platform::Ref;
using Platform::Routine;

namespace number_gates_fixture {

// Registers once per process, as the registry outlives a single test. The module name differs from
// the drum fixture's, so both can be present together.
void RegisterNumberGatesTestTypes() {
  auto& registry = Base::Reflection::Registry::Global();
  if (registry.FindModule("Tests.ClassroomNumberActivities") != nullptr) return;
  Base::Reflection::ModuleBuilder m = registry.AddModule(
      {.fullName = "Tests.ClassroomNumberActivities", .references = {"Classroom_Game_Assembly"}});
  m.Class<GatesProbe>("Tests.ClassroomNumberActivities.GatesProbe")
      .Base<MathNumberGatesActivity>()
      .DefaultConstructor();
}

const char* Name(ClassroomActivityResult::ResultType result) {
  switch (result) {
    case ClassroomActivityResult::ResultType::Passed:
      return "Passed";
    case ClassroomActivityResult::ResultType::Failed:
      return "Failed";
    case ClassroomActivityResult::ResultType::Completed:
      return "Completed";
  }
  return "?";
}

}  // namespace number_gates_fixture

// This is a plain function that returns the base routine, not a coroutine itself, so the line is
// written at the call and not at the routine's first step. Missing gates are reported as closed.
Routine GatesProbe::AfterCompletedCoroutine(Ref<Platform::Animator> animator,
                                            Base::Action<> onComplete) {
  seen.push_back(std::string("success: ") + number_gates_fixture::Name(Result().Result) +
                 (_gates && _gates->GetBool("Right") ? ", gates open" : ", gates closed"));
  return MathNumberGatesActivity::AfterCompletedCoroutine(std::move(animator),
                                                          std::move(onComplete));
}

// Writes its line at the call too, for example "after gate: 1 Failed, gates tremble, mascot
// waits". The co_await lives in AfterGateWait because having it here would turn the whole function
// into a coroutine. A wait of 0 or less hands back an empty routine.
Routine GatesProbe::AfterGateWrong() {
  seen.push_back("after gate: " + std::to_string(FailureCounter) + " " +
                 number_gates_fixture::Name(Result().Result) +
                 (_gates && _gates->GetBool("Wrong") ? ", gates tremble" : ", gates still") +
                 (_mossel->GetBool("Sad") ? ", mascot sad" : ", mascot waits"));
  if (afterGateSeconds <= 0.0f) return {};
  return AfterGateWait();
}

Routine GatesProbe::AfterGateWait() {
  co_await Platform::WaitSeconds{afterGateSeconds};
  seen.push_back("after gate end");
}

void NumberGatesTest::SetUp() {
  ActivityTest::SetUp();
  number_gates_fixture::RegisterNumberGatesTestTypes();
  auto root = CreateObject("Gates lesson");
  root->SetActive(false);
  gates = root->AddComponent<GatesProbe>();
  gates->_camera = camera;
  gates->_gates = Animated(CreateObject("Gates", root->Transform()),
                                                 kNumberGatesController, "Gates");
  gates->_mossel = Animated(CreateObject("Mossel", root->Transform()),
                                                  kNumberMascotController, "Mossel");
  openSound = ClipSound("GatesOpen");
  trembleSound = ClipSound("GatesTremble");
  gates->_gatesOpenSound = openSound;
  gates->_gatesTrembleFailSound = trembleSound;
  // Activated last, so the lesson becomes active with its camera, animators and sounds already in
  // place.
  root->SetActive(true);
}

void NumberGatesTest::Show(std::vector<std::pair<std::string, std::string>> properties) {
  gates->Show(screen, {}, DataWith(std::move(properties)));
}

bool NumberGatesTest::Playing(const std::string& clipName) {
  for (const auto& source : Platform::Object::FindObjectsOfType<Platform::AudioSource>()) {
    if (source->Clip() && source->Clip()->Name() == clipName && source->IsPlaying()) return true;
  }
  return false;
}

Ref<Quarn::Sound::AudioClipSound> NumberGatesTest::ClipSound(const std::string& name) {
  auto sound = Platform::ScriptableObject::CreateInstance<Quarn::Sound::AudioClipSound>();
  sound->SetName(name);
  // 1000 samples in one channel at 1000 samples per second make one second.
  sound->Data.Clip = Platform::AudioClip::Create(name, 1000, 1, 1000);
  return sound;
}

// The gates' controller has no transition to use up a trigger, so one stays set until it is reset
// here. Call this between two steps of a test, or GatesTrigger still reports the earlier one.
void NumberGatesTest::ClearGatesTriggers() {
  for (const char* trigger : {"Idle", "Right", "Wrong"}) gates->_gates->ResetTrigger(trigger);
}

}  // namespace Velmoor::App::Classroom::Testing
