// The cooking mini-game: the recipe N = a + b, items dropped on the fire light the recipe in row
// order, a full recipe is narrated, and after the configured examples the food is cooked.

#include <algorithm>

#include <gtest/gtest.h>

#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "games/dino/minigames/DinoCookingMinigame.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Random.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "platform/ui/text/RichTextWorld.h"
#include "shell/app/widgets/tutorial/TutorialArrowWithHand.h"
#include "tests/games/dino/minigames/MinigameFixture.h"

namespace Velmoor::App::Dino::Testing {
namespace {

using Platform::Ref;
using Platform::Vector3;
using Ingredient = DinoCookingIngredient;

// The tests call the items' pointer handlers directly, so no event system or raycast is involved.
// Time moves on only through Step and StepSeconds.
class CookingTest : public MinigameTest {
 protected:
  void SetUp() override {
    MinigameTest::SetUp();
    // The order matters: the first scripted draw is an index into this list, so 0 asks for apples
    // and 1 for fish.
    host->ingredients = {{Ingredient::Apple, nullptr}, {Ingredient::Fish, nullptr}};
    Build(12);
  }

  // Wires a complete game by hand and puts it in `cooking`. A second call replaces that reference
  // but leaves the earlier game in the scene, so a test that rebuilds must deactivate the old one
  // first.
  void Build(int items) {
    auto object = CreateObject("Cooking");
    cooking = object->AddComponent<DinoCookingMinigame>();
    cooking->_minigameCamera = CreateCamera(5.0f, {0.0f, 0.0f, -10.0f});
    cooking->_minigameCamera->GameObject()->SetActive(false);
    auto panel = CreateObject("Panel", {}, true);
    panel->AddComponent<Platform::HorizontalLayoutGroup>();
    cooking->_itemsPanel = panel->Transform();

    auto picture = CreateObject("PictureTemplate", {}, true);
    auto detail = picture->AddComponent<DinoCookingMinigameRecipeDetail>();
    detail->_iconImage =
        CreateObject("Icon", picture->Transform(), true)->AddComponent<Platform::Image>();
    cooking->_itemPrefab = detail;
    cooking->_plusPrefab = CreateObject("PlusTemplate", {}, true);
    auto label = CreateObject("LabelTemplate");
    label->AddComponent<Platform::RichTextWorld>();
    cooking->_numberPrefab = label;
    // Two separate materials of the same shader: LitPictures tells a lit picture by which material
    // object it holds, not by how it looks.
    cooking->_standardMaterial =
        Platform::Material::Create(Platform::Shader::Find("Sprites/Default"));
    cooking->_tintedMaterial =
        Platform::Material::Create(Platform::Shader::Find("Sprites/Default"));
    cooking->_cookingAreaCenter = CreateObject("Fire")->Transform();
    cooking->_closeButton = CreateWith<Velmoor::Lib::Util::SimpleDraggableBehaviour>("Close");
    cooking->_successAudioSource = Source("success", object->Transform());
    cooking->_errorAudioSource = Source("error", object->Transform());
    cooking->_cookingStartAudioSource = Source("start", object->Transform());
    auto arrow = CreateObject("ArrowTemplate");
    arrow->AddComponent<Velmoor::App::TutorialArrowWithHand>();
    arrow->SetActive(false);
    cooking->_tutorialArrowPrefab = arrow;

    auto root = CreateObject("Table");
    cooking->_itemsRoot = root->Transform();
    // Items lie 1 unit apart at y = -3, from x = -5 for item 0 to x = 6 for item 11. The whole row
    // is outside the fire's circle of 1.9 around the origin, so no item starts on the fire.
    for (int i = 0; i < items; ++i) {
      auto item =
          CreateZone("Item" + std::to_string(i), {-5.0f + static_cast<float>(i), -3.0f, 0.0f},
                     {0.8f, 0.8f}, root->Transform());
      auto component = item->AddComponent<DinoCookingMinigameItem>();
      component->_spriteRender = item->AddComponent<Platform::SpriteRenderer>();
    }
    // Init comes last, when the fields are filled and the items already hang under the table root.
    cooking->Init(host);
  }

  // Show with the draws: target ingredient index, N and r.
  void ShowWith(int ingredient, int n, float r, bool firstTime = false) {
    // The script has to be in place before Show, which takes its draws from it in this order. For
    // example {1, 10, 0.55} gives fish, N = 10 and a = 5.
    Platform::Random::Script({ingredient, n, r});
    cooking->Show(nullptr, firstTime);
  }

  // Drags the item from where it lies and drops it at `at`.
  void Drop(const Ref<DinoCookingMinigameItem>& item, Vector3 at) {
    // The press is taken at the item's present position, so an item that has moved can be dragged
    // again. OnEndDrag comes last because it decides what the drop does.
    const auto camera = cooking->Camera();
    auto press = PointerAt(camera, item->Transform()->Position());
    item->OnPointerDown(*press);
    item->OnBeginDrag(*press);
    auto move = PointerAt(camera, at);
    // PointerAt sets the press position to the drop point as well, so the real start of the drag
    // is put back here.
    move->SetPressPosition(press->PressPosition());
    item->OnDrag(*move);
    item->OnEndDrag(*move);
  }

  // Returns the items still on the table, in table order. The list is a copy: an item taken by the
  // fire later stays in it, and the indexes of the others do not shift.
  std::vector<Ref<DinoCookingMinigameItem>> ItemsWith(Ingredient ingredient) const {
    std::vector<Ref<DinoCookingMinigameItem>> found;
    for (const auto& item : cooking->Items())
      if (item->IsShown() && item->Ingredient() == ingredient) found.push_back(item);
    return found;
  }
  int LitPictures() const {
    int lit = 0;
    for (const auto& picture : cooking->PanelItems())
      if (picture->_iconImage->Material() == cooking->_standardMaterial) ++lit;
    return lit;
  }
  // Fills the recipe with matching items, one per frame.
  void FillRecipe() {
    // Collected once before the first drop, so items[i] is a different item each time although the
    // fire hides those already used.
    const auto items = ItemsWith(cooking->TargetIngredient());
    // A failed ASSERT leaves this helper but not the test that called it; it keeps the loop from
    // indexing past the list.
    ASSERT_GE(static_cast<int>(items.size()), cooking->TargetNumber());
    for (int i = 0; i < cooking->TargetNumber(); ++i) {
      Drop(items[static_cast<std::size_t>(i)], {0.0f, 0.0f, 0.0f});
      Step();
    }
  }
  // Walks the row in sibling order and skips children without a text. The plus sign is a plain
  // object here, so a solved 2 + 2 reads "2", "2", "=", "4".
  std::vector<std::string> Labels() const {
    std::vector<std::string> texts;
    for (int i = 0; i < cooking->_itemsPanel->ChildCount(); ++i)
      if (auto label = cooking->_itemsPanel->GetChild(i)->GetComponent<Platform::RichTextWorld>())
        texts.push_back(label->Text());
    return texts;
  }

  Ref<DinoCookingMinigame> cooking;
};

// Each case shows a new recipe on the same game without closing it, so the row must be rebuilt
// each time. 10 × 0.55 = 5.5 gives 5 + 5, 7 × 0.3 = 2.1 gives 2 + 5, and 2 × 0 = 0 is raised to 1
// + 1.
TEST_F(CookingTest, TheRecipeSplitsNIntoAPlusB) {
  struct Case {
    int n;
    float r;
    int a;
  };
  // a is the whole part of r × N, at least 1: N 2 always gives 1 + 1.
  for (const Case& c : {Case{2, 0.0f, 1}, Case{2, 0.9f, 1}, Case{10, 0.0f, 1}, Case{10, 0.9f, 9},
                        Case{10, 0.55f, 5}, Case{7, 0.3f, 2}}) {
    SCOPED_TRACE(testing::Message() << c.n << " " << c.r);
    ShowWith(1, c.n, c.r);
    EXPECT_EQ(cooking->TargetNumber(), c.n);
    EXPECT_EQ(cooking->LeftNumber(), c.a);
    EXPECT_EQ(cooking->TargetIngredient(), Ingredient::Fish);
    // Must hold before the lookup below, which indexes the picture at a - 1.
    ASSERT_EQ(static_cast<int>(cooking->PanelItems().size()), c.n);
    // The row: a pictures, the plus sign, b pictures.
    const auto plus =
        cooking->PanelItems()[static_cast<std::size_t>(c.a - 1)]->Transform()->GetSiblingIndex() +
        1;
    EXPECT_EQ(cooking->_itemsPanel->GetChild(plus)->GameObject()->Name(), "PlusTemplate");
    // The table must hold at least N items of the wanted kind, or the recipe could not be
    // finished.
    EXPECT_GE(static_cast<int>(ItemsWith(Ingredient::Fish).size()), c.n);
    Step();  // the last row's children go at the end of the frame
  }
}

TEST_F(CookingTest, DealtItemsSortByTheirHeightInTheMiniGamesViewWhereverItStands) {
  // The shipped scene stands 300 units up the pet world, its table below the background's
  // sorting order of -100 only by its own height.
  cooking->_minigameCamera->Transform()->SetPosition({0.0f, 300.0f, -10.0f});
  // Camera and table move up together, so the items stand at y = 297 but still 3 below the view's
  // centre. An order taken from the world height would not come out at 30.
  cooking->_itemsRoot->SetPosition({0.0f, 300.0f, 0.0f});
  ShowWith(0, 4, 0.5f);
  for (const auto& item : cooking->Items()) {
    if (!item->IsShown()) continue;
    EXPECT_EQ(item->_spriteRender->SortingOrder(), 30) << "an item 3 below the view's centre";
  }
}

TEST_F(CookingTest, DropsLightTheRecipeInRowOrderAndTheSumIsNarratedAfterTheLast) {
  ShowWith(0, 4, 0.5f);  // 2 + 2
  const auto apples = ItemsWith(Ingredient::Apple);
  // Three drops out of four: the recipe stays one short, so lighting can be checked with no
  // narration mixed in.
  for (int i = 0; i < 3; ++i) {
    Drop(apples[static_cast<std::size_t>(i)], {0.5f, 0.5f, 0.0f});
    EXPECT_FALSE(apples[static_cast<std::size_t>(i)]->IsShown()) << "taken by the fire";
    // The two waits bracket the delay of 0.42 s: at 0.40 s the new picture is still unlit, at 0.45
    // s it is lit.
    StepSeconds(0.40f);
    EXPECT_EQ(LitPictures(), i) << "lit 0.42 s after the drop";
    StepSeconds(0.05f);
    EXPECT_EQ(LitPictures(), i + 1);
    // The count alone would not show the order; this checks that the lit pictures are the first i
    // + 1 of the row.
    for (int p = 0; p <= i; ++p)
      EXPECT_EQ(cooking->PanelItems()[static_cast<std::size_t>(p)]->_iconImage->Material(),
                cooking->_standardMaterial);
  }
  StepSeconds(3.0f);
  EXPECT_TRUE(host->Voices().empty()) << "no narration before the N-th";
  Drop(apples[3], {0.0f, -0.5f, 0.0f});
  // Checked before any frame runs: the last drop itself turns the row's layout off.
  EXPECT_FALSE(cooking->_itemsPanel->GetComponent<Platform::HorizontalLayoutGroup>()->Enabled());
  // With voiceSeconds at 0 each voice returns an empty handle, so no clip length is added and 2.5
  // s covers all five words.
  StepSeconds(2.5f);
  EXPECT_EQ(host->Voices(),
            (std::vector<std::string>{"Number2", "Plus", "Number2", "Equals", "Number4"}));
  EXPECT_EQ(Labels(), (std::vector<std::string>{"2", "2", "=", "4"}));
  EXPECT_EQ(cooking->SolvesCount(), 1);
}

TEST_F(CookingTest, WrongIngredientsAndMissedDropsGoBack) {
  ShowWith(0, 2, 0.0f);
  const auto fish = ItemsWith(Ingredient::Fish);
  ASSERT_FALSE(fish.empty());
  // Read before the drag, because the throw moves the fish and the last check needs its dealt
  // place.
  const Vector3 home = fish[0]->Transform()->Position();
  // The point (1, 1) is about 1.41 from the centre, inside the fire, so the fish is refused for
  // its kind and not for a missed drop.
  Drop(fish[0], {1.0f, 1.0f, 0.0f});
  EXPECT_TRUE(cooking->_errorAudioSource->IsPlaying());
  EXPECT_EQ(cooking->CurrentNumber(), 0);
  StepSeconds(1.1f);
  // The fish ends 20 units to the left or right of the drop point x = 1; the absolute value
  // accepts either side.
  EXPECT_NEAR(std::abs(fish[0]->Transform()->Position().x - 1.0f), 20.0f, 1e-3f) << "thrown off";

  const auto apple = ItemsWith(Ingredient::Apple)[0];
  const Vector3 appleHome = apple->Transform()->Position();
  Drop(apple, {2.0f, 0.0f, 0.0f});  // outside the fire's 1.9 circle
  EXPECT_TRUE(apple->IsShown());
  // A missed drop is not an error: the apple stays shown and is back at its exact place within
  // 0.55 s.
  StepSeconds(0.55f);
  EXPECT_EQ(apple->Transform()->Position(), appleHome);
  EXPECT_EQ(cooking->CurrentNumber(), 0);
  // The distance ignores z, so a depth of 5 does not matter, and the limit is exclusive: 1.89 is
  // inside, 1.9 is not.
  EXPECT_TRUE(cooking->NearFire({1.89f, 0.0f, 5.0f}));
  EXPECT_FALSE(cooking->NearFire({1.9f, 0.0f, 0.0f}));

  // The next example deals the thrown item back onto the table.
  cooking->Close();
  ShowWith(0, 2, 0.0f);
  EXPECT_EQ(fish[0]->Transform()->Position(), home);
}

TEST_F(CookingTest, AfterTheConfiguredExamplesTheFoodIsCookedAndTheWorldShown) {
  host->examples = 2;
  ShowWith(0, 2, 0.0f, true);
  // A first cooking hides both ways out, the close button and the home button, until an example
  // has been solved or the food is cooked.
  EXPECT_FALSE(cooking->_closeButton->GameObject()->ActiveSelf()) << "a first cooking";
  EXPECT_FALSE(host->homeButton->ActiveSelf());
  EXPECT_EQ(host->Voices(), std::vector<std::string>{"AddCorrect"});
  FillRecipe();
  StepSeconds(2.3f + 2.0f);
  EXPECT_EQ(cooking->SolvesCount(), 1);
  EXPECT_TRUE(cooking->_closeButton->GameObject()->ActiveSelf()) << "from the second example on";
  EXPECT_EQ(host->Count("CookingCompleted"), 0);
  // This second recipe was not scripted by the test. FillRecipe asks the game for ingredient and
  // number, so it works whatever was drawn.
  FillRecipe();
  StepSeconds(2.3f + 2.0f);
  EXPECT_EQ(host->Count("FoodCookingCompleted"), 1);
  EXPECT_EQ(host->Count("CookingCompleted"), 1);
  EXPECT_EQ(host->Count("FadeAndShowDinoGame"), 1);
  EXPECT_FALSE(cooking->Camera()->GameObject()->ActiveSelf());
  EXPECT_TRUE(host->homeButton->ActiveSelf());
  // The count starts from 0 again once the food is cooked, so the next cooking needs its full
  // number of examples.
  EXPECT_EQ(cooking->SolvesCount(), 0);
}

TEST_F(CookingTest, ClosingDuringTheNarrationCooksNothingAndTheNextOpeningStartsAgain) {
  host->examples = 2;
  // Real clips of half a second make the narration last: five words take at least 2.5 s, so a
  // close after 1 s falls in the middle of it.
  host->voiceSeconds = 0.5f;
  ShowWith(0, 2, 0.0f);
  FillRecipe();
  StepSeconds(8.0f);  // the clips take their time too
  ASSERT_EQ(cooking->SolvesCount(), 1);
  FillRecipe();
  StepSeconds(1.0f);
  cooking->Close();
  // Far longer than the rest of the narration, so a sequence that had survived Close would have
  // reported the cooking by now.
  StepSeconds(10.0f);
  EXPECT_EQ(host->Count("CookingCompleted"), 0);
  EXPECT_EQ(cooking->SolvesCount(), 0);
  EXPECT_FALSE(cooking->Camera()->GameObject()->ActiveSelf())
      << "nothing reopened behind the world";
}

TEST_F(CookingTest, SpokenNumbersPastTheListAreSkippedAndTheNarrationGoesOn) {
  // Must come before the recipe is narrated: the list then ends at "Number3", and the sum 6 has no
  // clip.
  host->SetNumbers(3);
  host->examples = 1;
  ShowWith(0, 6, 0.5f);  // 3 + 3 = 6: "six" is missing
  FillRecipe();
  StepSeconds(2.5f + 2.0f);
  EXPECT_EQ(host->Voices(), (std::vector<std::string>{"Number3", "Plus", "Number3", "Equals"}));
  // One example is configured, so the cooking completes only if the narration runs on past the
  // missing word.
  EXPECT_EQ(host->Count("CookingCompleted"), 1);
}

TEST_F(CookingTest, WithoutVoiceOversTheFirstCookingStillEnds) {
  // The host now returns a null voice-over item. It is set before Show, since a first cooking
  // speaks its hint when it opens.
  host->hasVoices = false;
  host->examples = 1;
  ShowWith(0, 3, 0.5f, true);
  FillRecipe();
  StepSeconds(2.5f + 2.0f);
  EXPECT_TRUE(host->Voices().empty());
  EXPECT_EQ(host->Count("CookingCompleted"), 1);
  EXPECT_EQ(host->Count("FadeAndShowDinoGame"), 1);
}

TEST_F(CookingTest, ARecipeNeverAsksForMoreThanTheTableHolds) {
  // SetUp has already built a table of twelve; that game is switched off so that just the new one
  // with three items is active.
  cooking->GameObject()->SetActive(false);
  Build(3);
  ShowWith(0, 10, 0.9f, true);
  // The draw asks for 10, but N is cut to the 3 items on the table. All three must then be apples,
  // which leaves no room for a wrong ingredient.
  EXPECT_EQ(cooking->TargetNumber(), 3);
  EXPECT_EQ(ItemsWith(Ingredient::Apple).size(), 3u);
  FillRecipe();
  EXPECT_EQ(cooking->CurrentNumber(), 3);
}

TEST_F(CookingTest, WithoutIngredientsTheChildCanStillLeave) {
  host->ingredients.clear();
  // Show is called without a script because there is no ingredient to draw.
  cooking->Show(nullptr, true);
  EXPECT_TRUE(ExpectLog("no ingredients", Platform::LogType::Error));
  // The close button stays available even though this is a first cooking, which otherwise hides
  // it; with no recipe to solve it would never come back.
  EXPECT_TRUE(cooking->_closeButton->GameObject()->ActiveSelf());
  EXPECT_TRUE(cooking->PanelItems().empty());
}

}  // namespace
}  // namespace Velmoor::App::Dino::Testing
