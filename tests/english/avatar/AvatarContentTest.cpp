// The avatar as the generator ships it in the game's bundle: the description's levels and items,
// the template with its parts, animators and slots, and every item put on and taken off.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "english/avatar/AvatarController.h"
#include "english/avatar/AvatarCustomizerController.h"
#include "framework/engine/Extensions.h"
#include "platform/assets/BundleWriter.h"
#include "platform/assets/Resources.h"
#include "tests/english/avatar/AvatarFixture.h"

namespace Velmoor::App::Wordvale::Testing {
namespace {

// The content folder, beside the tests' voices (tests/english/speech/voices).
std::filesystem::path ContentFolder() {
  // Each parent_path() drops one folder: from tests/english/speech/voices the four calls pass
  // speech, english and tests up to the root, to which content is added. Moving the voices to
  // another depth breaks this path, and a trailing slash in the macro would use up one of the
  // four.
  return std::filesystem::path(FUNVALE_TEST_VOICES_DIR)
             .parent_path()
             .parent_path()
             .parent_path()
             .parent_path() /
         "content";
}

// Swaps the fixture's empty description for the one read from the packed content. The provider
// gets the same bundle, so a path with no entry in its Assets map is looked up there.
class AvatarContentTest : public AvatarFixture {
 protected:
  void SetUp() override {
    AvatarFixture::SetUp();
    Platform::Resources::SetRoot(ContentFolder() / "Resources");  // the items' shop sprites
    // Packed again for every test, so the tests read the content folder as it stands now and not
    // an earlier bundle.
    packed = Platform::BundleWriter::Pack("wordvale-content",
                                          ContentFolder() / "Bundles" / "wordvale-content")
                 .bytes;
    bundle = Platform::AssetBundle::LoadFromMemory(packed);
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use the bundle
    // and the description without null checks. TearDown still runs then, with the controller
    // empty.
    ASSERT_TRUE(bundle);
    assets->Bundle = bundle;
    description = bundle->LoadAsset<AvatarDescription>(
        "Assets/AssetBundle/Wordvale/Avatar/AvatarDescription.asset");
    ASSERT_TRUE(description);
  }
  void TearDown() override {
    // The controller goes first, while the services and the engine it was built on still exist;
    // the base TearDown disposes of them.
    controller.reset();
    AvatarFixture::TearDown();
  }

  std::vector<uint8_t> packed;
  Platform::Ref<Platform::AssetBundle> bundle;
  std::unique_ptr<AvatarController> controller;
};

TEST_F(AvatarContentTest, TheDescriptionAwardsEveryItemOnTheWayToTheLastLevel) {
  ASSERT_FALSE(description->AvatarLevels.empty());
  EXPECT_EQ(description->MaxLevel(), description->AvatarLevels.back().Level);
  // Sets fold repeats, so an item awarded on two levels counts once. Comparing them finds both an
  // item that no level awards and an award that the category does not list.
  std::set<std::string> kinds, awarded, items;
  for (const auto& item : description->PartsCustomizations->Assets()) {
    ASSERT_TRUE(item);
    items.insert(item->PartName());
    kinds.insert(ToString(item->Part()));
    // Fatal, because the next line reads through the optional.
    ASSERT_TRUE(item->Logic().has_value()) << item->PartName();
    EXPECT_FALSE(item->Logic()->empty()) << item->PartName();
  }
  for (const auto& level : description->AvatarLevels)
    for (const auto& award : level.Awards) awarded.insert(award->PartName());
  EXPECT_EQ(kinds, (std::set<std::string>{"Body", "Hat", "Head", "Howerboard", "Items"}));
  EXPECT_EQ(awarded, items);
  EXPECT_EQ(description->PartColors.size(), 5u);
}

TEST_F(AvatarContentTest, TheTemplateCarriesWhatTheControllerNamesAndEveryItemChangesIt) {
  MakeLayer();
  const auto prefab = Quarn::Engine::AssetProvider::Get(description->AvatarGameObject);
  ASSERT_TRUE(prefab);
  // The flag asks for the saved set at construction. That set comes from the layer's model, so
  // MakeLayer() has to run before.
  controller = std::make_unique<AvatarController>(Platform::Object::Instantiate(prefab), true);
  const auto hierarchy = controller->Hierarchy();
  ASSERT_TRUE(hierarchy->EmotionAnimator);
  EXPECT_TRUE(
      hierarchy->EmotionAnimator->HasState(0, AvatarController::TeethCleaningFullPathHash()));
  for (const auto& animator : hierarchy->Animators) {
    for (const char* parameter :
         {"Tap", "Swipe", "Shake", "Sad", "Answer", "AnswerVariant", "Talk", "Listening",
          "Thinking", "Seating", "DirtyTooth", "IdleVariantEnabled", "SleepStart", "SleepStop",
          "EatState", "UnderWaterVariant", "SadnessVariant"})
      EXPECT_TRUE(Velmoor::Lib::Extensions::Extensions::ContainsParam(animator, parameter))
          << parameter;
  }
  bool head = false;
  for (const auto& part : controller->Parts()) {
    if (part->Name() != "cat_head") continue;
    head = true;
    EXPECT_TRUE(part->Renderer()->Materials().at(0)->HasProperty("_DetailColor"));
  }
  EXPECT_TRUE(head);

  auto& customizer = controller->Customizer();
  for (const auto& item : description->PartsCustomizations->Assets()) {
    // Nothing is saved, so the items need no opened state in the model.
    customizer.ApplyCustomization(item, false);
    int records = 0;
    for (const auto& record : customizer.GetCustomPartChangeInfos(item->Part())) {
      (void)record;
      ++records;
    }
    // One record is due for each changer: an item with two changers must leave two. A changer that
    // finds no slot leaves none, so a misspelt slot name shows up as a short count.
    EXPECT_EQ(records, static_cast<int>(item->Logic()->size())) << item->PartName();
    customizer.ClearCustomization(item->Part(), false);
  }
  controller->SetDirtyBody(true, 0, DirtyParts::Head);
  Step(10);
  EXPECT_TRUE(ExpectNoErrors());
}

}  // namespace
}  // namespace Velmoor::App::Wordvale::Testing
