#include "platform/video/detail/VideoWorld.h"

#include <algorithm>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/video/VideoPlayer.h"

namespace Platform::detail {

namespace {
std::weak_ptr<VideoWorld>& Slot() {
  static std::weak_ptr<VideoWorld> slot;
  return slot;
}
}  // namespace

VideoWorld& VideoWorld::Current() {
  if (auto world = Slot().lock()) return *world;
  Engine& engine = Engine::Current();
  auto world = std::make_shared<VideoWorld>();
  world->hook_ = engine.AddPhaseHook(Phase::Render, "Video", [world] { world->Update(); });
  Slot() = world;
  return *world;
}

VideoWorld* VideoWorld::Existing() { return Slot().lock().get(); }

void VideoWorld::Add(VideoPlayer* player) {
  if (std::find(players_.begin(), players_.end(), player) == players_.end())
    players_.push_back(player);
}

void VideoWorld::Remove(VideoPlayer* player) {
  players_.erase(std::remove(players_.begin(), players_.end(), player), players_.end());
}

void VideoWorld::Update() {
  // Event handlers may switch players on and off; go over the ones enabled when the frame began.
  std::vector<Ref<VideoPlayer>> players(players_.begin(), players_.end());
  const int frame = Time::FrameCount();
  for (const Ref<VideoPlayer>& player : players)
    if (VideoPlayer* p = player.Get(); p != nullptr && p->registered_) p->Update(frame);
}

}  // namespace Platform::detail
