// The stage and its musicians: the spotlight's placement and glide, the dark tint, the stage
// events, the curtains, the musicians' tints and their one sample per concert.

#include "games/band/flow/RockBandLevel.h"
#include "games/band/stage/RockbandSceneController.h"
#include "games/band/stage/RockbandSceneInformer.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/games/band/stage/StageFixture.h"

namespace Velmoor::App::Rockband::Testing {

namespace {

// Tests that use the stage call MakeStage first, set further fields or listeners while the stage
// object is still off, then switch it on and drive it through `scene`. The two tests at the end
// need only a musician and skip the stage.
class StageTest : public StageFixture {
 protected:
  // Leaves the stage object inactive on return, so each test has to activate it itself once its
  // own fields are in place.
  void MakeStage() {
    // Fields are set before the stage wakes, as a document's clone has them.
    const auto object = CreateObject("Stage");
    object->SetActive(false);
    stage = object->AddComponent<RockbandSceneInformer>();
    projector = CreateObject("Projector", stage->Transform());
    projector->AddComponent<Platform::SpriteRenderer>();
    stage->_projector = projector;
    stage->_darkLightBackOverlay = CreateObject("Dark", stage->Transform());
    scene = std::make_shared<RockbandSceneController>(nullptr, stage);
    scene->Initialize();
  }

  // The controller is handed the address of `info`, so the spot and the scale are filled in before
  // it is built. `order` becomes the sprite's sorting order, which the spotlight's own order is
  // checked against.
  std::shared_ptr<MusicianController> SlotMusician(const std::string& name, MusicianInfo& info,
                                                   Platform::Vector3 spot, int order) {
    info._projectorPosition = spot;
    info._projectorScale = {2.0f, 2.0f, 1.0f};
    const auto musician = CreateWith<MusicianInformer>(name);
    musician->GameObject()->AddComponent<Platform::SpriteRenderer>()->SetSortingOrder(order);
    auto controller = std::make_shared<MusicianController>(musician, &info);
    controller->Initialize();
    return controller;
  }

  Ref<RockbandSceneInformer> stage;
  Ref<Platform::GameObject> projector;
  std::shared_ptr<RockbandSceneController> scene;
};

}  // namespace

TEST_F(StageTest, TheSpotlightJumpsToTheFirstMusicianAndGlidesToTheNextIn066Seconds) {
  MakeStage();
  stage->GameObject()->SetActive(true);
  EXPECT_FALSE(projector->ActiveSelf());
  MusicianInfo first, second;
  const auto drummer = SlotMusician("Drummer", first, {-3.0f, 1.0f, 0.0f}, 90);
  const auto singer = SlotMusician("Singer", second, {3.0f, 1.0f, 0.0f}, 80);

  scene->ShowProjectorForMusician(drummer);
  EXPECT_TRUE(projector->ActiveSelf());
  EXPECT_FLOAT_EQ(projector->Transform()->Position().x, -3.0f);
  EXPECT_FLOAT_EQ(projector->Transform()->LocalScale().x, 2.0f);
  // Drawn right behind the musician it lights.
  EXPECT_EQ(projector->GetComponent<Platform::SpriteRenderer>()->SortingOrder(), 89);

  // The highlighted musician changes at once, but the light has not moved before time is stepped:
  // x is still -3 right after the call.
  scene->ShowProjectorForMusician(singer);
  EXPECT_EQ(stage->HighlightedMusician(), singer);
  EXPECT_FLOAT_EQ(projector->Transform()->Position().x, -3.0f);
  // Half of the 0.66 seconds. Only a value strictly between -3 and 3 is required, so the test does
  // not depend on the easing curve.
  StepSeconds(0.33f);
  const float halfway = projector->Transform()->Position().x;
  EXPECT_GT(halfway, -3.0f);
  EXPECT_LT(halfway, 3.0f);
  // 0.33 + 0.4 = 0.73 seconds, past the end of the glide, so the light must stand exactly at 3.
  // Its order is then 80 - 1 = 79.
  StepSeconds(0.4f);
  EXPECT_FLOAT_EQ(projector->Transform()->Position().x, 3.0f);
  EXPECT_EQ(projector->GetComponent<Platform::SpriteRenderer>()->SortingOrder(), 79);
}

TEST_F(StageTest, HidingTheSpotlightInTheDarkDarkensItsMusician) {
  MakeStage();
  stage->GameObject()->SetActive(true);
  MusicianInfo info;
  const auto drummer = SlotMusician("Drummer", info, {}, 100);
  const auto sprite = drummer->Informer()->GetComponent<Platform::SpriteRenderer>();
  scene->SetIsLightOn(false);
  EXPECT_TRUE(stage->_darkLightBackOverlay->ActiveSelf());
  scene->HighlightMusician(drummer);
  // White is put back after the light went off and the musician was highlighted, so the dark tint
  // found below can only come from HideProjector.
  sprite->SetColor({1, 1, 1, 1});
  scene->HideProjector();
  EXPECT_FALSE(projector->ActiveSelf());
  EXPECT_EQ(stage->HighlightedMusician(), nullptr);
  EXPECT_EQ(sprite->Color(), stage->_musicianDarkTint);

  scene->SetIsLightOn(true);
  EXPECT_FALSE(stage->_darkLightBackOverlay->ActiveSelf());
}

TEST_F(StageTest, CorrectChoiceEventsComeForTheFirstTwoStepsOnly) {
  MakeStage();
  int one = 0;
  int two = 0;
  stage->_onMusicianCorrectOne.AddListener([&one] { ++one; });
  stage->_onMusicianCorrectTwo.AddListener([&two] { ++two; });
  stage->GameObject()->SetActive(true);
  // Steps count from zero: 0 raises the first event, 1 raises the second and occurs twice in the
  // list, while 2 and 5 raise neither. That gives one = 1 and two = 2.
  for (int step : {0, 1, 2, 5, 1}) scene->OnMusicianCorrectChoice(step);
  EXPECT_EQ(one, 1);
  EXPECT_EQ(two, 2);
}

TEST_F(StageTest, CurtainsAreMadeAnewForEachOpening) {
  MakeStage();
  const auto curtains = CreateObject("Curtains", Templates());
  curtains->AddComponent<Platform::Animator>();
  stage->_curtainsPrefab = curtains;
  stage->GameObject()->SetActive(true);
  scene->CommandEnableCurtains();
  const auto closed = stage->Curtains();
  ASSERT_TRUE(closed);
  EXPECT_TRUE(stage->CurtainsAnimator());
  scene->CommandOpenCurtains();
  // The closed curtains are gone only after a step. `closed` then tests false because its object
  // was destroyed, while Curtains() already refers to another one.
  Step();
  EXPECT_FALSE(closed);
  EXPECT_TRUE(stage->Curtains());

  // Destroying the stage takes its curtains along.
  const auto open = stage->Curtains();
  Platform::Object::Destroy(stage->GameObject());
  Step();
  EXPECT_FALSE(open);
}

TEST_F(StageTest, SpriteMusiciansAreTintedOnEveryCallWithoutMaterials) {
  MusicianInfo info;
  const auto drummer = SlotMusician("Drummer", info, {}, 100);
  const auto sprite = drummer->Informer()->GetComponent<Platform::SpriteRenderer>();
  const Platform::Color dark{0.5f, 0.5f, 0.5f, 1.0f};
  drummer->Informer()->SetTintColor(dark);
  EXPECT_EQ(sprite->Color(), dark);
  drummer->Informer()->SetTintColor({1, 1, 1, 1});
  EXPECT_EQ(sprite->Color(), Platform::Color(1, 1, 1, 1));
  EXPECT_TRUE(drummer->Informer()->SkeletonMaterials().empty());

  // Neither renderer nor animator: tints and animations are ignored.
  const auto bare = MakeMusician("Bare");
  // Nothing is asserted from here on; the test passes if these calls return normally for a
  // musician without the components they would act on.
  bare->Informer()->SetTintColor(dark);
  bare->Informer()->RockIt();
  bare->Informer()->Fail();
}

// The musician comes from MakeMusician, so its controller has no level slot. A second call with
// another step leaves it playing, and Reset is what ends that state.
TEST_F(StageTest, AMusicianStartsOneSamplePerConcert) {
  const auto drummer = MakeMusician("Drummer");
  drummer->PlayCorrectSample(0, 0.0f, false);
  EXPECT_TRUE(drummer->IsPlaying());
  drummer->PlayCorrectSample(1, 0.5f, true);
  EXPECT_TRUE(drummer->IsPlaying());
  drummer->Reset();
  EXPECT_FALSE(drummer->IsPlaying());
}

}  // namespace Velmoor::App::Rockband::Testing
