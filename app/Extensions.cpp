#include "app/Extensions.h"

#include "platform/animation/AnimationExtension.h"
#include "platform/audio/AudioExtension.h"
#include "platform/navigation/NavigationExtension.h"
#include "platform/net/HttpClient.h"
#include "platform/physics/PhysicsExtensions.h"
#include "platform/prefs/PreferencesExtension.h"
#include "platform/render/RenderExtension.h"
#include "platform/tween/TweenExtension.h"
#include "platform/ui/UiExtension.h"
#include "platform/ui/events/EventExtensions.h"
#include "platform/video/VideoExtension.h"

namespace App {

Platform::ExtensionList PlatformExtensions() {
  return {
      // First made, last gone: everything else may still read and write preferences.
      Platform::PreferencesExtension(),  // "prefs.sqlite" in the persistent data folder
      // No frame hooks: HTTP results come back through the main-thread phase.
      Platform::Net::NetExtension(),
      // Phase::Input: the frame's pointer and key state, polled from the backend's source.
      Platform::InputExtension(),
      // Phase::EventSystem: the current event system dispatches that input.
      Platform::EventSystemExtension(),
      // Fixed tweens before the physics step (the step sees what they moved), normal tweens
      // before the animators (an animator has the last word on what both drive), late tweens
      // before particles and UI layout (those see where the tweens put things).
      Platform::TweenExtension(),
      // Phase::Physics: the 2D world steps, then the 3D world.
      Platform::Physics2DExtension(),
      Platform::Physics3DExtension(),
      // No frame hooks: the navigation mesh is re-cut when a path query finds obstacles moved.
      Platform::NavigationExtension(),
      // Phase::Tweens: the animators.
      Platform::AnimationExtension(),
      // Phase::Layout: particles and trails advance. Before the UI, which draws through its list.
      Platform::RenderExtension(),
      // Phase::Layout: canvases and layout groups, then the rebuild.
      Platform::UiExtension(),
      // Phase::Render: sources and listeners to the mixer, then video frames; the backend draws
      // after every extension hook of the phase.
      Platform::AudioExtension(),
      Platform::VideoExtension(),
  };
}

}  // namespace App
