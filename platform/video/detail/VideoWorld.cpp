/*
 * Keeps the list of an engine's video players and updates them once per render phase through a
 * hook set in the constructor. Players enter and leave by Add and Remove, and Update works on a
 * copy of the list.
 */
#include "platform/video/detail/VideoWorld.h"

#include <algorithm>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/video/VideoExtension.h"
#include "platform/video/VideoPlayer.h"

namespace Platform {
ExtensionEntry VideoExtension() { return ExtensionEntry::Of<detail::VideoWorld>(); }
}  // namespace Platform

namespace Platform::detail {

VideoWorld& VideoWorld::Current() { return Engine::Current().Extension<VideoWorld>(); }

VideoWorld* VideoWorld::Existing() {
  Engine* engine = Engine::CurrentOrNull();
  return engine != nullptr ? engine->FindExtension<VideoWorld>() : nullptr;
}

VideoWorld::VideoWorld() {
  AddPhaseHook(Phase::Render, "Video", [this] { Update(); });
}

void VideoWorld::Add(VideoPlayer* player) {
  // A player added twice would otherwise be updated twice a frame.
  if (std::find(players_.begin(), players_.end(), player) == players_.end())
    players_.push_back(player);
}

void VideoWorld::Remove(VideoPlayer* player) {
  // Does nothing for a player that is not in the list.
  players_.erase(std::remove(players_.begin(), players_.end(), player), players_.end());
}

void VideoWorld::Update() {
  // Event handlers may switch players on and off; go over the ones enabled when the frame began.
  std::vector<Ref<VideoPlayer>> players(players_.begin(), players_.end());
  // Read once, so the players of one pass get the same number; registered_ is tested just before
  // each update, as an earlier one may have changed it.
  const int frame = Time::FrameCount();
  for (const Ref<VideoPlayer>& player : players)
    if (VideoPlayer* p = player.Get(); p != nullptr && p->registered_) p->Update(frame);
}

}  // namespace Platform::detail
