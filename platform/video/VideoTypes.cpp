/*
 * Registers the video player's clock enum and its serialized fields for reflection, under names
 * that can differ from the members, as isLooping does from looping_.
 */
#include "platform/video/VideoTypes.h"

#include "base/reflection/Builder.h"
#include "platform/video/VideoPlayer.h"

namespace Platform {

void RegisterVideoTypes(Base::Reflection::Registry& registry) {
  using namespace Base::Reflection;
  // The class entry marks an earlier run, so finding it ends the call before the module is added
  // twice.
  if (registry.FindType("Platform.VideoPlayer") != nullptr) return;
  ModuleBuilder m = registry.AddModule({.fullName = "Platform", .references = {"Base"}});
  m.Enum<VideoTimeUpdateMode>("Platform.VideoTimeUpdateMode")
      .Value(VideoTimeUpdateMode::DSPTime, "DSPTime")
      .Value(VideoTimeUpdateMode::GameTime, "GameTime")
      .Value(VideoTimeUpdateMode::UnscaledGameTime, "UnscaledGameTime");
  // The fields are private; VideoPlayer names this function a friend for their sake.
  m.Class<VideoPlayer>("Platform.VideoPlayer")
      .Base<Behaviour>()
      .DefaultConstructor()
      .Field("url", &VideoPlayer::url_)
      .Field("playOnAwake", &VideoPlayer::playOnAwake_)
      .Field("isLooping", &VideoPlayer::looping_)
      .Field("playbackSpeed", &VideoPlayer::playbackSpeed_)
      .Field("timeUpdateMode", &VideoPlayer::timeUpdateMode_)
      .Field("targetTexture", &VideoPlayer::targetTexture_);
}

}  // namespace Platform
