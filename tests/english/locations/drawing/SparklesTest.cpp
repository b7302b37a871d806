/*
 * Checks how a sparkle controller turns painted zones into particles, using a particle system
 * whose own emission is off. ApplyEffect registers a zone with its points and a rate, and each
 * raise of the proxy's Updated event lets the controller emit what is due. Tests that count
 * particles must therefore start the system and run Frames, while those on rates and zone order
 * read the controller directly.
 */
#include "english/locations/drawing/DrawingSparkleParticleSystemController.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/render/ParticleSystem.h"
#include "shell/app/EngineEventProxy.h"
#include "tests/english/locations/drawing/DrawingFixture.h"

namespace Velmoor::App::Wordvale {
namespace {

using Platform::Vector3;

// Each point's x is its index, so a particle's x shows whether it came from the list; y is fixed
// at 2.
std::vector<Vector3> Points(std::size_t count) {
  std::vector<Vector3> points;
  for (std::size_t i = 0; i < count; ++i) points.push_back({static_cast<float>(i), 2.0f, 0.0f});
  return points;
}

class SparklesTest : public Testing::DrawingFixture {
 protected:
  void SetUp() override {
    DrawingFixture::SetUp();
    system = CreateWith<Platform::ParticleSystem>("Sparkles");
    system->Main().maxParticles = 400;
    system->Main().duration = 2.0f;
    // Far longer than any test runs, so no particle dies and the count equals what was emitted.
    system->Main().startLifetime = 100.0f;
    system->Main().playOnAwake = false;
    system->Emission().enabled = false;
    proxy = std::make_shared<EngineEventProxy>();
    sparkles = std::make_unique<DrawingSparkleParticleSystemController>(system, proxy);
  }
  void TearDown() override {
    sparkles.reset();
    proxy->Dispose();
    DrawingFixture::TearDown();
  }
  // Frames of the page: the English game's per-frame proxy after each engine step.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      Step();
      proxy->Updated().Raise();
    }
  }

  Platform::Ref<Platform::ParticleSystem> system;
  std::shared_ptr<EngineEventProxy> proxy;
  std::unique_ptr<DrawingSparkleParticleSystemController> sparkles;
};

TEST_F(SparklesTest, TheRateIsMaximumOverDurationTimesPointsOver262144) {
  struct Case {
    std::size_t points;
    float rate;
  };
  // 400 particles over 2 s give 200 a second for 262144 points; 1024 points are 1/256 of that,
  // hence 0.78125. Applying to zone 7 again replaces its rate.
  for (const Case c : {Case{262144, 200.0f}, Case{131072, 100.0f}, Case{1024, 0.78125f}}) {
    sparkles->ApplyEffect(7, Points(c.points), true);
    ASSERT_TRUE(sparkles->Find(7));
    EXPECT_FLOAT_EQ(sparkles->Find(7)->ParticlesPerSecond, c.rate) << c.points;
  }
  EXPECT_EQ(sparkles->GetZones(), std::vector<std::int32_t>{7}) << "one entry per zone";
}

TEST_F(SparklesTest, EachFrameEmitsTheWholeParticlesDueAtPointsOfTheZone) {
  sparkles->ApplyEffect(3, Points(13107), true);  // 10 a second
  system->Play();
  Frames(60);  // one second
  // 13107 points give just under 10 a second, and only whole particles are emitted, so rounding
  // may leave the count one short.
  EXPECT_NEAR(system->ParticleCount(), 10, 1);
  for (const auto& particle : system->Particles()) {
    EXPECT_FLOAT_EQ(particle.position.y, 2.0f);
    EXPECT_GE(particle.position.x, 0.0f);
    EXPECT_LT(particle.position.x, 13107.0f);
  }
}

TEST_F(SparklesTest, APlainPencilAfterASparkleOneStopsTheZoneAndKeepsTheOrder) {
  sparkles->ApplyEffect(4, Points(10), true);
  sparkles->ApplyEffect(9, Points(10), true);
  sparkles->ApplyEffect(6, Points(10), true);
  // Zone 6 leaves the list while 4 and 9 stay in the order they were added.
  sparkles->ApplyEffect(6, Points(10), false);
  sparkles->ApplyEffect(5, Points(10), false);  // never sparkled: nothing happens
  EXPECT_EQ(sparkles->GetZones(), (std::vector<std::int32_t>{4, 9}));
  sparkles->Clear();
  EXPECT_TRUE(sparkles->GetZones().empty());

  sparkles->ApplyEffect(4, Points(262144), true);
  sparkles->Dispose();
  system->Play();
  // At 200 a second, these 30 frames would bring about 100 particles if the controller still
  // listened.
  Frames(30);
  EXPECT_EQ(system->ParticleCount(), 0) << "disposed: no more frames";
}

}  // namespace
}  // namespace Velmoor::App::Wordvale
