// The shipped numbers content (tools/numbers writes it): the descriptor, the game's bundle with
// its configuration and every template it names, and the level bundles: a header per level that
// comes with the game and a scene bundle it needs, fetched when the level opens. Each loads
// without a load error and holds the components the game looks for.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "games/numbers/NumbersContentBundleConfig.h"
#include "games/numbers/NumbersGameContent.h"
#include "games/numbers/NumbersLearningPlanLevelDescriptor.h"
#include "games/numbers/NumbersLevel.h"
#include "games/numbers/NumbersLevelSelectionConfig.h"
#include "games/numbers/NumbersRootInformer.h"
#include "games/numbers/NumbersViewInformer.h"
#include "games/numbers/level/NumbersBackgroundInformer.h"
#include "games/numbers/sticker/NumbersStickerInformer.h"
#include "platform/animation/Animator.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/BundleWriter.h"
#include "platform/assets/Resources.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/2d/PolygonCollider2D.h"
#include "platform/render/BezierCurve.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "shell/content/FunvaleConfig.h"
#include "shell/content/bundles/BundleInstanceId.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::Numbers {
namespace {

using Platform::Ref;
namespace fs = std::filesystem;

// Serves both as the folder name under Bundles and as the bundle name the descriptor has to
// report.
constexpr const char* kGameBundle = "numbers-content";

// Packs bundles from the content folders on demand, so the tests need no packed output beforehand.
// Load and AppendAllLevels fill the maps at the end of the class as they go, and a test may read
// an entry only after the call that writes it.
class NumbersContentTest : public ::Velmoor::App::Testing::ShellAppTest {
 protected:
  static fs::path Folder(const std::string& name) {
    return fs::path(FUNVALE_CONTENT_DIR) / "Bundles" / name;
  }
  // The folder's bundle, packed as the build packs it and loaded into memory.
  Ref<Platform::AssetBundle> Load(const std::string& name) {
    Platform::BundleWriter::Packed packed = Platform::BundleWriter::Pack(name, Folder(name));
    dependencies_[name] = packed.dependencies;
    // The bytes are kept in the fixture for the rest of the test. A std::map leaves its elements
    // where they are when others are added, so loading more bundles does not move them; loading
    // the same name again replaces them.
    auto& bytes = packed_[name];
    bytes = std::move(packed.bytes);
    return Platform::AssetBundle::LoadFromMemory(bytes);
  }
  // The level header bundles, "numbers-level-<n>", by n.
  static std::vector<std::string> HeaderBundles() {
    // Pairs of number and name make the sort numeric: numbers-level-2 comes before
    // numbers-level-10, which a sort by name would turn round. The order matters because the
    // descriptor's list is compared with this one element by element.
    std::vector<std::pair<int, std::string>> found;
    for (const auto& entry : fs::directory_iterator(fs::path(FUNVALE_CONTENT_DIR) / "Bundles")) {
      const std::string name = entry.path().filename().string();
      constexpr std::string_view prefix = "numbers-level-";
      // Scene bundles share the prefix and are told apart by their ending. What remains must start
      // with a number after the prefix, since std::stoi throws otherwise: "numbers-level-12"
      // leaves "12" and gives 12.
      if (!name.starts_with(prefix) || name.ends_with("-content")) continue;
      found.emplace_back(std::stoi(name.substr(prefix.size())), name);
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> names;
    for (auto& [number, name] : found) names.push_back(std::move(name));
    return names;
  }
  // Loads the referenced object from the bundle and looks for the component on it or below it. A
  // missing object and a missing component both give an empty Ref, so one assertion at the caller
  // covers the two cases.
  template <class C>
  static Ref<C> Template(const Ref<Platform::AssetBundle>& bundle,
                         const Quarn::Engine::AssetReference<Platform::GameObject>& reference) {
    const auto object = bundle->LoadAsset<Platform::GameObject>(reference.Path());
    return object ? object->GetComponentInChildren<C>(true) : Ref<C>{};
  }
  static Ref<NumbersGameContent> Content() {
    return Platform::Resources::Load<NumbersGameContent>("Configs/Contents/Numbers");
  }
  // Every header's level, appended to the content as the asset manager does.
  std::vector<Ref<NumbersLevelBase>> AppendAllLevels(NumbersGameContent& content) {
    // Collected under the base type that AppendLevels takes and cast back at the end. The cast
    // finds its type again because each entry was loaded as a NumbersLevelBase.
    std::vector<Ref<SelectableLevel>> levels;
    for (const std::string& name : HeaderBundles()) {
      const auto bundle = Load(name);
      if (!bundle) {
        // Records the failure without ending the test, so one broken header does not hide the
        // state of the others.
        ADD_FAILURE() << name;
        continue;
      }
      for (const std::string& path : bundle->GetAllAssetPaths())
        if (const auto level = bundle->LoadAsset<NumbersLevelBase>(path)) {
          levels.push_back(level);
          // Remembers which header a level came from, keyed by the level's address, so that the
          // scene test can work out the scene bundle's expected name.
          bundleOf_[level.Get()] = name;
        }
    }
    content.AppendLevels(levels);
    std::vector<Ref<NumbersLevelBase>> all;
    for (const auto& level : levels) all.push_back(level.As<NumbersLevelBase>());
    return all;
  }

  std::map<std::string, std::vector<std::uint8_t>> packed_;
  std::map<std::string, std::vector<std::string>> dependencies_;
  std::map<const NumbersLevelBase*, std::string> bundleOf_;
};

TEST_F(NumbersContentTest, TheDescriptorIsTheGamesContentWithItsSaveAndReferences) {
  const auto content = Content();
  ASSERT_TRUE(content);
  // Compared as a plain number, so renumbering the enumerators fails here even if the code still
  // compiles.
  EXPECT_EQ(static_cast<int>(content->ID()), 5);
  EXPECT_EQ(content->SaveFileName(), "numbers.json");
  EXPECT_EQ(content->ContentBundleName(), kGameBundle);
  EXPECT_FALSE(content->LoadLevelsWithGame());
  // The wagon brings every level header.
  EXPECT_EQ(content->AdditionalContentBundleNames(), HeaderBundles());
  const NumbersGeneralConfig& config = content->GeneralConfig();
  // The loop only proves that each reference is filled in. Whether the paths lead to real assets
  // is the next test's business. Taking these addresses relies on Path() returning a reference.
  for (const auto* path :
       {&config.NumbersContentBundleConfigRef.Path(), &config.LevelSelectionConfig.Path(),
        &config.View.Path(), &config.ControlPointPrefab.Path(), &config.HandPrefab.Path(),
        &config.MoveHandPrefab.Path(), &config.CountourLinePrefab.Path(),
        &config.HighlightLinePrefab.Path(), &config.DrawingParticlesPrefab.Path(),
        &content->NumbersGameScene.Path()})
    EXPECT_FALSE(path->empty());
  EXPECT_GT(content->GetLocalizedVolume({"English"}), 0.0f);
  // Stands last so that it also covers errors raised by the loads above it.
  EXPECT_TRUE(ExpectNoErrors());
}

// Follows the references from the descriptor into the game's bundle. Each asset is asked of this
// one bundle, so a path that leads anywhere else fails too.
TEST_F(NumbersContentTest, TheGamesBundleHoldsItsConfigurationSoundsAndTemplates) {
  const auto content = Content();
  ASSERT_TRUE(content);
  const auto bundle = Load(kGameBundle);
  ASSERT_TRUE(bundle);
  const NumbersGeneralConfig& general = content->GeneralConfig();
  const auto sounds =
      bundle->LoadAsset<NumbersContentBundleConfig>(general.NumbersContentBundleConfigRef.Path());
  ASSERT_TRUE(sounds);
  const NumbersContentLocalizedSounds* english = sounds->GetLocalizedSounds("English");
  ASSERT_NE(english, nullptr);
  // The count is exact, and the loop below then loads each voice, so neither a missing entry nor a
  // dead path gets through.
  ASSERT_EQ(english->NumberSounds.size(), 20u);
  for (const auto& voice : english->NumberSounds)
    EXPECT_TRUE(bundle->LoadAsset<Platform::AudioClip>(voice.Path())) << voice.Path();
  for (const auto* effect :
       {&sounds->ControlPointCompletedSound, &sounds->DrawingSound, &sounds->ObjectCompletedSound,
        &sounds->ZoomInSound, &sounds->ZoomOutSound, &sounds->SelectNumbersWinSoundRef})
    EXPECT_TRUE(bundle->LoadAsset<Platform::AudioClip>(effect->Path())) << effect->Path();
  // Only checked for having entries; these sounds are not loaded here.
  EXPECT_FALSE(sounds->HedghogSounds.empty());

  // The game's scene is a template inside the bundle, found through the path the descriptor holds.
  const auto root = Template<NumbersRootInformer>(bundle, content->NumbersGameScene);
  ASSERT_TRUE(root);
  ASSERT_TRUE(root->NumbersCamera);
  EXPECT_TRUE(root->NumbersCamera->Orthographic());
  // One expectation for the whole group: a failure says that some reference is empty, not which
  // one.
  EXPECT_TRUE(root->StickersPanelPrefab && root->BackgroundPanelPrefab && root->MouseCatcher &&
              root->NumbersAudioSource && root->DrawingAudioSource);
  const auto view = Template<NumbersViewInformer>(bundle, general.View);
  ASSERT_TRUE(view);
  EXPECT_TRUE(view->BackButton() && view->NavigationPanel());
  // Loading is enough for these templates; the hand alone is looked at more closely below, because
  // it has to carry an animator.
  for (const auto* reference :
       {&general.ControlPointPrefab, &general.HandPrefab, &general.MoveHandPrefab,
        &general.CountourLinePrefab, &general.HighlightLinePrefab, &general.DrawingParticlesPrefab})
    EXPECT_TRUE(bundle->LoadAsset<Platform::GameObject>(reference->Path())) << reference->Path();
  const auto hand = bundle->LoadAsset<Platform::GameObject>(general.HandPrefab.Path());
  ASSERT_TRUE(hand);
  EXPECT_TRUE(hand->GetComponent<Platform::Animator>()) << "the hand plays its Show trigger";
  EXPECT_TRUE(ExpectNoErrors());
}

// Each level is a header the wagon brings, needing one scene bundle that the game's own checker
// leaves for the level's opening.
TEST_F(NumbersContentTest, EachLevelHeaderHoldsOneLevelAndNeedsItsSceneBundle) {
  const auto content = Content();
  ASSERT_TRUE(content);
  // The checker answers for one bundle id at a time. For a level 3 it has to accept
  // numbers-level-3 and refuse numbers-level-3-content.
  const auto checker = content->GetBundleChecker(false);
  const std::vector<std::string> headers = HeaderBundles();
  // Without this, an empty folder would let the loop below pass with nothing checked.
  ASSERT_FALSE(headers.empty());
  for (const std::string& name : headers) {
    SCOPED_TRACE(name);
    const auto bundle = Load(name);
    ASSERT_TRUE(bundle);
    int levels = 0;
    for (const std::string& path : bundle->GetAllAssetPaths()) {
      // Together with the count below this allows one asset per header, and it must be a level: a
      // second level or a stray asset of another kind fails.
      EXPECT_TRUE(path.ends_with("_level.asset")) << path;
      levels += bundle->LoadAsset<NumbersLevelBase>(path) ? 1 : 0;
    }
    EXPECT_EQ(levels, 1);
    const std::string scene = name + "-content";
    // Load has just written this entry. The comparison is with a list of exactly one name, so a
    // header that also pulled in the game's bundle, or needed nothing at all, would fail.
    EXPECT_EQ(dependencies_[name], std::vector<std::string>{scene});
    // Checks only that the scene's folder is there; its contents are opened in a later test.
    ASSERT_TRUE(fs::is_directory(Folder(scene)));
    using Brisola::Funvale::AssetBundles::BundleInstanceId;
    EXPECT_TRUE(BundleInstanceId(name, {}).ContainsLevelHeader());
    EXPECT_TRUE(checker(BundleInstanceId(name, {}))) << "the header comes with the game";
    EXPECT_FALSE(checker(BundleInstanceId(scene, {}))) << "the scene waits for the level";
  }
  EXPECT_TRUE(ExpectNoErrors());
}

// One setting per difficulty set; each set's levels by suffix, the youngest set opening with a
// tracing level of one sticker.
TEST_F(NumbersContentTest, EachDifficultySetHasItsOwnLevelsOpeningWithATracingLevel) {
  const auto content = Content();
  ASSERT_TRUE(content);
  const auto bundle = Load(kGameBundle);
  ASSERT_TRUE(bundle);
  const auto selection = bundle->LoadAsset<NumbersLevelSelectionConfig>(
      content->GeneralConfig().LevelSelectionConfig.Path());
  ASSERT_TRUE(selection);
  const auto sets = Platform::Resources::Load<DifficultySetsConfig>("Configs/DifficultySets");
  ASSERT_TRUE(sets);
  // Settings and difficulty sets are matched by count, one for one.
  ASSERT_EQ(selection->DifficultySetSettings.size(), sets->Sets.size());
  // Has to come before the loop, so that GetLevelsWithSuffix has the levels to choose from.
  const std::vector<Ref<NumbersLevelBase>> all = AppendAllLevels(*content);
  // Sums the levels found per suffix for the comparison after the loop. With three sets of six, 18
  // levels must add up to 18; a level whose suffix belongs to no set leaves the sum short, and one
  // found under two suffixes pushes it over.
  std::size_t listed = 0;
  for (std::size_t i = 0; i < selection->DifficultySetSettings.size(); ++i) {
    const DifficultySetSetting& set = selection->DifficultySetSettings[i];
    SCOPED_TRACE("set " + std::to_string(i) + " '" + set.DifficultySuffix + "'");
    // Checks both directions: the first set must have an empty suffix, and no later set may have
    // one.
    EXPECT_EQ(set.DifficultySuffix.empty(), i == 0);
    EXPECT_GE(set.GameConfig.ControlMiddlePointCount, 2);
    // The share lies strictly between 0 and 1, so both ends are refused.
    EXPECT_GT(set.GameConfig.AccuracyFillPercentage, 0.0f);
    EXPECT_LT(set.GameConfig.AccuracyFillPercentage, 1.0f);
    const auto levels = content->GetLevelsWithSuffix(set.DifficultySuffix);
    // Fatal, because the front of the list is read below.
    ASSERT_GE(levels.size(), 2u);
    listed += levels.size();
    std::vector<int> ids;
    for (const auto& level : levels) ids.push_back(level->ID());
    // The order is checked first because adjacent_find sees only neighbours. In 1, 2, 2, 3 the
    // order holds but the repeat is found. Ids need to be unique only within a set: the learning
    // plan relies on the same id turning up in every set.
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "ids repeat in a set";
    const auto first = levels.front().As<NumbersLevel>();
    ASSERT_TRUE(first) << "the set opens with a tracing level";
    if (i == 0) {
      EXPECT_EQ(first->Objects.size(), 1u);
      EXPECT_EQ(first->ID(), 1);
    }
    // Every kind of level in every set: tracing, select-number and select-variant.
    int selectNumber = 0, selectVariant = 0;
    // The conditional picks which counter to increment. Any controller other than the
    // select-number one counts as select-variant, so a new kind of custom level would show up in
    // that count. Tracing levels fail the cast and are not counted.
    for (const auto& level : levels)
      if (const auto custom = level.As<NumbersCustomLevel>())
        (custom->Controller == CustomController::NumbersSelectNumberController ? selectNumber
                                                                               : selectVariant)++;
    EXPECT_EQ(selectNumber, 1);
    EXPECT_EQ(selectVariant, 2);
  }
  EXPECT_EQ(listed, all.size()) << "every level belongs to exactly one set";
  EXPECT_TRUE(ExpectNoErrors());
}

// The scene bundles open: the background with its target circle, each sticker with its closed
// contour, outlines whose dots sit in order and masks outlined by their colliders.
TEST_F(NumbersContentTest, EachLevelsSceneBundleHoldsItsBackgroundAndStickers) {
  const auto content = Content();
  ASSERT_TRUE(content);
  // Also fills bundleOf_, which the scene name check in the loop depends on.
  const std::vector<Ref<NumbersLevelBase>> levels = AppendAllLevels(*content);
  // The scenes use the game bundle's materials, loaded beside them in the game.
  const auto game = Load(kGameBundle);
  ASSERT_TRUE(game);
  ASSERT_FALSE(levels.empty());
  for (const auto& level : levels) {
    SCOPED_TRACE(level->Name());
    const std::string scene = level->BackgroundReference.BundleName();
    // Ties each level to its own header: a level from numbers-level-4 must have its background in
    // numbers-level-4-content, the bundle that header is expected to need.
    EXPECT_EQ(scene, bundleOf_[level.Get()] + "-content");
    const auto bundle = Load(scene);
    ASSERT_TRUE(bundle);
    const auto background = Template<NumbersBackgroundInformer>(bundle, level->BackgroundReference);
    ASSERT_TRUE(background);
    EXPECT_TRUE(background->TargetCircleCollider2D());
    const auto tracing = level.As<NumbersLevel>();
    // Select-number and select-variant levels have no sticker list, so for them only an animator
    // in the background is required and the sticker checks are skipped.
    if (!tracing) {
      EXPECT_TRUE(background->GameObject()->GetComponentInChildren<Platform::Animator>(true));
      continue;
    }
    ASSERT_FALSE(tracing->Objects.empty());
    for (const NumbersLevelObject& object : tracing->Objects) {
      SCOPED_TRACE(object.Caption);
      // Stickers must sit in the same bundle as the background, so that a single scene bundle is
      // enough to open the level.
      EXPECT_EQ(object.StickerGameObjectReference.BundleName(), scene);
      const auto sticker =
          Template<NumbersStickerInformer>(bundle, object.StickerGameObjectReference);
      ASSERT_TRUE(sticker);
      // Fatal, since the contour is dereferenced on the next line; the references grouped further
      // down are only tested for being set.
      ASSERT_TRUE(sticker->_contour);
      EXPECT_TRUE(sticker->_contour->Closed());
      EXPECT_TRUE(sticker->_zoomArea && sticker->_eventTrigger && sticker->_drawingPanel &&
                  sticker->_silhouetteCollider2D && sticker->_visualGameObject &&
                  sticker->_paperMeshFilter);
      ASSERT_TRUE(sticker->_background);
      EXPECT_TRUE(sticker->_background->GetComponentInChildren<Platform::Animator>(true));
      ASSERT_FALSE(sticker->_stickerOulines.empty());
      // With the check above, a sticker has one or two outlines.
      EXPECT_LE(sticker->_stickerOulines.size(), 2u);
      for (const StickerOutlineConfig& outline : sticker->_stickerOulines) {
        const auto& offsets = outline.ControlPointOffsets();
        // At least two dots per outline, which also makes front() and back() below valid to read.
        ASSERT_GE(offsets.size(), 2u);
        // Offsets run upward from 0 and stay below 1: 0, 0.25, 0.6 passes, while 0.5, 0.25 fails
        // on order and a last offset of 1 fails on range. Equal neighbours still count as sorted.
        EXPECT_TRUE(std::is_sorted(offsets.begin(), offsets.end()));
        EXPECT_GE(offsets.front(), 0.0f);
        EXPECT_LT(offsets.back(), 1.0f);
        ASSERT_TRUE(outline.Mask());
        const auto collider =
            outline.Mask()->GameObject()->GetComponent<Platform::PolygonCollider2D>();
        ASSERT_TRUE(collider);
        // Asserted before its properties are read. The material comes from the game's bundle,
        // which is why that bundle is loaded ahead of the loop.
        ASSERT_TRUE(outline.Mask()->SharedMaterial());
        EXPECT_TRUE(outline.Mask()->SharedMaterial()->HasProperty("_Stencil"));
        EXPECT_TRUE(outline.Mask()->SharedMaterial()->HasProperty("_Color"));
      }
    }
  }
  EXPECT_TRUE(ExpectNoErrors());
}

// The learning plan's numbers levels name levels that every difficulty set has, so the plan finds
// them whatever the child's age.
TEST_F(NumbersContentTest, ThePlansNumbersLevelsExistInEverySet) {
  const auto content = Content();
  ASSERT_TRUE(content);
  // The returned list is not needed here; the call is made for its effect on the content, which
  // the suffix lookups below read.
  AppendAllLevels(*content);
  const auto selection = Load(kGameBundle)
                             ->LoadAsset<NumbersLevelSelectionConfig>(
                                 content->GeneralConfig().LevelSelectionConfig.Path());
  ASSERT_TRUE(selection);
  const auto plan = Load("learningplan-content");
  ASSERT_TRUE(plan);
  int descriptors = 0;
  for (const std::string& path : plan->GetAllAssetPaths()) {
    // The path narrows the search to the plan's numbers levels, and the cast after it passes over
    // assets there of any other type.
    if (path.find("/Levels/Numbers") == std::string::npos) continue;
    const auto descriptor =
        plan->LoadAsset<Platform::ScriptableObject>(path).As<NumbersLearningPlanLevelDescriptor>();
    if (!descriptor) continue;
    ++descriptors;
    for (const DifficultySetSetting& set : selection->DifficultySetSettings) {
      const auto levels = content->GetLevelsWithSuffix(set.DifficultySuffix);
      // Looks for the descriptor's id in each set separately: an id of 3 passes only if every
      // suffix has a level 3. The trace names both the asset and the suffix, since one descriptor
      // can fail for some sets and pass for others.
      EXPECT_TRUE(std::any_of(levels.begin(), levels.end(),
                              [&](const auto& level) { return level->ID() == descriptor->_id; }))
          << path << " in '" << set.DifficultySuffix << "'";
    }
  }
  // Guards against an empty pass: if the levels moved to another path, the loop would check
  // nothing and this would fail.
  EXPECT_GE(descriptors, 1);
  EXPECT_TRUE(ExpectNoErrors());
}

}  // namespace
}  // namespace Velmoor::App::Numbers
