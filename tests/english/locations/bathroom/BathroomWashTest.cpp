// The wash on a body of 9 × 9 blocks in a 10 × 10 zone (blocks of 0.5): foaming by 2 × 2
// strokes, rinsing under the shower (h = volume × 25 × dt, halving, six blocks a column),
// towelling 8 × 12, the shared gates of two washes, the phrases, the spawners and a zone
// without a body.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "english/locations/bathroom/BathroomShowerController.h"
#include "english/locations/bathroom/BathroomWashController.h"
#include "english/state/WordvaleLayers.h"
#include "platform/engine/Random.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/2d/PolygonCollider2D.h"
#include "tests/english/locations/bathroom/BathroomFixture.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

using Platform::Ref;
using Platform::Vector2;
using Platform::Vector3;

// Checks the washing of a body from dirty to foamed, wet and dry by moving the real tools and
// reading the block grid back. Wash builds a zone with its sponge and controller, while the
// shower, the towel and the dryer are one set shared by all washes of a test. FoamAll,
// OpenBothTaps with Rinse, and TowelAll then play the stages, and they must run in that order
// because each stage opens the gate of the next. The spawner test alone needs no wash and feeds a
// hand-made grid to the particle controllers.
class BathroomWashTest : public BathroomFixture {
 protected:
  void SetUp() override {
    BathroomFixture::SetUp();
    showerHierarchy = ShowerHierarchy();
    // Made before any wash, because Wash passes this shower to each controller it creates.
    shower = std::make_shared<BathroomShowerController>(showerHierarchy, nullptr, hints);
    towel = Tool("Towel", {8, -4, 0});
  }
  void TearDown() override {
    // The washes are disposed while the shower and the dryer they were given still exist.
    for (const auto& wash : washes) wash->Dispose();
    washes.clear();
    if (shower) shower->Dispose();
    shower.reset();
    dryer.reset();
    BathroomFixture::TearDown();
  }

  // A wash over a zone of 10 × 10 at `center` with a body of 4.2 × 4.2 (9 × 9 sample points).
  std::shared_ptr<BathroomWashController> Wash(const std::string& name, Vector2 center,
                                               bool body = true) {
    auto h = CreateWith<BathroomWashActivityHierarchy>(name);
    h->SetEnabled(true);
    auto zone = CreateObject(name + "Zone")->AddComponent<Platform::PolygonCollider2D>();
    // The points are local to the collider, so moving its transform to the centre shifts the whole
    // square. With centre (12, 0) the zone spans x 7 to 17 and leaves a gap of 2 to a zone around
    // the origin.
    zone->SetPoints({{-5, -5}, {5, -5}, {5, 5}, {-5, 5}});
    zone->Transform()->SetPosition({center.x, center.y, 0});
    h->Zone = zone;
    if (body) {
      auto avatar = CreateObject(name + "Body");
      avatar->SetLayer(WordvaleLayers::IndexOf(WordvaleLayers::Avatar));
      avatar->Transform()->SetPosition({center.x, center.y, 0});
      // The box reaches 2.1 from the centre and the grid points lie 0.5 apart. Points from −2 to 2
      // fall inside and ±2.5 falls outside, which gives 9 on each axis and 81 body blocks.
      avatar->AddComponent<Platform::BoxCollider2D>()->SetSize({4.2f, 4.2f});
    }
    // The sponge rests one unit left of the zone's edge, so it covers no block at home. Its name
    // ends up in the phrases the tests look for: the wash "Head" asks with Take_HeadSponge.
    h->FoamFiller = Tool(name + "Sponge", {center.x - 6, center.y, 0});
    h->Dryer = towel;
    h->FoamParticleSystem = CreateWith<Platform::ParticleSystem>(name + "Foam");
    h->DropsParticleSystem = CreateWith<Platform::ParticleSystem>(name + "Drops");
    hierarchies.push_back(h);
    // Created by the first wash and reused by later ones. The towel gate can only wait for several
    // washes if they all hold the same dryer.
    if (!dryer) dryer = BathroomDryerController::Create(towel, hints, description);
    auto wash = BathroomWashController::Create(h, hints, nullptr, dryer, shower, description);
    activities->push_back(wash);
    washes.push_back(wash);
    return wash;
  }

  // Strokes of the sponge over every body block of the wash at `center`, row by row.
  void FoamAll(const Ref<BathroomFillerHierarchy>& sponge, Vector2 center) {
    Gesture g(*this, sponge->Button, sponge->FillerCenter->Position());
    // A point foams its own block and the one before it on both axes, so steps of one unit (two
    // blocks) leave no gap. Around 0 the points −2 to 2 hit columns 6, 8, 10, 12 and 14 and cover
    // 5 to 14. The limit of 2.5 keeps the fifth stroke in and a sixth out.
    for (float y = center.y - 2; y <= center.y + 2.5f; y += 1)
      for (float x = center.x - 2; x <= center.x + 2.5f; x += 1) g.To({x, y, 0});
    g.Up();
    // Time for the released sponge to get home; the tests read its state and start new drags after
    // that.
    StepSeconds(0.6f);
  }
  void OpenBothTaps() {
    Tap(showerHierarchy->HotLamb->Button);
    Tap(showerHierarchy->ColdLamb->Button);
    StepSeconds(0.5f);
  }
  // Slides the head over the zone at `center` and lets the water run.
  void Rinse(Vector2 center) {
    // Read anew on each call, since an earlier rinse leaves the head elsewhere. Only x changes
    // during the slide, the height stays as it was.
    Vector3 from = showerHierarchy->ShowerRoot->Position();
    Gesture g(*this, showerHierarchy->Slider, from);
    // Eleven stops half a unit apart, one for each block column from 5 to 15, so the body's
    // columns 6 to 14 are passed with one to spare on both sides. Each stop gets half a second of
    // water. The taps must be open before this.
    for (float x = center.x - 2.5f; x <= center.x + 2.5f; x += 0.5f) {
      g.To({x, from.y, 0});
      StepSeconds(0.5f);
    }
    g.Up();
  }
  void TowelAll(Vector2 center) {
    Gesture g(*this, towel->Button, towel->FillerCenter->Position());
    // The towel covers far more blocks at once than the sponge, so nine points two units apart are
    // enough for the body.
    for (float y = center.y - 2; y <= center.y + 2.5f; y += 2)
      for (float x = center.x - 2; x <= center.x + 2.5f; x += 2) g.To({x, y, 0});
    g.Up();
    StepSeconds(0.6f);
  }
  // The first index is the column and the second the row counted from the bottom, so row 19 is the
  // top of a zone. Both must lie in 0 to 19: nothing checks them, and a negative one turns into a
  // huge index.
  FillState StateOf(const BathroomWashController& wash, int x, int y) const {
    return wash.Blocks().Blocks[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)].FillState;
  }
  float AlphaOf(const BathroomWashController& wash, int x, int y) const {
    return wash.Blocks().Blocks[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)].Color.a;
  }

  Ref<BathroomShowerHierarchy> showerHierarchy;
  std::shared_ptr<BathroomShowerController> shower;
  Ref<BathroomFillerHierarchy> towel;
  // Empty until the first call of Wash.
  std::shared_ptr<BathroomDryerController> dryer;
  // In order of creation, like washes, so hierarchies[0] belongs to the first wash a test makes.
  std::vector<Ref<BathroomWashActivityHierarchy>> hierarchies;
  std::vector<std::shared_ptr<BathroomWashController>> washes;
};

TEST_F(BathroomWashTest, TheGridSamplesTheBodyAndRoundsHalvesToEven) {
  const auto wash = Wash("Wash", {0, 0});
  const FillBlocks& blocks = wash->Blocks();
  ASSERT_EQ(blocks.Blocks.size(), 20u);
  EXPECT_EQ(blocks.Blocks[0].size(), 20u);
  EXPECT_EQ(blocks.BlockSize, Vector2(0.5f, 0.5f));
  EXPECT_EQ(blocks.BlockOffset, Vector2(-5, -5));
  EXPECT_EQ(wash->BodyBlockCount(), 81);
  // Block 6 lies at −5 + 6 × 0.5 = −2, inside the body's 2.1. Block 5 lies at −2.5, outside it,
  // and is therefore disabled.
  EXPECT_EQ(StateOf(*wash, 6, 6), FillState::Dirty);
  EXPECT_EQ(StateOf(*wash, 5, 6), FillState::Disabled);
  EXPECT_EQ(wash->State(), FillState::Dirty);
  struct Case {
    float x;
    int column;
  };
  // The column is (x + 5) / 0.5, rounded with halves going to the even number. So −3.75 gives 2.5
  // and column 2, while −3.25 gives 3.5 and column 4. At the edge −5.25 gives −0.5 and still
  // column 0, but −5.26 gives −0.52 and −1, outside the grid.
  for (const Case c :
       {Case{-3.75f, 2}, Case{-3.25f, 4}, Case{-3.5f, 3}, Case{-5.25f, 0}, Case{-5.26f, -1}})
    EXPECT_EQ(blocks.BlockOf({c.x, 0}).x, c.column) << c.x;
}

TEST_F(BathroomWashTest, FoamingFillsTwoByTwoAndPastTheThresholdFoamsTheRest) {
  const auto wash = Wash("Wash", {0, 0});
  const auto sponge = hierarchies[0]->FoamFiller;
  int foamed = 0;
  hierarchies[0]->OnFoamed.AddListener([&] { ++foamed; });

  // One step: the blocks of columns c − 1, c and rows r − 1, r around the point.
  Gesture g(*this, sponge->Button, sponge->FillerCenter->Position());
  g.To({-1, -1, 0});  // block (8, 8)
  EXPECT_EQ(wash->FoamedBlockCount(), 4);
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{7, 7}, {8, 7}, {7, 8}, {8, 8}})
    EXPECT_EQ(StateOf(*wash, x, y), FillState::Foamed) << x << "," << y;
  g.Up();
  // The sponge was let go after foaming only 4 of 81 blocks, so the player is asked for more.
  EXPECT_TRUE(ExpectLog("Play Say_Bathroom_LittleMore"));
  StepSeconds(0.6f);

  // A drag that foams nothing says nothing at its end.
  ClearLog();
  // The point x −6 maps to column −2, left of the grid, so the drag touches no block.
  Gesture(*this, sponge->Button, sponge->FillerCenter->Position()).To({-6, 4.5f, 0}).Up();
  EXPECT_EQ(CountLog("Play Say_Bathroom_LittleMore"), 0);
  StepSeconds(0.6f);

  FoamAll(sponge, {0, 0});
  EXPECT_EQ(wash->State(), FillState::Foamed);
  EXPECT_EQ(wash->FoamedBlockCount(), 81);
  // The listener was added before the first stroke, so this also shows that the partly foamed drag
  // did not raise the event.
  EXPECT_EQ(foamed, 1);
  EXPECT_TRUE(wash->FoamFiller()->Checked());
  EXPECT_FALSE(wash->FoamFiller()->Draggable()) << "once home";
  EXPECT_TRUE(ExpectLog("Play Say_Bathroom_Wash"));
  EXPECT_TRUE(shower->AllowEnable());
  EXPECT_TRUE(hierarchies[0]->FoamParticleSystem->IsPlaying());
}

// Follows one wash through all its stages, first with a single hand-made frame of water to check
// the amounts, then with the real taps, head and towel.
TEST_F(BathroomWashTest, WaterRunsDownSixBlocksAColumnAndRinsingThenTowellingCompletes) {
  const auto wash = Wash("Wash", {0, 0});
  int completed = 0, wet = 0;
  auto s = wash->Completed().Subscribe([&] { ++completed; });
  hierarchies[0]->OnWet.AddListener([&] { ++wet; });
  FoamAll(hierarchies[0]->FoamFiller, {0, 0});
  ASSERT_EQ(wash->State(), FillState::Foamed);

  // One frame of full flow at x 0 (column 10): h, h/2, ... h/32 down the column, then stop.
  Step();
  // The water of one frame at full volume: 25 / 60 is about 0.417. The top row drops to alpha
  // 0.583, the next loses 0.208, and row 14 loses h/32, about 0.013. This holds only for a frame
  // of 1/60 s.
  const float h = 25 * (1.0f / 60);
  BathroomShowerFlowState flow;
  flow.RootPosition = {0, 3, 0};
  // Narrow enough to stay within one column, which the untouched columns 9 and 11 confirm below.
  flow.Radius = 0.1f;
  flow.Volume = 1;
  // Raised directly on the shower's flow, so the taps can stay closed and the volume is exactly 1.
  shower->Flow().Raise(flow);
  float amount = h;
  // Row 14 is the top row of the body; rows 15 to 19 lie above it and still take their share of
  // the water on its way down.
  for (int row = 19; row >= 14; --row, amount /= 2)
    EXPECT_NEAR(AlphaOf(*wash, 10, row), 1 - amount, 1e-5f) << row;
  EXPECT_FLOAT_EQ(AlphaOf(*wash, 10, 13), 1.0f) << "six blocks a column and frame";
  EXPECT_FLOAT_EQ(AlphaOf(*wash, 9, 19), 1.0f);
  EXPECT_FLOAT_EQ(AlphaOf(*wash, 11, 19), 1.0f);

  OpenBothTaps();
  Rinse({0, 0});
  EXPECT_EQ(wash->State(), FillState::Wet);
  EXPECT_EQ(wet, 1);
  EXPECT_TRUE(ExpectLog("Play Use_Towel"));
  EXPECT_TRUE(showerHierarchy->AssignedCheckMark->ActiveSelf()) << "the shower stopped";
  EXPECT_EQ(StateOf(*wash, 10, 19), FillState::Wet) << "empty spots above the body too";

  // Works only now: the towel stays locked while a wash is still to be rinsed.
  TowelAll({0, 0});
  EXPECT_EQ(wash->State(), FillState::Dry);
  EXPECT_TRUE(wash->IsCompleted());
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(dryer->Checked());
  EXPECT_FALSE(wash->HasHint());
  EXPECT_FALSE(wash->PlayHint());
}

TEST_F(BathroomWashTest, TwoWashesShareTheShowerAndTowelGates) {
  const auto head = Wash("Head", {0, 0});
  const auto body = Wash("Body", {12, 0});
  int completions = 0;
  auto s1 = head->Completed().Subscribe([&] { ++completions; });
  auto s2 = body->Completed().Subscribe([&] { ++completions; });

  // The towel cannot be dragged yet: a hint asks for the first dirty wash's sponge.
  Gesture(*this, towel->Button, towel->FillerCenter->Position()).To({0, 0, 0}).Up();
  EXPECT_TRUE(ExpectLog("Play Take_HeadSponge"));

  FoamAll(hierarchies[0]->FoamFiller, {0, 0});
  EXPECT_EQ(head->State(), FillState::Foamed);
  EXPECT_TRUE(ExpectLog("Play Take_BodySponge")) << "asks for the other";
  // One foamed wash is not enough. The shower opens, and its phrase is said, only when the second
  // wash has its foam too.
  EXPECT_FALSE(shower->AllowEnable());
  EXPECT_EQ(CountLog("Play Say_Bathroom_Wash"), 0);

  FoamAll(hierarchies[1]->FoamFiller, {12, 0});
  EXPECT_TRUE(ExpectLog("Play Say_Bathroom_Wash"));
  EXPECT_TRUE(shower->AllowEnable());

  OpenBothTaps();
  // The head passes x −2.5 to 2.5 only, well away from the second zone that begins at x 7, so one
  // wash gets wet and the other keeps its foam.
  Rinse({0, 0});
  EXPECT_EQ(head->State(), FillState::Wet);
  EXPECT_FALSE(dryer->Draggable()) << "the body is still foamed";
  EXPECT_FALSE(showerHierarchy->AssignedCheckMark->ActiveSelf());
}

TEST_F(BathroomWashTest, TheTakeTimeoutSaysTheUsePhraseOncePerDragWithoutWork) {
  Wash("Wash", {0, 0});
  const auto sponge = hierarchies[0]->FoamFiller;
  Gesture g(*this, sponge->Button, sponge->FillerCenter->Position());
  g.To({-6, 4.5f, 0});
  // Longer than the timeout, with the sponge held left of the grid where it does no work.
  StepSeconds(2.1f);
  g.To({-1, -1, 0});  // works, but the time has passed without work
  g.To({-1.5f, -1, 0});
  EXPECT_EQ(CountLog("Play Use_WashSponge"), 0) << "a step that works first prevents it";
  g.Up();
  StepSeconds(0.6f);

  Gesture h(*this, sponge->Button, sponge->FillerCenter->Position());
  h.To({-6, 4.5f, 0});
  StepSeconds(2.1f);
  EXPECT_EQ(CountLog("Play Use_WashSponge"), 0) << "said on a foam step";
  // The first move after the timeout says the phrase and the second shows that it is not repeated.
  // The log is not cleared between the two drags, so the count covers the whole test.
  h.To({-6, 4.4f, 0}).To({-6, 4.3f, 0});
  EXPECT_EQ(CountLog("Play Use_WashSponge"), 1) << "once per drag";
  h.Up();
}

TEST_F(BathroomWashTest, TheSpawnersEmitByRateAndBlockCountCarryingFractions) {
  FillBlocks blocks;
  blocks.Blocks.assign(20, std::vector<FillBlock>(20));
  blocks.BlockSize = {0.5f, 0.5f};
  blocks.BlockOffset = {-5, -5};
  for (int x = 0; x < 3; ++x)
    blocks.Blocks[static_cast<std::size_t>(x)][4].FillState = FillState::Wet;
  for (int x = 0; x < 10; ++x) {
    blocks.Blocks[static_cast<std::size_t>(x)][7].FillState = FillState::Foamed;
    blocks.Blocks[static_cast<std::size_t>(x)][7].Color = Platform::Color(0.5f, 0.5f, 0.5f, 0.5f);
  }
  auto foam = CreateWith<Platform::ParticleSystem>("Foam");
  auto drops = CreateWith<Platform::ParticleSystem>("Drops");
  // Stopped and with their own rate at zero, so every particle counted below was emitted by a
  // spawner.
  for (const auto& ps : {foam, drops}) {
    ps->Stop();
    ps->Emission().SetRateOverTimeMultiplier(0);
  }
  FoamParticlesSpawnController foamSpawner(blocks, FillState::Foamed, foam, 2);
  WetParticlesSpawnController wetSpawner(blocks, FillState::Wet, drops, 0.5f);
  foamSpawner.SetBlockCounts(10);
  wetSpawner.SetBlockCounts(3);
  EXPECT_TRUE(foam->IsPlaying());
  // Both limits equal five seconds of emission: 5 × 2 × 10 = 100 for the foam, and 5 × 0.5 × 3 =
  // 7.5, taken up to 8, for the drops.
  EXPECT_EQ(foam->Main().maxParticles, 100);
  EXPECT_EQ(drops->Main().maxParticles, 8);
  // Ten updates make one second. The foam owes 0.1 × 2 × 10 = 2 particles an update, 20 in all.
  // The drops owe only 0.15 an update, so without carrying the fraction none would ever appear.
  for (int i = 0; i < 10; ++i) {
    foamSpawner.Update(0.1f);
    wetSpawner.Update(0.1f);
  }
  EXPECT_EQ(foam->ParticleCount(), 20);
  EXPECT_EQ(drops->ParticleCount(), 2) << "1.5 particles, the carry paying back";
  for (const Platform::Particle& p : foam->Particles()) {
    EXPECT_FLOAT_EQ(p.position.z, -9);
    // The foamed row 7 lies at y −1.5, and a particle may stray one block of 0.5 either way, from
    // −2 to −1.
    EXPECT_GE(p.position.y, -5 + 0.5f * 6);
    EXPECT_LE(p.position.y, -5 + 0.5f * 8);
    EXPECT_GE(p.startSize, 0.5f);
    EXPECT_LE(p.startSize, 0.8f);
  }
  foamSpawner.SetBlockCounts(0);
  EXPECT_FALSE(foam->IsEmitting());
  // At the former count this second would have added 20 particles. The unchanged number shows that
  // a zero count stops the emission and leaves the existing particles alone.
  foamSpawner.Update(1);
  EXPECT_EQ(foam->ParticleCount(), 20);
}

TEST_F(BathroomWashTest, AZoneWithoutABodyLogsAndCountsAsDry) {
  const auto wash = Wash("Empty", {0, 0}, false);
  EXPECT_TRUE(ExpectLog("covers no body block"));
  EXPECT_TRUE(wash->IsCompleted());
  EXPECT_FALSE(wash->HasHint());
  const auto other = Wash("Wash", {12, 0});
  // Index 1, because the empty wash took index 0.
  FoamAll(hierarchies[1]->FoamFiller, {12, 0});
  EXPECT_TRUE(shower->AllowEnable()) << "the empty wash holds no gate";

  // A template without a zone: the same.
  auto broken = CreateWith<BathroomWashActivityHierarchy>("Broken");
  broken->SetEnabled(true);
  // Created directly, since Wash always supplies a zone. It relies on the dryer that the earlier
  // Wash calls made, and it is not in the washes list, so the test disposes it itself.
  const auto noZone =
      BathroomWashController::Create(broken, hints, nullptr, dryer, shower, description);
  EXPECT_TRUE(ExpectLog("the wash Broken has no zone"));
  EXPECT_TRUE(noZone->IsCompleted());
  noZone->Dispose();
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
