/*
 * Answers where the chunk's points lie in the world and reports which spawn systems are not set;
 * Start logs one error for each reported name.
 */
#include "games/river_boat/world/BambooSceneInformer.h"

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/Extensions.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"

namespace Velmoor::App::Bamboo {

// With the chunk at (10, 0, 0) an offset of (3, 1, 0) gives (13, 1, 0); the position is read on
// each call, so a moved chunk moves its points.
Platform::Vector3 BambooSceneInformer::WorldOf(const Platform::Vector3& offset) const {
  return Transform()->Position() + offset;
}

Platform::Vector3 BambooSceneInformer::StartPoint() const { return WorldOf(_startPoint); }
Platform::Vector3 BambooSceneInformer::PausePoint() const { return WorldOf(_pausePoint); }
Platform::Vector3 BambooSceneInformer::EndPoint() const { return WorldOf(_endPoint); }
Platform::Vector3 BambooSceneInformer::BlockPoint() const { return WorldOf(_blockPoint); }

std::vector<std::string> BambooSceneInformer::MissingParts() const {
  std::vector<std::string> missing;
  if (!_containerSpawns) missing.emplace_back("ContainerSpawns");
  if (!_rewardSpawns) missing.emplace_back("RewardSpawns");
  return missing;
}

void BambooSceneInformer::Start() {
  for (const std::string& part : MissingParts()) {
    Quarn::LogUtil::LogError(Base::Format("MissingComponentException: {0} in {1}", part,
                                          Lib::Extensions::Extensions::GetFullName(GameObject())));
  }
}

// The step is per frame and not scaled by time: speed 2 at 60 frames a second turns 120 degrees a
// second.
void FabrikaWheel::Update() { Transform()->Rotate({0.0f, 0.0f, speed}); }

}  // namespace Velmoor::App::Bamboo
