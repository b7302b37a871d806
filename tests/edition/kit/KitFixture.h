#pragma once
// The tracing kit's fixture: the level fixture's edition context with a sound player (its two
// channel templates carry an audio source) and no camera, so screen positions are world
// positions; straight guide lines as Bezier curves.

#include <vector>

#include "edition/core/data/MarwenSoundPlayer.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/BezierCurve.h"
#include "tests/edition/level/LevelFixture.h"

namespace Velmoor::Marwen::Core::Testing {

class KitTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    auto channel = [this](const char* name) {
      const Platform::Ref<Platform::GameObject> object = CreateObject(name);
      object->AddComponent<Platform::AudioSource>();
      object->SetActive(false);
      return object;
    };
    provider->SetSoundPlayer(
        std::make_shared<MarwenSoundPlayer>(channel("MusicChannel"), channel("SoundChannel")));
    clip = Platform::AudioClip::Create("Scribble", 4410, 1, 44100, false);
  }

  // A straight curve through the points (no handles).
  Platform::Ref<Platform::BezierCurve> Line(const std::vector<Platform::Vector3>& points) {
    const auto curve = CreateWith<Platform::BezierCurve>("Line");
    std::vector<Platform::BezierControlPoint> controls;
    for (const auto& point : points) controls.push_back({point, {}, {}});
    curve->SetPoints(controls);
    return curve;
  }

  Platform::Ref<Platform::AudioClip> clip;
};

}  // namespace Velmoor::Marwen::Core::Testing
