// Paint four identical forms on a field built here (no camera, so screen points are world
// points): the target group, a right drop's times (pour, paint, full, back), the lifting of the
// target moulds and the completion, a mould outside the target group (a mistake, emptied, the
// hint after 3 s), a drop on no mould, a repaint of a full or filling mould, the hint's ghost of
// a skeleton or sprite painter, and the templates that cannot be played.

#include "edition/math/paint_four_identical_forms/MarwenPaintFourIdenticalForms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/animation/SkeletonAnimator.h"
#include "platform/animation/SkeletonDataAsset.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/edition/math/ActivityFixture.h"

namespace Velmoor::Marwen::Core::Testing {
namespace {

using namespace Activities::PaintFourIdenticalForms;
using Behaviour = Velmoor::Lib::Util::SimpleDraggableBehaviour;
using Platform::GameObject;
using Platform::Ref;
using Platform::Vector3;

// Plays painters and moulds on a field that a FormsField describes: PutField builds the groups,
// mould templates and painters, Describe makes the activity that names them, and Start joins the
// two. DropOn then carries a painter to a point through its own pointer events, and the tests step
// through the flight, the sand, the filling and the way back. The same description with one value
// spoiled gives the fields that cannot be played.
constexpr const char* FormsFieldPath = "Assets/AssetBundle/Marwen/Forms/FormsField.prefab";
constexpr const char* FormsWallPath = "Assets/AssetBundle/Marwen/Forms/Wall.prefab";

// `targets` and `moulds` run in parallel, and PutField reads both with the same index, so `moulds`
// needs at least as many entries as `targets`. The defaults make a field that can be played.
struct FormsField {
  // The groups' Target values and mould counts; group g stands at y 2 - 4 g.
  std::vector<int> targets{4, 3};
  std::vector<int> moulds{4, 3};
  // One mould template for each group is the least that can be played; the test of bad templates
  // lowers this to 1 for two groups.
  int templates = 2;
  int painters = 2;
  // Sand entries of each mould template (painters have colours 0, 1, ...).
  int fills = 2;
  // Turning one of these off leaves the object in place but without its component, which is a
  // different failure from a missing asset.
  bool rootHierarchy = true;
  bool mouldHierarchy = true;
};

class MarwenPaintFourIdenticalFormsTest
    : public TapActivityTest<MarwenPaint4IdenticalFormsActivityState> {
 protected:
  using Item = MarwenPaint4IdenticalFormsItemController;
  using Painter = MarwenFormPainterController;

  // A mould 2 x 2: its form, the painter's place 1.5 above, the filling and full sand.
  Ref<GameObject> MouldTemplate(int n, const FormsField& field) {
    const auto object = CreateObject("Mould" + std::to_string(n));
    object->Transform()->SetPosition(Vector3(100, 100, 0));  // out of every finger's way
    // Returns the bare object, so the field still lists a template and only its component is
    // lacking.
    if (!field.mouldHierarchy) return object;
    const auto mould = object->AddComponent<MarwenPaint4IdenticalFormsItemHierarchy>();
    // The form is a child of the mould, so it can be lifted at the end while the mould stays where
    // it is. FormY reads its height.
    mould->Form = CreateObject("Form", object->Transform())->Transform();
    mould->PainterPosition = CreateObject("PainterPosition", object->Transform())->Transform();
    mould->PainterPosition->SetLocalPosition(Vector3(0, 1.5f, 0));
    const auto zone = object->AddComponent<Platform::BoxCollider2D>();
    zone->SetSize(Platform::Vector2(2.0f, 2.0f));
    // The zone reaches 1 unit from the mould's centre on each side. A drop is aimed at that centre
    // or well outside every zone.
    mould->FillZone = zone;
    mould->FillingSpriteRenderer =
        CreateWith<Platform::SpriteRenderer>("Filling", object->Transform());
    mould->FullFillSpriteRenderer =
        CreateWith<Platform::SpriteRenderer>("Full", object->Transform());
    mould->MinY = -1.0f;
    mould->MaxY = 0.0f;
    // The entries are left at their defaults. Only their number matters here, as a painter's
    // colour needs an entry with its index.
    mould->FormFill.resize(static_cast<std::size_t>(field.fills));
    return object;
  }
  Ref<GameObject> PutField(const FormsField& field) {
    const auto root = CreateObject("FormsField");
    Ref<MarwenPaint4IdenticalFormsHierarchy> hierarchy;
    // Stays null when the root has no hierarchy. The groups and painters are still built then,
    // which is why each later use asks first.
    if (field.rootHierarchy) hierarchy = root->AddComponent<MarwenPaint4IdenticalFormsHierarchy>();
    for (std::size_t g = 0; g < field.targets.size(); ++g) {
      const auto group = CreateWith<MarwenPaint4IdenticalFormsGroupHierarchy>(
          "Group" + std::to_string(g), root->Transform());
      group->Target = field.targets[g];
      // Group 0 is at y 2 and group 1 at y -2. With zones 2 high, a free band from -1 to 1 is left
      // between the rows.
      group->Transform()->SetPosition(Vector3(0, 2.0f - 4.0f * static_cast<float>(g), 0));
      for (int i = 0; i < field.moulds[g]; ++i) {
        const auto position = CreateObject("Position" + std::to_string(i), group->Transform());
        // Moulds stand 3 apart from x -4.5, so four of them reach to 4.5 with gaps of 1 between
        // their zones.
        position->Transform()->SetLocalPosition(
            Vector3(-4.5f + 3.0f * static_cast<float>(i), 0, 0));
        group->ItemPositions.push_back(position->Transform());
      }
      if (hierarchy) hierarchy->Groups.push_back(group);
    }
    for (int n = 0; n < field.templates; ++n)
      if (hierarchy) hierarchy->ItemPrefabs.push_back(MouldTemplate(n, field));
    for (int i = 0; i < field.painters; ++i) {
      const auto painter =
          CreateWith<MarwenFormPainterHierarchy>("Painter" + std::to_string(i), root->Transform());
      // The colour is the painter's index, so two painters need sand for colours 0 and 1.
      painter->ColorIndex = i;
      // The painters wait at x -7, left of the first zone, which begins at -5.5, so a painter at
      // home is over no mould.
      painter->Transform()->SetPosition(Vector3(-7.0f, -6.0f + 2.0f * static_cast<float>(i), 0));
      const auto object = painter->GameObject();
      painter->DraggableBehaviour = object->AddComponent<Behaviour>();
      painter->SortingGroup = object->AddComponent<Platform::SortingGroup>();
      painter->Animator = AnimatorWith(object, {"Color:Int", "Drag:Bool", "SandPourOut:Trigger"});
      painter->Ps = CreateWith<Platform::ParticleSystem>("Sand", object->Transform());
    }
    if (hierarchy) hierarchy->TutorialHand = CreateObject("Hand", root->Transform());
    commonPack->Put(FormsFieldPath, root);
    commonPack->Put(FormsWallPath, CreateObject("Wall"));
    return root;
  }
  // The default count of 4 equals the Target of the first group, which makes its four moulds the
  // ones to fill.
  Ref<MarwenPaint4IdenticalForms> Describe(int targetCount = 4) {
    const auto activity = Platform::Object::CreateAsset<MarwenPaint4IdenticalForms>();
    activity->Id = "forms_1";
    activity->MaxMistakes = 3;
    activity->EnvironmentPrefab = Quarn::Engine::AssetReference<GameObject>(FormsWallPath);
    activity->ObjectPrefabs = {Quarn::Engine::AssetReference<GameObject>(FormsFieldPath)};
    activity->TargetCount = targetCount;
    return activity;
  }
  void Start(const FormsField& field = {}) {
    PutField(field);
    Run(Describe());
  }
  MarwenPaint4IdenticalFormsController& Controller() { return *state->Controller(); }
  Item& ItemAt(std::size_t i) { return *Controller().Items().at(i); }
  Painter& PainterAt(std::size_t i) { return *Controller().Painters().at(i); }
  Item& FirstOther() {
    for (const auto& item : Controller().Items())
      if (!item->IsTarget()) return *item;
    // Throws instead of returning a mould of the target group, so a changed field cannot quietly
    // turn the mistake test into a test of a right drop.
    throw std::runtime_error("no mould outside the target group");
  }

  // The event is passed as a pointer to member, so one helper can raise any of the behaviour's
  // pointer events on this painter.
  static void Send(Painter& painter, const Vector3& at, bool dragging,
                   Behaviour::PointerEvent Behaviour::*event) {
    Platform::PointerEventData data{Platform::Ref<Platform::EventSystem>()};
    data.SetPosition(Platform::Vector2(at.x, at.y));
    data.SetDragging(dragging);
    ((*painter.Hierarchy()->DraggableBehaviour).*event).Raise(data);
  }
  static void DropOn(Painter& painter, const Vector3& at) {
    // The path begins at the painter's home place and not at its present one, so it describes a
    // normal drag only for a painter that has come back. The pointer goes up before the drag ends.
    const Vector3 from = painter.StartPosition();
    Send(painter, from, false, &Behaviour::PointerDown);
    Send(painter, (from + at) * 0.5f, true, &Behaviour::BeginDrag);
    Send(painter, at, true, &Behaviour::Drag);
    Send(painter, at, true, &Behaviour::PointerUp);
    Send(painter, at, true, &Behaviour::EndDrag);
  }
  static Vector3 At(const Painter& painter) { return painter.Hierarchy()->Transform()->Position(); }
  static float FormY(const Item& item) { return item.Hierarchy()->Form->Position().y; }
  bool HintShown() {
    const auto hint =
        std::dynamic_pointer_cast<MarwenDragTutorialController>(Controller().Tutorial());
    // Tutorial() may be empty, of another type, or still without a hand. All of these count as no
    // hint shown, so the tests need not ask for each.
    return hint && hint->TutorialHand() && hint->TutorialHand()->ActiveSelf();
  }
};

TEST_F(MarwenPaintFourIdenticalFormsTest, TheGroupWhoseTargetIsTheCountHoldsTheTargetMoulds) {
  Start();
  ASSERT_EQ(Controller().Items().size(), 7u);
  const auto& groups = Controller().Hierarchy()->Groups;
  // `k` runs on through all groups, because the moulds are listed group after group in the order
  // of the hierarchy.
  std::size_t k = 0;
  for (const auto& group : groups)
    for (const auto& position : group->ItemPositions) {
      Item& item = ItemAt(k++);
      EXPECT_EQ(item.IsTarget(), group->Target == 4);
      const Vector3 at = item.Hierarchy()->Transform()->Position();
      EXPECT_NEAR(at.x, position->Position().x, 1e-4f);
      EXPECT_NEAR(at.y, position->Position().y, 1e-4f);
      // The depth follows the height: a mould at y 2 lies at z 5.02 and one at y -2 at 4.98.
      EXPECT_NEAR(at.z, 5.0f + 0.01f * at.y, 1e-4f) << "lower moulds lie nearer";
      EXPECT_FALSE(item.Hierarchy()->FillingSpriteRenderer->GameObject()->ActiveSelf());
      EXPECT_FALSE(item.Hierarchy()->FullFillSpriteRenderer->GameObject()->ActiveSelf());
    }
  // The groups keep their two places, in either order.
  const float a = groups[0]->Transform()->Position().y, b = groups[1]->Transform()->Position().y;
  // The groups may trade places but not move elsewhere: y 2 and -2 add up to 0 and differ by 4
  // whichever comes first.
  EXPECT_NEAR(a + b, 0.0f, 1e-4f);
  EXPECT_NEAR(std::abs(a - b), 4.0f, 1e-4f);
  for (std::size_t i = 0; i < 2; ++i)
    EXPECT_EQ(PainterAt(i).Hierarchy()->Animator->GetInteger("Color"), static_cast<int>(i));
}

TEST_F(MarwenPaintFourIdenticalFormsTest, ARightDropPoursPaintsFillsAndComesBack) {
  // (when after the drop, fill level, painted, locked)
  struct Step {
    float at;
    // A negative level stands for a mould that is partly filled, where the exact value is not
    // checked.
    float level;
    bool painted;
    bool locked;
  };
  // The checks stand around the changes: the flight ends at 0.3 s, the sand falls until 0.5 s, the
  // level rises until 1.5 s, and the painter is free again by 1.85 s. The mould counts as painted
  // as soon as the flight ends, long before it is full.
  const std::vector<Step> steps{{0.25f, 0.0f, false, true},
                                {0.35f, 0.0f, true, true},
                                {1.0f, -1.0f, true, true},
                                {1.55f, 1.0f, true, true},
                                {1.85f, 1.0f, true, false}};
  Start();
  Painter& painter = PainterAt(1);
  Item& item = ItemAt(0);
  int full = 0;
  auto counting = item.Painted.Subscribe([&full](Item&) { ++full; });
  DropOn(painter, item.Position());
  EXPECT_TRUE(painter.Hierarchy()->Animator->GetBool("SandPourOut")) << "poured at the drop";
  float now = 0.0f;
  for (const Step& step : steps) {
    // The times in the table count from the drop, so only the difference from the last one is
    // stepped.
    StepSeconds(step.at - now);
    now = step.at;
    SCOPED_TRACE(now);
    if (step.level >= 0.0f) {
      EXPECT_NEAR(item.FillLevel(), step.level, 1e-3f);
    } else {
      EXPECT_GT(item.FillLevel(), 0.0f);
      EXPECT_LT(item.FillLevel(), 1.0f);
      EXPECT_TRUE(item.Hierarchy()->FillingSpriteRenderer->GameObject()->ActiveSelf());
    }
    EXPECT_EQ(item.IsPainted(), step.painted);
    EXPECT_EQ(painter.IsLocked(), step.locked);
    EXPECT_EQ(full, now > 1.5f ? 1 : 0);
  }
  EXPECT_NEAR(At(painter).x, painter.StartPosition().x, 1e-3f);
  EXPECT_NEAR(At(painter).y, painter.StartPosition().y, 1e-3f);
  EXPECT_FALSE(painter.Hierarchy()->Animator->GetBool("Drag"));
  EXPECT_TRUE(item.Hierarchy()->FullFillSpriteRenderer->GameObject()->ActiveSelf());
  EXPECT_FALSE(item.Hierarchy()->FillingSpriteRenderer->GameObject()->ActiveSelf());
  EXPECT_EQ(Controller().Mistakes, 0);
  // A drop on the full mould repaints it: 0.2 s of new sand, then full again at once.
  DropOn(PainterAt(0), item.Position());
  // 0.3 s of flight and 0.2 s of sand put the second filling at 0.5 s. The count is still 1 at
  // 0.45 s and 2 at 0.55 s, with no second of rising level between.
  StepSeconds(0.45f);
  EXPECT_EQ(full, 1);
  StepSeconds(0.1f);
  EXPECT_EQ(full, 2);
  counting.Dispose();
}

TEST_F(MarwenPaintFourIdenticalFormsTest, TheLastTargetMouldLiftsTheFormsAndCompletesAtSix) {
  Start();
  for (std::size_t i = 0; i < 3; ++i) {
    // The first four moulds are the target group. The painters take turns, and 2 s is more than
    // the 1.85 s one needs to pour and come back, so none is still locked when its turn comes.
    DropOn(PainterAt(i % 2), ItemAt(i).Position());
    StepSeconds(2.0f);
  }
  EXPECT_EQ(readies, 0);
  DropOn(PainterAt(1), ItemAt(3).Position());
  StepSeconds(1.55f);
  ASSERT_NEAR(ItemAt(3).FillLevel(), 1.0f, 1e-4f);
  EXPECT_EQ(readies, 1) << "ready to complete at once";
  EXPECT_FALSE(Controller().Tutorial());
  EXPECT_FALSE(PainterAt(0).Hierarchy()->DraggableBehaviour->PointerDown.HasSubscribers())
      << "the painters no longer react";
  // The heights are noted before any lift, since the two groups may stand in either row.
  std::vector<float> rest;
  for (std::size_t i = 0; i < 7; ++i) rest.push_back(FormY(ItemAt(i)));
  // Lifted at 1.5, 2, 2.5 and 3 s after the last became full (0.05 s ago).
  const std::vector<float> lifts{1.5f, 2.0f, 2.5f, 3.0f};
  float now = 0.05f;
  for (std::size_t k = 0; k < lifts.size(); ++k) {
    // Stops 0.1 s after each lift begins, where the form has only just left its place. Mould i
    // must have moved if its turn is k or earlier and must be still otherwise, which proves the
    // order as well as the times.
    StepSeconds(lifts[k] + 0.1f - now);
    now = lifts[k] + 0.1f;
    for (std::size_t i = 0; i < 4; ++i)
      EXPECT_EQ(FormY(ItemAt(i)) > rest[i] + 1e-3f, i <= k) << "at " << now << " mould " << i;
  }
  // Goes on to 5.95 s after the last mould became full, and the next step to 6.05 s, on both sides
  // of the completion at 6 s.
  StepSeconds(6.0f - 0.05f - now);
  EXPECT_TRUE(results.empty());
  StepSeconds(0.1f);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0].Successful);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(FormY(ItemAt(i)), rest[i] + 10.0f, 1e-3f);
  for (std::size_t i = 4; i < 7; ++i) EXPECT_NEAR(FormY(ItemAt(i)), rest[i], 1e-3f) << "not lifted";
}

TEST_F(MarwenPaintFourIdenticalFormsTest, AMouldOutsideTheTargetGroupIsAMistakeAndEmpties) {
  Start();
  Item& other = FirstOther();
  DropOn(PainterAt(0), other.Position());
  // The drop is judged when the mould is full, at 1.5 s, and not when the painter arrives. So
  // there is no mistake at 1.45 s and one at 1.55 s.
  StepSeconds(1.45f);
  EXPECT_EQ(Controller().Mistakes, 0);
  StepSeconds(0.1f);
  EXPECT_EQ(Controller().Mistakes, 1);
  EXPECT_FALSE(Controller().Tutorial() && HintShown());
  // Emptying takes from 1.5 to 2.5 s, so a little sand is left at 2.45 s and none at 2.55 s.
  StepSeconds(0.9f);  // 2.45 s
  EXPECT_GT(other.FillLevel(), 0.0f);
  StepSeconds(0.1f);
  EXPECT_NEAR(other.FillLevel(), 0.0f, 1e-4f) << "emptied in 1 s";
  EXPECT_FALSE(other.Hierarchy()->FullFillSpriteRenderer->GameObject()->ActiveSelf());
  EXPECT_TRUE(other.IsPainted()) << "the hint never points at it again";
  EXPECT_FALSE(HintShown());
  StepSeconds(2.0f);  // 4.55 s: 3 s after the mistake
  EXPECT_TRUE(HintShown());
  EXPECT_TRUE(results.empty());
}

TEST_F(MarwenPaintFourIdenticalFormsTest, ADropOnNoMouldGoesBackAndLeavesTheHintOff) {
  Start();
  Painter& painter = PainterAt(0);
  DropOn(painter, Vector3(0, 0, 0));  // between the two rows
  EXPECT_TRUE(painter.IsLocked());
  EXPECT_FALSE(Controller().Tutorial());
  EXPECT_FALSE(painter.Hierarchy()->Animator->GetBool("SandPourOut"));
  // With no mould to pour on, the painter only flies home. It stays locked for 0.5 s, so this step
  // ends just before that and the next just after.
  StepSeconds(0.45f);
  EXPECT_TRUE(painter.IsLocked());
  StepSeconds(0.1f);
  EXPECT_FALSE(painter.IsLocked());
  EXPECT_NEAR(At(painter).x, painter.StartPosition().x, 1e-3f);
  // Much longer than any wait for the hint in these tests, so a hint that was merely late would
  // have come by now.
  StepSeconds(12.0f);
  for (const auto& item : Controller().Items()) EXPECT_FALSE(item->IsPainted());
  EXPECT_FALSE(Controller().Tutorial()) << "off until the next filled mould";
}

TEST_F(MarwenPaintFourIdenticalFormsTest, APressOnAPouringPainterIsIgnored) {
  Start();
  Painter& painter = PainterAt(0);
  DropOn(painter, ItemAt(0).Position());
  // The painter is still on its way to the first mould here. The second drop has to be dropped as
  // a whole, without sending the painter elsewhere or storing the new target.
  StepSeconds(0.2f);
  DropOn(painter, ItemAt(1).Position());
  StepSeconds(2.0f);
  EXPECT_TRUE(ItemAt(0).IsPainted());
  EXPECT_FALSE(ItemAt(1).IsPainted());
}

TEST_F(MarwenPaintFourIdenticalFormsTest, ADropOnAFillingMouldGoesOnFromItsLevelInTheNewColour) {
  Start();
  Item& item = ItemAt(0);
  int full = 0;
  auto counting = item.Painted.Subscribe([&full](Item&) { ++full; });
  DropOn(PainterAt(0), item.Position());
  StepSeconds(0.9f);  // 0.4 s of its 1 s fill
  const float reached = item.FillLevel();
  ASSERT_GT(reached, 0.0f);
  ASSERT_LT(reached, 1.0f);
  DropOn(PainterAt(1), item.Position());
  StepSeconds(0.25f);  // still flying: the first paint goes on
  EXPECT_GE(item.FillLevel(), reached);
  // Read again after the 0.25 s, because the first paint has raised the level in the meantime and
  // the second goes on from there.
  const float restart = item.FillLevel();
  // The second paint: 0.2 s of new sand, then the rest of the level in (1 - level) s.
  StepSeconds(0.05f + 0.2f + (1.0f - restart) - 0.1f);
  EXPECT_EQ(full, 0) << "the first paint was cut off";
  StepSeconds(0.2f);
  EXPECT_EQ(full, 1);
  counting.Dispose();
}

TEST_F(MarwenPaintFourIdenticalFormsTest, TheHintsGhostIsAFadedCopyOfThePainter) {
  Start();
  Painter& painter = PainterAt(0);
  const Ref<GameObject> sprites = painter.GetCopy();
  // The field's painters have no picture of their own, so a sprite is added to the copy to give
  // the fade something to work on.
  const auto sprite = CreateWith<Platform::SpriteRenderer>("Body", sprites->Transform());
  Painter::DoFade(sprites, 0.5f);
  EXPECT_NEAR(sprite->Color().a, 0.25f, 1e-4f) << "half of the value";
  const auto ghost = sprites->GetComponent<MarwenFormPainterHierarchy>();
  // The copy also gets its own order, no sand, and the pose of a painter being dragged.
  EXPECT_EQ(ghost->SortingGroup->SortingOrder(), 100);
  EXPECT_FALSE(ghost->Ps->GameObject()->ActiveSelf());
  EXPECT_TRUE(ghost->Animator->GetBool("Drag"));
  for (const auto& collider : sprites->GetComponentsInChildren<Platform::Collider2D>())
    EXPECT_FALSE(collider->Enabled()) << "it must not catch the finger";

  // A skeleton painter: the atlas page is drawn through a faded copy, the page kept as it is.
  const nlohmann::json document = {
      {"bones", {{{"name", "root"}}}},
      {"slots", {{{"name", "body"}, {"bone", "root"}, {"attachment", "body"}}}},
      {"skins",
       {{{"name", "default"},
         {"attachments", {{"body", {{"body", {{"width", 1}, {"height", 1}}}}}}}}}},
      {"animations", {{{"name", "Idle"}}}},
      {"atlas", {{{"texture", "Bucket.png"}}}}};
  const auto data = Platform::SkeletonDataAsset::FromJson(document, "Bucket");
  ASSERT_FALSE(data->AtlasMaterials().empty());
  const auto page = data->AtlasMaterials()[0];
  // Added to the painter only now, so the copy above had sprites alone and the next one has a
  // skeleton to deal with.
  const auto skeleton =
      CreateWith<Platform::SkeletonAnimator>("Skeleton", painter.Hierarchy()->Transform());
  skeleton->SetSkeletonDataAsset(data);
  skeleton->Initialize(true);
  const Ref<GameObject> copy = painter.GetCopy();
  const auto drawn = copy->GetComponentInChildren<Platform::SkeletonRenderer>();
  ASSERT_TRUE(drawn);
  // The page may be shared by everything drawn from this skeleton data, so the ghost must be faded
  // through a material of its own. The check of the page's alpha below would fail if it were
  // changed directly.
  const auto faded = drawn->MaterialOverride(page);
  ASSERT_TRUE(faded);
  Painter::DoFade(copy, 1.0f);
  EXPECT_NEAR(faded->Color().a, 0.5f, 1e-4f);
  EXPECT_NEAR(page->Color().a, 1.0f, 1e-4f);
  Platform::Object::Destroy(copy);
  Platform::Object::Destroy(sprites);
}

TEST_F(MarwenPaintFourIdenticalFormsTest, TemplatesThatCannotBePlayedOfferThePassButtonAtOnce) {
  struct Case {
    const char* what;
    FormsField field;
    const char* error;
  };
  FormsField noRoot, noMould, fewTemplates, fewFills, noTarget;
  // Each field differs from a playable one in a single value, so the logged text can come only
  // from that. Here no group has the 4 that the activity asks for.
  noTarget.targets = {3, 2};
  noRoot.rootHierarchy = false;
  noMould.mouldHierarchy = false;
  fewTemplates.templates = 1;
  // One entry serves colour 0 alone, and the second painter has colour 1.
  fewFills.fills = 1;
  for (const Case& c :
       {Case{"no root hierarchy", noRoot, "no MarwenPaint4IdenticalFormsHierarchy"},
        Case{"a mould template without its hierarchy", noMould,
             "without MarwenPaint4IdenticalFormsItemHierarchy"},
        Case{"fewer mould templates than groups", fewTemplates, "2 groups and 1 mould templates"},
        Case{"a painter colour without sand", fewFills, "has no sand of colour 1"},
        Case{"no group of the target count", noTarget, "no group of 4 with moulds"}}) {
    SCOPED_TRACE(c.what);
    Start(c.field);
    EXPECT_EQ(readies, 1);
    EXPECT_TRUE(Controller().Items().empty());
    EXPECT_TRUE(Controller().Painters().empty());
    EXPECT_TRUE(Logged("cannot be played"));
    EXPECT_TRUE(Logged(c.error));
    // The ready signal has been given, but time alone must not finish the activity.
    StepSeconds(10.0f);
    EXPECT_TRUE(results.empty()) << "nothing is judged until the pass button";
    TearDown();
    SetUp();
  }
}

TEST_F(MarwenPaintFourIdenticalFormsTest, MissingTemplatesFailTheStart) {
  struct Case {
    const char* what;
    // Changes one reference of an otherwise complete activity, after the field is in the pack, so
    // nothing else can be the reason for the failure.
    Base::Action<MarwenPaint4IdenticalForms&> spoil;
    const char* error;
  };
  const std::vector<Case> cases{
      {"no template named", [](auto& activity) { activity.ObjectPrefabs.clear(); },
       "names no activity template"},
      {"a template missing",
       [](auto& activity) {
         activity.ObjectPrefabs = {Quarn::Engine::AssetReference<GameObject>("Missing.prefab")};
       },
       "Missing.prefab"},
      {"an environment missing",
       [](auto& activity) {
         activity.EnvironmentPrefab = Quarn::Engine::AssetReference<GameObject>("Gone.prefab");
       },
       "Gone.prefab"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PutField({});
    const auto activity = Describe();
    c.spoil(*activity);
    // Unlike a field that cannot be played, a template that cannot be found stops the start
    // itself, and the message has to name the path.
    const std::string error = StartError(activity);
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    TearDown();
    SetUp();
  }
}

}  // namespace
}  // namespace Velmoor::Marwen::Core::Testing
