#pragma once
// The world tests' fixture: a headless engine with the river boat module registered, and small
// builders for what the boat, the panda and a chunk need (sounds with a clip, an animator whose
// states count their entries, spawn layouts, cargo and container templates).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/engine/scene/SpawnSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/testing/EngineTest.h"
#include "platform/testing/SetField.h"

namespace Velmoor::App::Bamboo::Testing {

using Platform::Ref;
using Platform::Vector3;

// Every entry into the state it sits on, in order: "Joy", "Sad", ...
std::vector<std::string>& StateEntries();

class WorldTest : public Platform::Testing::EngineTest {
 protected:
  void SetUp() override;

  // An audio source on its own object, with a one-second clip, so that IsPlaying shows a Play.
  Ref<Platform::AudioSource> MakeSound(const std::string& name,
                                       Ref<Platform::Transform> parent = {});
  // An animator controller whose default state "Idle" leads to one state per trigger (each
  // counting its entries in StateEntries and going back to Idle when it ends). `extra` lists
  // behaviours (documents) per state name.
  Ref<Platform::AnimatorController> TriggerController(
      const std::vector<std::string>& triggers,
      const std::map<std::string, std::vector<nlohmann::json>>& extra = {},
      const std::vector<nlohmann::json>& parameters = {});
  Ref<Lib::Spawning::SpawnLayout> Layout(std::vector<Vector3> points);
  // An active cargo template far off (its own clones are placed by the spawn systems).
  Ref<Platform::GameObject> CargoTemplate(const std::string& name, std::vector<std::string> tags);
  // A 2 x 2 trigger container template, with a resolve curve.
  Ref<Platform::GameObject> ContainerTemplate(const std::string& name,
                                              std::vector<std::string> allowed, int required = 1,
                                              int lockedUntil = -1);
  std::vector<std::string> TakeEntries();
};

}  // namespace Velmoor::App::Bamboo::Testing
