// Tooth cleaning on an avatar whose head mesh's teeth (submesh 2) are the square −1..1 around
// the head, uv over it, and a 40 × 40 dirt picture: the paste before the brush, the stamps (three
// clear a pixel, a still brush erases no more), completion, the zoom and its end, hints, and the
// camera put back.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "english/avatar/AvatarController.h"
#include "english/avatar/AvatarHierarchy.h"
#include "english/locations/bathroom/ToothCleaningController.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/render/Mesh.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "tests/english/locations/bathroom/BathroomFixture.h"
#include "tests/support/MapAssetProvider.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

using Platform::Ref;
using Platform::Vector2;
using Platform::Vector3;
using Quarn::Service::ServiceContainer;

// Drives the tooth cleaning on a hand-made head mesh and dirt picture, small enough for every
// stamp to be counted in pixels. SetUp builds the avatar, the picture and both tools but leaves
// the controller to Make, so a test can change the description first. Tests then either call Clean
// with points from At, which bypasses the tools, or drag the paste and the brush as a player
// would.
class ToothCleaningTest : public BathroomFixture {
 protected:
  // The key under which the provider holds the template and by which the description refers to it;
  // the two must match.
  static constexpr const char* kDirt = "Assets/AssetBundle/Wordvale/Bathroom/Dirt.prefab";

  void SetUp() override {
    BathroomFixture::SetUp();
    Velmoor::Testing::RegisterMapAssetProvider();
    provider = ServiceContainer::Add(ServiceContainer::PermanentLayerId,
                                     std::make_shared<Velmoor::Testing::MapAssetProvider>());
    ServiceContainer::InitializeLayer(ServiceContainer::PermanentLayerId);

    // The dirt template: a sprite renderer over a 40 × 40 opaque picture.
    auto dirt = CreateObject("Dirt");
    auto picture = Platform::Object::CreateAsset<Platform::Texture2D>(40, 40);
    // All 1600 pixels are opaque and so count as dirt. The colour is not white, which lets a test
    // see that a stamp turns the pixels it touches white.
    for (int x = 0; x < 40; ++x)
      for (int y = 0; y < 40; ++y) picture->SetPixel(x, y, Platform::Color(0.3f, 0.2f, 0, 1));
    picture->Apply();
    CreateObject("Overlay", dirt->Transform())
        ->AddComponent<Platform::SpriteRenderer>()
        ->SetSprite(Platform::Sprite::Create(picture, Platform::Rect(0, 0, 40, 40), {0.5f, 0.5f},
                                             40.0f, 0, Platform::SpriteMeshType::FullRect));
    provider->Assets[kDirt] = dirt;
    description->EmotionDirty = Quarn::Engine::AssetReference<Platform::GameObject>(kDirt);

    // The avatar with its head mesh at (0, 0).
    auto avatarObject = CreateObject("Avatar");
    auto avatarHierarchy = avatarObject->AddComponent<AvatarHierarchy>();
    avatarHierarchy->ModelRoot = CreateObject("Model", avatarObject->Transform())->Transform();
    auto head = CreateWith<Platform::SkinnedMeshRenderer>("Head", avatarHierarchy->ModelRoot);
    auto mesh = Platform::Mesh::Create();
    mesh->SetVertices(std::vector<Vector3>{{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
    // The uv runs from 0 to 1 over the square, so a point p has uv (p + 1) / 2 on both axes.
    mesh->SetUv(std::vector<Vector2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    // Set before the triangles, because index 2 needs three submeshes to exist.
    mesh->SetSubMeshCount(3);
    mesh->SetTriangles(std::vector<int>{0, 1, 2}, 0);
    // Two triangles that cover the whole square. Submesh 0 holds only one of them, so a lookup in
    // the wrong submesh would miss half of the teeth.
    mesh->SetTriangles(std::vector<int>{0, 1, 2, 2, 3, 0}, 2);
    head->SetSharedMesh(mesh);
    avatarHierarchy->HeadMeshRenderer = head;
    avatar = std::make_shared<AvatarController>(avatarObject, false);

    h = CreateWith<ToothCleaningActivityHierarchy>("Teeth");
    h->SetEnabled(true);
    h->Toothpaste = Tool("Toothpaste", {-3, -2, 0});
    h->Toothbrush = Tool<BathroomToothbrushHierarchy>("Toothbrush", {-3, -3, 0});
    h->Toothbrush->ToothPaste = CreateObject("Paste", h->Toothbrush->FillerCenter);
    h->Toothbrush->BrushParticles =
        CreateWith<Platform::ParticleSystem>("BrushParticles", h->Toothbrush->FillerCenter);
    // Stopped, so that particles found later come from stamps.
    h->Toothbrush->BrushParticles->Stop();
  }
  void TearDown() override {
    // A test may already have disposed the controller, and this runs all the same, so Dispose has
    // to bear a second call.
    if (teeth) teeth->Dispose();
    teeth.reset();
    if (avatar) avatar->Dispose();
    avatar.reset();
    BathroomFixture::TearDown();
    if (ServiceContainer::HasLayer(ServiceContainer::PermanentLayerId))
      ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
  }
  // Every test calls this once, after its changes to the description.
  void Make() {
    teeth = std::make_shared<ToothCleaningController>(h, avatar, hints, description);
    activities->push_back(teeth);
  }
  float Alpha(int x, int y) const { return teeth->DirtTexture()->GetPixel(x, y).a; }
  // The world point whose stamp centre is (cx, cy): centre = 40 − floor(uv × 40), mirrored.
  static Vector2 At(int cx, int cy) {
    // The half puts the point in the middle of a pixel, away from the edge where floor could tip
    // over. For cx 20 it gives 2 × 20.5 / 40 − 1 = 0.025; back through the uv that is 0.5125 × 40
    // = 20.5, floor 20, and 40 − 20 = 20 again.
    return {2 * ((40 - cx) + 0.5f) / 40 - 1, 2 * ((40 - cy) + 0.5f) / 40 - 1};
  }
  void PutPaste() {
    // The paste is dropped 0.2 above the brush's point at (−3, −3), near enough to go onto it.
    Gesture(*this, h->Toothpaste->Button, {-3, -2, 0}).To({-3, -2.8f, 0}).Up();
    StepSeconds(0.6f);
  }

  std::shared_ptr<Velmoor::Testing::MapAssetProvider> provider;
  std::shared_ptr<AvatarController> avatar;
  Ref<ToothCleaningActivityHierarchy> h;
  std::shared_ptr<ToothCleaningController> teeth;
};

TEST_F(ToothCleaningTest, ThreeStampsClearAPixelAndAStillBrushErasesNoMore) {
  Make();
  ASSERT_EQ(teeth->DirtyPixelStartCount(), 1600);
  ASSERT_TRUE(teeth->Clean(At(20, 20)));
  // A stamp takes 0.3 off the alpha of each pixel from 15 to 25 on both axes, so 25 is the last
  // column reached.
  EXPECT_NEAR(Alpha(25, 20), 0.7f, 0.01f);
  EXPECT_NEAR(Alpha(20, 20), 0.7f, 0.01f);
  EXPECT_FLOAT_EQ(Alpha(26, 20), 1) << "the window is 11 × 11";
  EXPECT_EQ(teeth->DirtTexture()->GetPixel(20, 20).r, 1) << "white where touched";

  // The same centre again: the inner 9 × 9 square is skipped.
  ASSERT_TRUE(teeth->Clean(At(20, 20)));
  EXPECT_NEAR(Alpha(20, 20), 0.7f, 0.01f);
  // The skipped square covers 16 to 24 around the previous centre. Column 25 lies just outside it
  // and takes a second stamp, 0.7 − 0.3 = 0.4.
  EXPECT_NEAR(Alpha(25, 20), 0.4f, 0.01f) << "the outer ring is not";

  // This window spans columns 25 to 35 and shares only column 25 with the earlier ones. Its 11
  // pixels in rows 15 to 25 get their third stamp and are the only ones cleared.
  ASSERT_TRUE(teeth->Clean(At(30, 20)));
  EXPECT_FLOAT_EQ(Alpha(25, 20), 0) << "0.4 − 0.3 is below 0.3: cleared";
  EXPECT_EQ(teeth->DirtyPixelCurrentCount(), 1600 - 11);
  EXPECT_FALSE(teeth->IsCompleted());
  EXPECT_TRUE(h->Toothbrush->BrushParticles->ParticleCount() > 0);

  // Outside the teeth: no stamp and no particles.
  h->Toothbrush->BrushParticles->Clear();
  EXPECT_FALSE(teeth->Clean({3, 3}));
  EXPECT_EQ(h->Toothbrush->BrushParticles->ParticleCount(), 0);
}

TEST_F(ToothCleaningTest, CleaningPastThePercentageCompletesOnceAndHidesTheDirt) {
  description->ToothCleanPercentage = 0.005f;  // more than 8 of 1600 pixels
  Make();
  int completed = 0;
  auto s = teeth->Completed().Subscribe([&] { ++completed; });
  avatar->EmotionTeethCleaningStateChanged().Raise(true);
  EXPECT_EQ(teeth->DirtRenderer()->Color(), Platform::Color(1, 1, 1, 1));
  teeth->Clean(At(20, 20));
  teeth->Clean(At(30, 20));
  EXPECT_EQ(completed, 0);
  // Column 25 was stamped by both calls before and is now cleared: 11 pixels, more than the 8 that
  // 0.005 × 1600 allows. The skipped square lies around the last centre, 30, and does not protect
  // it.
  teeth->Clean(At(20, 20));
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(teeth->IsCompleted());
  EXPECT_TRUE(teeth->Toothbrush()->Checked());
  EXPECT_EQ(teeth->DirtRenderer()->Color(), Platform::Color(0, 0, 0, 0));
  // The same event turned the dirt visible before completion, so it would bring the dirt back if
  // the controller still listened.
  avatar->EmotionTeethCleaningStateChanged().Raise(true);
  EXPECT_EQ(teeth->DirtRenderer()->Color(), Platform::Color(0, 0, 0, 0)) << "no longer followed";
  teeth->Clean(At(30, 20));
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(teeth->HasHint());
  EXPECT_FALSE(teeth->PlayHint());
}

TEST_F(ToothCleaningTest, TheBrushMovesOnlyWithPasteElseThePastePulses) {
  Make();
  EXPECT_FALSE(h->Toothbrush->ToothPaste->ActiveSelf());
  EXPECT_TRUE(teeth->PlayHint());
  EXPECT_TRUE(ExpectLog("Play Take_Toothpaste"));

  // Without paste the brush stays at its home although the finger moves to the mouth, and the drag
  // points the player to the paste instead.
  Gesture(*this, h->Toothbrush->Button, {-3, -3, 0}).To({0, 0, 0}).Up();
  EXPECT_EQ(h->Toothbrush->FillerCenter->Position(), Vector3(-3, -3, 0));
  EXPECT_TRUE(teeth->Toothpaste()->MoveSequence().IsActive()) << "the paste pulses";
  StepSeconds(0.4f);
  EXPECT_TRUE(teeth->Toothpaste()->MoveSequence().IsActive()) << "twice";
  StepSeconds(2);
  EXPECT_FALSE(teeth->Toothpaste()->MoveSequence().IsActive());

  PutPaste();
  EXPECT_TRUE(teeth->PasteOnToothbrush());
  EXPECT_TRUE(teeth->Toothbrush()->Draggable());
  EXPECT_TRUE(h->Toothbrush->ToothPaste->ActiveSelf());
  EXPECT_TRUE(teeth->Toothpaste()->Checked());
  // The hint follows the progress: with the paste on, it asks for the brush.
  EXPECT_TRUE(teeth->PlayHint());
  EXPECT_TRUE(ExpectLog("Play Take_Toothbrush"));
}

TEST_F(ToothCleaningTest, TheZoomReachesSizeTwoAtX26AndTheEndWaitsForTheZoomOut) {
  description->ToothCleanPercentage = -1;  // the first stamp on the teeth completes
  Make();
  int finished = 0;
  auto s = teeth->ZoomAfterCompleteFinished().Subscribe([&] { ++finished; });
  PutPaste();
  Gesture g(*this, h->Toothbrush->Button, {-3, -3, 0});
  g.To({0, 0, 0});
  ASSERT_TRUE(teeth->IsCompleted());
  // The teeth are already clean, but the brush is still held, so the zoom goes on and the end is
  // not announced.
  g.To({2.6f, 0, 0});
  StepSeconds(2.1f);
  EXPECT_NEAR(teeth->CurrentZoom(), 1, 1e-4f);
  EXPECT_NEAR(mainCamera->GetOrthographicSize(), 2, 1e-4f);
  EXPECT_NEAR(camera->Transform()->Position().x, 3.64f, 1e-4f);
  EXPECT_NEAR(camera->Transform()->Position().y, -0.1f, 1e-4f);
  EXPECT_EQ(finished, 0);

  g.Up();
  // The two waits bracket the zoom out: not over 1.9 s after the release, over by 2.1 s.
  StepSeconds(1.9f);
  EXPECT_EQ(finished, 0);
  StepSeconds(0.2f);
  EXPECT_EQ(finished, 1);
  EXPECT_NEAR(mainCamera->GetOrthographicSize(), 5, 1e-4f);

  // Dispose has to restore the camera's position as well as its size, since the zoom moved both.
  teeth->Dispose();
  EXPECT_EQ(camera->Transform()->Position(), Vector3(0, 0, -10));
  EXPECT_FLOAT_EQ(mainCamera->GetOrthographicSize(), 5);
}

TEST_F(ToothCleaningTest, AMissingDirtTemplateLogsAndTheFirstStampCompletes) {
  description->EmotionDirty =
      Quarn::Engine::AssetReference<Platform::GameObject>("Assets/None.prefab");
  Make();
  EXPECT_TRUE(ExpectLog("gives no readable dirt picture"));
  // Even without a picture a point off the teeth neither counts as a stamp nor completes anything.
  // The first point on them completes, as there is no dirt to count.
  EXPECT_FALSE(teeth->Clean({3, 3}));
  EXPECT_FALSE(teeth->IsCompleted());
  EXPECT_TRUE(teeth->Clean({0, 0}));
  EXPECT_TRUE(teeth->IsCompleted());
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
