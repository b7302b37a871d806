// The shipped alphabet content (tools/alphabet writes it): the descriptor, the common bundle with
// its configuration and every template it names, and the letters' bundles, each loaded without
// a load error and holding the components the game looks for.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "base/reflection/ObjectRef.h"
#include "base/reflection/Registry.h"
#include "games/alphabet/AlphabetCommonBundleConfig.h"
#include "games/alphabet/AlphabetGameContent.h"
#include "games/alphabet/AlphabetLevel.h"
#include "games/alphabet/AlphabetSkillExercise.h"
#include "games/alphabet/drawing/AlphabetDrawingInformer.h"
#include "games/alphabet/drawing/AlphabetDrawingLayerComponent.h"
#include "games/alphabet/flow/AlphabetViewInformer.h"
#include "games/alphabet/minigames/AlphabetCraneInformer.h"
#include "games/alphabet/minigames/AlphabetGuessLetterInformer.h"
#include "games/alphabet/minigames/AlphabetGuessSyllablesInformer.h"
#include "platform/animation/Animator.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/BundleWriter.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "shell/content/bundles/BundleInstanceId.h"
#include "shell/skills/SkillsConfig.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::Alphabet {
namespace {

using Platform::Ref;

constexpr const char* kCommon = "alphabet-content";

// Works on the real content folder instead of packed test documents. Each test loads its bundles
// through Load, picks templates out of them, and asks for logged errors at the very end, so that
// the check covers everything loaded before it.
class AlphabetContentTest : public ::Velmoor::App::Testing::ShellAppTest {
 protected:
  // The folder's bundle, packed as the build packs it and loaded into memory.
  Ref<Platform::AssetBundle> Load(const std::string& name) {
    // The reference stays valid while further bundles are added, because a map does not move its
    // entries. Loading a name again would overwrite the bytes of its earlier bundle, so a test
    // loads each name once.
    auto& bytes = packed_[name];
    bytes = Platform::BundleWriter::Pack(
                name, std::filesystem::path(FUNVALE_CONTENT_DIR) / "Bundles" / name)
                .bytes;
    return Platform::AssetBundle::LoadFromMemory(bytes);
  }
  // The letters' header bundles (the level alone; not their contents), in name order.
  static std::vector<std::string> LetterBundles() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(
             std::filesystem::path(FUNVALE_CONTENT_DIR) / "Bundles")) {
      const std::string name = entry.path().filename().string();
      // The word "content" tells the two kinds apart: "alphabet-a-loc-english" is kept, while
      // "alphabet-content" and "alphabet-level-a-content-loc-english" are dropped.
      if (name.starts_with("alphabet-") && name.find("content") == std::string::npos)
        names.push_back(name);
    }
    // A directory iterator gives its entries in no fixed order. Sorting makes the list comparable
    // and settles which letter is the first one.
    std::sort(names.begin(), names.end());
    return names;
  }
  // Gives an empty reference both when the asset does not load and when no object in it has the
  // component, so one check at the caller covers both.
  template <class C>
  static Ref<C> Template(const Ref<Platform::AssetBundle>& bundle,
                         const Quarn::Engine::AssetReference<Platform::GameObject>& reference) {
    const auto object = bundle->LoadAsset<Platform::GameObject>(reference.Path());
    return object ? object->GetComponentInChildren<C>(true) : Ref<C>{};
  }

  // A registered field of the object's type, as its document set it.
  template <class V>
  static V Field(Platform::Object& object, std::string_view name) {
    using namespace Base::Reflection;
    // Starts at the object's runtime type and climbs through its bases, looking at each type's own
    // fields only. That way a private field declared in a base class is found as well.
    for (const Type* t = Registry::Global().TypeOf(typeid(object)); t != nullptr; t = t->BaseType())
      if (const FieldInfo* field =
              t->GetField(name, MemberFilter::Instance | MemberFilter::Public |
                                    MemberFilter::NonPublic | MemberFilter::DeclaredOnly))
        return field->GetValue(ObjectRef::Of(&object)).template Cast<V>();
    // The failure has to be recorded here, because the value returned next could satisfy the
    // caller: a missing float comes back as 0, which passes a check for less than 1.
    ADD_FAILURE() << "no field " << name;
    return V{};
  }

  // Holds the packed bytes for as long as the test runs, so a bundle that reads from memory late
  // still finds them.
  std::map<std::string, std::vector<std::uint8_t>> packed_;
};

TEST_F(AlphabetContentTest, TheDescriptorIsTheGamesContentWithItsSaveAndBundles) {
  const auto content = Platform::Resources::Load<AlphabetGameContent>("Configs/Contents/Alphabet");
  ASSERT_TRUE(content);
  EXPECT_EQ(static_cast<int>(content->ID()), 3);
  EXPECT_EQ(content->SaveFileName(), "alphabet.json");
  EXPECT_EQ(content->ContentBundleName(), kCommon);
  EXPECT_FALSE(content->LoadLevelsWithGame());
  // The wagon brings the letters' headers; their contents wait for the letter.
  EXPECT_EQ(content->AdditionalContentBundleNames(), LetterBundles());
  // The game's filter leaves out a level's content without a header, and keeps the headers.
  using Brisola::Funvale::AssetBundles::BundleInstanceId;
  // Each header name is also turned into the name of its letter's content bundle, and the two must
  // fall on opposite sides of the filter.
  for (const std::string& header : LetterBundles()) {
    SCOPED_TRACE(header);
    EXPECT_TRUE(BundleInstanceId(header, {}).ContainsLevelHeader());
    // "alphabet-" is 9 characters long. In "alphabet-a-loc-english" the "-loc-" begins at 10, so
    // 10 - 9 = 1 character is taken, the "a".
    const std::string letter = header.substr(9, header.find("-loc-") - 9);
    const BundleInstanceId own("alphabet-level-" + letter + "-content-loc-english", {});
    EXPECT_TRUE(own.ContainsContent() && own.ContainsLevel() && !own.ContainsLevelHeader())
        << "the letter's content is not the game's";
  }
  // Half and half: tracing or the crane (a letter without tracing always gets the crane).
  ASSERT_EQ(content->GeneralConfig().StartMinigameWeights().size(), 2u);
  // Two equal weights of 1 give each minigame 1 / (1 + 1), one half.
  for (const auto& weight : content->GeneralConfig().StartMinigameWeights())
    EXPECT_FLOAT_EQ(weight.Weight, 1.0f);
  const AlphabetGeneralConfig& config = content->GeneralConfig();
  ASSERT_TRUE(config.LineMaterial());
  EXPECT_EQ(config.LineMaterial()->GetInt("_StencilMask"), 0);
  EXPECT_GT(config.MeshPointStep(), 0.0f);
  EXPECT_EQ(config.MaxLinesCountPerLayer(), 1000);

  const auto skills =
      Platform::Resources::Load<Skills::SkillsConfig>("Configs/Skills/SkillsConfig");
  ASSERT_TRUE(skills);
  // Counted instead of searched for, so that an exercise listed twice fails just as a missing one
  // does.
  int exercises = 0;
  for (const auto& skill : skills->Skills) {
    if (!skill) continue;
    // The comparison adds 1 for an alphabet exercise and 0 for another kind; a null entry casts to
    // null and also adds 0.
    for (Skills::ISkillExercise* exercise : skill->Exercises())
      exercises += dynamic_cast<AlphabetSkillExercise*>(exercise) != nullptr;
  }
  EXPECT_EQ(exercises, 1);
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(AlphabetContentTest, TheCommonBundleHoldsTheConfigurationAndEveryTemplateItNames) {
  const auto bundle = Load(kCommon);
  ASSERT_TRUE(bundle);
  const auto config = bundle->LoadAsset<AlphabetCommonBundleConfig>(
      std::string(AlphabetCommonBundleConfig::CommonBundleConfigPath));
  ASSERT_TRUE(config);
  // These four are checked for the bundle they name as well as for their path: an object that is
  // present here would still be missed if its reference pointed to another bundle.
  for (const auto* reference : {&config->CameraPrefab, &config->LetterShowPrefab,
                                &config->BackgroundPrefab, &config->HelpHand()}) {
    EXPECT_EQ(reference->BundleName(), kCommon);
    EXPECT_TRUE(bundle->LoadAsset<Platform::GameObject>(reference->Path())) << reference->Path();
  }
  EXPECT_TRUE(Template<Platform::Camera>(bundle, config->CameraPrefab));
  const auto view = Template<AlphabetViewInformer>(bundle, config->ViewInformer);
  ASSERT_TRUE(view);
  EXPECT_TRUE(view->BackButton && view->ResetButton && view->NavigationPanel());
  // The animator is expected on the rope's root object itself, so this does not go through
  // Template, which would also accept one on a child.
  const auto rope = bundle->LoadAsset<Platform::GameObject>(config->ObjectRopePrefab.Path());
  ASSERT_TRUE(rope);
  EXPECT_TRUE(rope->GetComponent<Platform::Animator>());
  EXPECT_TRUE(Template<AlphabetCraneInformer>(bundle, config->CraneMinigamePrefab));
  EXPECT_TRUE(Template<AlphabetGuessLetterInformer>(bundle, config->GuessLetterMinigamePrefab));
  EXPECT_TRUE(
      Template<AlphabetGuessSyllablesInformer>(bundle, config->GuessSyllableMinigamePrefab));
  EXPECT_TRUE(config->ObjectSilhouetteMaterial);
  const auto* english = config->GetLocalizedConfig("English");
  // The lookup answers with a null pointer for a language it does not have, so this check must
  // stop the test before the pointer is used.
  ASSERT_NE(english, nullptr);
  EXPECT_GE(english->LetterSet.size(), 4u);
  EXPECT_FALSE(english->CraneMinigameBuildLetterSounds.empty());
  EXPECT_FALSE(config->SyllableSounds.empty());
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(AlphabetContentTest, EachLetterBundleHoldsOneLevelWithItsObjectsAndMaybeATracing) {
  const auto common = Load(kCommon);
  ASSERT_TRUE(common);
  const std::vector<std::string> letters = LetterBundles();
  // Without a minimum, an empty folder would skip the loop and let its checks pass unseen.
  ASSERT_GE(letters.size(), 3u);
  int withoutTracing = 0;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    SCOPED_TRACE(letters[i]);
    EXPECT_TRUE(letters[i].ends_with("-loc-english"));
    EXPECT_EQ(letters[i].find("content"), std::string::npos);
    const auto header = Load(letters[i]);
    ASSERT_TRUE(header);
    // Both counts are needed: one level among the assets, and one asset in total, so that nothing
    // heavier slips into the header, which is loaded with the game.
    std::vector<std::string> levels;
    for (const std::string& path : header->GetAllAssetPaths()) {
      if (path.ends_with("Level.asset")) levels.push_back(path);
    }
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(header->GetAllAssetPaths().size(), 1u) << "the header holds the level alone";
    const std::string letter = letters[i].substr(9, letters[i].find("-loc-") - 9);
    // The level comes from the header, but its pictures, sounds and tracing are looked up in this
    // second bundle. A reference whose path is not in the letter's own content bundle therefore
    // fails.
    const auto bundle = Load("alphabet-level-" + letter + "-content-loc-english");
    ASSERT_TRUE(bundle);
    const auto level = header->LoadAsset<AlphabetLevel>(levels.front());
    ASSERT_TRUE(level);
    EXPECT_EQ(level->Language, "English");
    ASSERT_FALSE(level->Objects.empty());
    // Index 0 is the first letter by bundle name, thanks to the sorting in LetterBundles.
    if (i == 0) {
      EXPECT_EQ(level->Objects.size(), 1u) << "the first letter has one object";
    }
    for (const AlphabetLevelObject& object : level->Objects) {
      const auto picture =
          bundle->LoadAsset<Platform::GameObject>(object.ObjectPrefabReference.Path());
      ASSERT_TRUE(picture) << object.Caption;
      EXPECT_TRUE(picture->GetComponentInChildren<Platform::SkeletonAnimation>(true));
      EXPECT_TRUE(bundle->LoadAsset<Platform::AudioClip>(object.CaptionSoundReference.Path()));
    }
    // An empty path marks a letter without tracing. It is counted and the layer checks are
    // skipped, as there is no template to load; the first letter may not be one of these.
    if (level->DrawingReference().Path().empty()) {
      ++withoutTracing;
      EXPECT_NE(i, 0u) << "the first letter is traced";
      continue;
    }
    const auto tracing = Template<AlphabetDrawingInformer>(bundle, level->DrawingReference());
    ASSERT_TRUE(tracing);
    const auto layers =
        tracing->GameObject()->GetComponentsInChildren<AlphabetDrawingLayerComponent>(true);
    ASSERT_FALSE(layers.empty());
    for (const auto& layer : layers) {
      // The field is read through reflection, by the name its document uses. The limit is strict:
      // 0.99 passes and 1.0 does not.
      EXPECT_LT(Field<float>(*layer, "_drawingCompleteLengthCoef"), 1.0f)
          << "a coefficient of 1 never completes";
      EXPECT_FALSE(layer->Curves().empty());
      EXPECT_TRUE(layer->MaskMaterial());
    }
  }
  // Keeps both ways of starting a letter in the shipped content: the first letter has to be
  // traced, and at least one other must have no tracing.
  EXPECT_GE(withoutTracing, 1) << "one letter is built with the crane";
  EXPECT_TRUE(ExpectNoErrors());
}

}  // namespace
}  // namespace Velmoor::App::Alphabet
