// Count sea creatures on a beach built here: which packs are shown, the drop judged by the pack's
// own position, the release and its locking, a wrong pack and the right one with their timing,
// templates outside the activity's support, a missing template and disposal mid-release.

#include "edition/math/count_sea_creatures/MarwenCountSeaCreatures.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/engine/Random.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/edition/math/ActivityFixture.h"

namespace Velmoor::Marwen::Core::Testing {
namespace {

using namespace Activities::CountSeaCreatures;
using Platform::GameObject;
using Platform::Ref;
using Platform::Vector3;

constexpr const char* SeaBeachPath = "Assets/AssetBundle/Marwen/CountSeaCreatures/Beach.prefab";
constexpr const char* SeaRoomPath = "Assets/AssetBundle/Marwen/CountSeaCreatures/Room.prefab";

// The defaults form a beach the activity accepts for a target of 4: one pack of 4, three
// distractors where the two remaining places need two, four kinds for three packs shown, and five
// places in the water for four creatures. The rejected beaches below each break one of these.
struct SeaBeachSpec {
  std::vector<int> packs = {2, 4, 3, 5};
  int places = 3;
  int kinds = 4;
  int waterPlaces = 5;
};

class MarwenCountSeaCreaturesTest : public TapActivityTest<MarwenCountSeaCreaturesState> {
 protected:
  void SetUp() override {
    TapActivityTest::SetUp();
    commonPack->Put(SeaRoomPath, CreateObject("Room"));
  }

  // The sea is the box (-2, 1)-(2, 3); the packs stand at y -2, 4 units apart.
  Ref<GameObject> MakeBeach(const SeaBeachSpec& spec) {
    const Ref<GameObject> root = CreateObject("Beach");
    const auto hierarchy = root->AddComponent<MarwenCountSeaCreaturesHierarchy>();
    const Ref<GameObject> sea = CreateObject("Sea", root->Transform());
    sea->Transform()->SetPosition(Vector3(0.0f, 2.0f, 0.0f));
    const auto zone = sea->AddComponent<Platform::BoxCollider2D>();
    zone->SetSize({4.0f, 2.0f});
    hierarchy->DropZone = zone;
    hierarchy->WaterAnimator = AnimatorWith(sea, {"WaterFx:Trigger"});
    for (int k = 0; k < spec.kinds; ++k) {
      const auto animal = CreateWith<MarwenCountSeaCreaturesAnimalHierarchy>(
          "Kind" + std::to_string(k), root->Transform());
      animal->AnimalIndex = k;
      animal->Animator = AnimatorWith(animal->GameObject(), {"Speed:Float", "Action:Trigger"});
      animal->GameObject()->AddComponent<Platform::SpriteRenderer>();
      hierarchy->Animals.push_back(animal);
    }
    for (std::size_t p = 0; p < spec.packs.size(); ++p) {
      const auto pack = CreateWith<MarwenCountSeaCreaturesPackHierarchy>("Pack" + std::to_string(p),
                                                                         root->Transform());
      pack->SortingGroup = pack->GameObject()->AddComponent<Platform::SortingGroup>();
      pack->SortingGroup->SetSortingOrder(10);
      pack->PackSpriteRenderer = pack->GameObject()->AddComponent<Platform::SpriteRenderer>();
      pack->SimpleDraggableBehaviour =
          pack->GameObject()->AddComponent<Velmoor::Lib::Util::SimpleDraggableBehaviour>();
      pack->GameObject()->AddComponent<Platform::BoxCollider2D>();
      // A pack's count comes from the number of its spots; no other field set here tells how many
      // creatures it holds.
      for (int a = 0; a < spec.packs[p]; ++a) {
        const auto spot = CreateObject("Spot", pack->Transform())->Transform();
        spot->SetLocalPosition(Vector3(0.3f * static_cast<float>(a), 0.0f, 0.0f));
        pack->AnimalPositions.push_back(spot);
      }
      hierarchy->Packs.push_back(pack);
    }
    for (int i = 0; i < spec.places; ++i) {
      const auto place = CreateObject("Place", root->Transform())->Transform();
      // For three places x is -4, 0 and 4, at y -2. The sea's lower edge is at y 1, so a pack at
      // home is not in the water.
      place->SetPosition(Vector3(-4.0f + 4.0f * static_cast<float>(i), -2.0f, 0.0f));
      hierarchy->PackPositions.push_back(place);
    }
    for (int i = 0; i < spec.waterPlaces; ++i) {
      const auto place = CreateObject("Water", root->Transform())->Transform();
      place->SetPosition(Vector3(-1.6f + 0.8f * static_cast<float>(i), 2.0f, 0.0f));
      hierarchy->AnimalPositions.push_back(place);
    }
    hierarchy->TutorialHand = CreateObject("Hand", root->Transform());
    return root;
  }
  Ref<MarwenCountSeaCreaturesActivity> Activity(int target) {
    const auto activity = Platform::Object::CreateAsset<MarwenCountSeaCreaturesActivity>();
    activity->Id = "sea_1";
    activity->MaxMistakes = 3;
    activity->EnvironmentPrefab = Quarn::Engine::AssetReference<GameObject>(SeaRoomPath);
    activity->ObjectPrefabs = {Quarn::Engine::AssetReference<GameObject>(SeaBeachPath)};
    activity->Target = target;
    return activity;
  }
  void Start(const SeaBeachSpec& spec = {}, int target = 4) {
    // The beach must be in the pack before Run looks it up. A later Start in the same test puts a
    // new beach under the same path, after the caller has disposed the previous context.
    commonPack->Put(SeaBeachPath, MakeBeach(spec));
    Run(Activity(target));
  }
  MarwenCountSeaCreaturesController& Controller() { return *state->Controller(); }
  // The right pack comes first and the distractors follow in template order: with the default
  // beach, index 0 has 4 creatures, 1 has 2 and 2 has 3.
  MarwenCountSeaCreaturesPackController& Pack(std::size_t i) { return *Controller().Packs().at(i); }
  static void Raise(Velmoor::Lib::Util::SimpleDraggableBehaviour::PointerEvent& event,
                    Vector3 point, bool dragging = false) {
    Platform::PointerEventData data{Platform::Ref<Platform::EventSystem>()};
    data.SetPosition({point.x, point.y});
    data.SetDragging(dragging);
    event.Raise(data);
  }
  // Pressed at `grip` from the pack's position, moved by `by` and released.
  void Drag(MarwenCountSeaCreaturesPackController& pack, Vector3 by, Vector3 grip = {}) {
    const auto& behaviour = pack.Hierarchy()->SimpleDraggableBehaviour;
    // Taken once, before the events, because the pack moves with them and the later points must
    // not follow it.
    const Vector3 from = pack.Transform()->Position() + grip;
    Raise(behaviour->PointerDown, from);
    Raise(behaviour->BeginDrag, from + by * 0.5f, true);
    Raise(behaviour->Drag, from + by, true);
    Raise(behaviour->PointerUp, from + by, true);
  }
  void IntoTheSea(MarwenCountSeaCreaturesPackController& pack) {
    // The move is the difference to the sea's centre, so it works from whichever place the pack
    // got: from (-4, -2) it is (4, 4).
    Drag(pack, Vector3(0.0f, 2.0f, 0.0f) - pack.Transform()->Position());
  }
};

TEST_F(MarwenCountSeaCreaturesTest, TheRightPackAndTheTemplatesFirstDistractorsAreShown) {
  for (int seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    // Kinds and places may differ from seed to seed, so they are compared as sets, while the order
    // of the counts must stay the same. Seeding comes before Start because the beach is dealt
    // there.
    Platform::Random::InitState(seed);
    Start();
    ASSERT_EQ(Controller().Packs().size(), 3u);
    std::vector<int> counts;
    std::set<int> kinds;
    std::set<float> places;
    for (const auto& pack : Controller().Packs()) {
      counts.push_back(pack->Hierarchy()->Target());
      kinds.insert(pack->Animals().front()->Hierarchy()->AnimalIndex);
      places.insert(pack->StartPosition().x);
      EXPECT_EQ(static_cast<int>(pack->Animals().size()), pack->Hierarchy()->Target());
      EXPECT_TRUE(pack->Hierarchy()->GameObject()->ActiveSelf());
    }
    EXPECT_EQ(counts, (std::vector<int>{4, 2, 3}));
    EXPECT_TRUE(Pack(0).IsTarget());
    EXPECT_FALSE(Pack(1).IsTarget());
    EXPECT_EQ(kinds.size(), 3u) << "a kind of its own for every pack";
    EXPECT_EQ(places, (std::set<float>{-4.0f, 0.0f, 4.0f}));
    EXPECT_FALSE(Controller().Hierarchy()->Packs[3]->GameObject()->ActiveSelf()) << "the 5-pack";
    for (const auto& kind : Controller().Hierarchy()->Animals)
      EXPECT_FALSE(kind->GameObject()->ActiveSelf());
    context->Dispose();
  }
}

TEST_F(MarwenCountSeaCreaturesTest, TheDropIsJudgedByThePacksOwnPosition) {
  struct Case {
    const char* name;
    Vector3 grip;
    Vector3 packEnd;
    bool inSea;
  };
  // The sea spans x -2 to 2: the pointer ends 1.5 units right of the pack's origin.
  for (const Case& c : {Case{"pack inside, pointer outside", {1.5f, 0, 0}, {1.5f, 2, 0}, true},
                        Case{"pointer inside, pack outside", {-1.5f, 0, 0}, {2.5f, 2, 0}, false}}) {
    SCOPED_TRACE(c.name);
    Start();
    MarwenCountSeaCreaturesPackController& pack = Pack(1);
    // The pointer ends at packEnd plus grip: x 1.5 + 1.5 = 3 is outside the sea although the pack
    // is in it, and 2.5 - 1.5 = 1 is inside although the pack is not. Judging by the pointer would
    // turn both results round.
    Drag(pack, c.packEnd - pack.Transform()->Position(), c.grip);
    EXPECT_EQ(pack.Completed(), c.inSea);
    // Pack 1 is a wrong one, yet a drop in the sea costs no mistake at this moment; it is counted
    // when the creatures have been released.
    EXPECT_EQ(Controller().Mistakes, 0);
    if (!c.inSea) {
      EXPECT_EQ(pack.Hierarchy()->SortingGroup->SortingOrder(), 15);
      EXPECT_TRUE(pack.Locked());
      StepSeconds(0.55f);
      EXPECT_NEAR((pack.Transform()->Position() - pack.StartPosition()).Magnitude(), 0.0f, 1e-3f)
          << "back in 0.5 s";
      EXPECT_FALSE(pack.Locked());
      EXPECT_EQ(pack.Hierarchy()->SortingGroup->SortingOrder(), 10);
      // At 0.55 + 4.4 = 4.95 s after the drop there is no hand; 0.2 s later, at 5.15 s, there is.
      StepSeconds(4.4f);
      EXPECT_FALSE(Controller().Tutorial()->TutorialHand());
      StepSeconds(0.2f);
      EXPECT_TRUE(Controller().Tutorial()->TutorialHand()) << "the hint 5 s after the drop";
    }
    context->Dispose();
  }
}

TEST_F(MarwenCountSeaCreaturesTest, AWrongPackLocksTheOthersWhileEmptiedThenTheyCanBeTaken) {
  Start();
  MarwenCountSeaCreaturesPackController& wrong = Pack(1);
  MarwenCountSeaCreaturesPackController& other = Pack(2);
  IntoTheSea(wrong);
  ASSERT_TRUE(wrong.Completed());
  const Vector3 home = other.Transform()->Position();
  int taken = 0;
  auto counting =
      other.Taken.Subscribe([&taken](MarwenCountSeaCreaturesPackController&) { ++taken; });
  // One unit up ends at y -1, still below the sea, so even a pack that can be taken is not dropped
  // in. Taken therefore tells by itself whether the press was accepted.
  Drag(other, Vector3(0.0f, 1.0f, 0.0f));
  EXPECT_EQ(taken, 0) << "no other pack while one is emptied";
  EXPECT_NEAR((other.Transform()->Position() - home).Magnitude(), 0.0f, 1e-4f);
  std::vector<Vector3> landed;
  // The positions are copied inside the signal, at the moment of landing, because the creatures
  // swim off afterwards and a later look would find them elsewhere.
  auto released = wrong.FishReleased.Subscribe([&](MarwenCountSeaCreaturesPackController&) {
    for (const auto& animal : wrong.Animals())
      landed.push_back(animal->Hierarchy()->Transform()->Position());
  });
  StepSeconds(1.45f);
  EXPECT_EQ(Controller().Mistakes, 0);
  StepSeconds(0.1f);
  EXPECT_EQ(Controller().Mistakes, 1) << "the creatures are in the water after 1.5 s";
  ASSERT_EQ(landed.size(), wrong.Animals().size());
  // Creature k lands on water place k, which is why a beach needs as many places as the pack has
  // creatures.
  for (std::size_t k = 0; k < landed.size(); ++k)
    EXPECT_NEAR((landed[k] - Controller().Hierarchy()->AnimalPositions[k]->Position()).Magnitude(),
                0.0f, 1e-3f)
        << k;
  EXPECT_FALSE(other.Locked());
  EXPECT_TRUE(wrong.Locked()) << "an emptied pack is never taken again";
  StepSeconds(2.05f);
  EXPECT_NEAR(wrong.Animals()[0]->Hierarchy()->Transform()->Position().x, landed[0].x + 20.0f,
              1e-3f)
      << "swum away";
  released.Dispose();
  // The same drag that was refused during the release now counts; the activity goes on after a
  // wrong pack and offers no pass.
  Drag(other, Vector3(0.0f, 1.0f, 0.0f));
  EXPECT_EQ(taken, 1);
  EXPECT_EQ(readies, 0);
  counting.Dispose();
}

TEST_F(MarwenCountSeaCreaturesTest, TheRightPackIsReadyWhenEmptiedAndCompletesFourSecondsLater) {
  Start();
  IntoTheSea(Pack(0));
  // Counted from the drop: emptied at 1.5 s (not ready at 1.45, ready at 1.55), completed 4 s
  // later at 5.5 s (1.55 + 3.85 = 5.4 is still without a result).
  StepSeconds(1.45f);
  EXPECT_EQ(readies, 0);
  StepSeconds(0.1f);
  EXPECT_EQ(readies, 1);
  EXPECT_TRUE(Pack(1).Locked()) << "the other packs stay locked";
  StepSeconds(3.85f);
  EXPECT_TRUE(results.empty());
  StepSeconds(0.1f);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0].Successful);
  EXPECT_EQ(results[0].Mistakes, 0);
}

TEST_F(MarwenCountSeaCreaturesTest, ABeachOutsideTheSupportLogsAndOffersThePassAtOnce) {
  struct Case {
    const char* name;
    SeaBeachSpec spec;
    const char* logged;
  };
  for (const Case& c :
       {Case{"no pack of the target", {{2, 3, 5}, 3, 4, 5}, "no pack of 4 creatures"},
        Case{"one distractor for three places", {{4, 2}, 3, 4, 5}, "too few distractor packs"},
        Case{"two kinds for three packs", {{2, 4, 3}, 3, 2, 5}, "fewer creature kinds"},
        Case{"three water places for four", {{2, 4, 3}, 3, 4, 3}, "fewer places in the water"}}) {
    SCOPED_TRACE(c.name);
    // Without this the error of an earlier case could satisfy the check of a later one. The
    // readies count is reset below for the same reason, since the fixture lives through all cases.
    ClearLog();
    Start(c.spec);
    EXPECT_TRUE(ExpectLog(c.logged, Platform::LogType::Error));
    EXPECT_EQ(readies, 1);
    EXPECT_TRUE(Controller().Packs().empty());
    EXPECT_FALSE(Controller().Tutorial());
    readies = 0;
    context->Dispose();
  }
}

TEST_F(MarwenCountSeaCreaturesTest, AMissingTemplateOrHierarchyIsAnErrorAndNothingCompletes) {
  // Three starts fail: a path nothing was put under, an empty prefab list, and a prefab without
  // the hierarchy component. Each error must name its own cause, and the context is disposed
  // between starts.
  auto activity = Activity(4);
  activity->ObjectPrefabs = {Quarn::Engine::AssetReference<GameObject>(
      "Assets/AssetBundle/Marwen/CountSeaCreatures/Gone.prefab")};
  EXPECT_NE(StartError(activity).find("Gone.prefab"), std::string::npos);
  context->Dispose();
  activity->ObjectPrefabs.clear();
  EXPECT_NE(StartError(activity).find("names no sea template"), std::string::npos);
  context->Dispose();
  commonPack->Put(SeaBeachPath, CreateObject("Bare"));
  EXPECT_NE(StartError(Activity(4)).find("MarwenCountSeaCreaturesHierarchy"), std::string::npos);
  EXPECT_TRUE(results.empty());
}

TEST_F(MarwenCountSeaCreaturesTest, DisposalMidReleaseLeavesNothingBehind) {
  Start();
  const Ref<GameObject> beach = Controller().Hierarchy()->GameObject();
  IntoTheSea(Pack(0));
  // This lies inside the 1.5 s release, so the creatures are still on their way when the state
  // goes.
  StepSeconds(0.7f);
  state->Dispose();
  Step();
  EXPECT_FALSE(beach);
  // The wait goes past both the end of the release at 1.5 s and the completion at 5.5 s, so a
  // timer left running would show up here.
  StepSeconds(6.0f);
  EXPECT_EQ(readies, 0);
  EXPECT_TRUE(results.empty());
}

}  // namespace
}  // namespace Velmoor::Marwen::Core::Testing
