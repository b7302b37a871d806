// The shipped classroom content loaded as the classroom loads it: the descriptor from the
// resources, the main bundles with the curriculum, the math section's configuration and map
// blocks, the activity configuration with the bananas lesson's descriptor, the lesson's view from
// its own bundle, the phrases from the section's localized bundle, and every view template the
// classroom clones. Each loads without a load error and holds the components the classroom looks
// for.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "classroom/activities/base/ClassroomActivityConfig.h"
#include "classroom/activities/base/ClassroomActivityDescriptor.h"
#include "classroom/activities/base/LevelDescriptorEvent.h"
#include "classroom/activities/base/LevelDescriptors.h"
#include "classroom/activities/base/NumbersPattern.h"
#include "classroom/activities/manipulatives/MathMakeMathrackOneMoreOneLess.h"
#include "classroom/activities/tracing/MathDrawingNumberActivity.h"
#include "classroom/activities/tracing/MathDrawingNumberDescriptor.h"
#include "classroom/activities/tracing/MathDrawingNumberLayerComponent.h"
#include "classroom/core/ClassroomDescriptors.h"
#include "classroom/core/ClassroomGameContent.h"
#include "classroom/level/ClassroomLevelContinueViewController.h"
#include "classroom/level/ClassroomLevelResultViewController.h"
#include "classroom/level/ClassroomLevelViewController.h"
#include "classroom/level/ClassroomPreassesmentResultViewController.h"
#include "classroom/level/ExamLevelAnalyzerBase.h"
#include "classroom/navigation/ClassroomSectionListItem.h"
#include "classroom/navigation/ClassroomSectionMapView.h"
#include "classroom/navigation/ClassroomSectionMapConfig.h"
#include "classroom/navigation/ClassroomSectionsListView.h"
#include "classroom/navigation/ClassroomSectionsListViewController.h"
#include "framework/engine/sound/AudioClipSound.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioClip.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/BezierCurve.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/classroom/content/ClassroomContentFixture.h"

namespace Velmoor::App::Classroom {
namespace {

using Platform::Ref;

constexpr const char* kSection = "classroom-math";
constexpr const char* kBananas = "classroom-activity-bananas";
constexpr const char* kBananasActivity = "MathMakeMathrackOneMoreOneLess";
constexpr const char* kTracing = "classroom-activity-tracing";
constexpr const char* kTracingActivity = "MathDrawingNumber";
constexpr const char* kPlacementLevel = "MathBlock1Level2";
// What the placement level plays, and the tutorial gate the runner puts in front of it: they
// have no level of their own.
const std::set<std::string> kPlacementOnly = {
    "MathTutorial", "MathPreassesmentSearchForNumbers", "MathPreassesmentAmountDigit",
    "MathPreassesmentColoring", "MathPreassesmentMakeNumberWall"};

using Testing::ClassroomContentTest;

TEST_F(ClassroomContentTest, TheDescriptorIsTheClassroomsWithItsMainBundlesAndScreens) {
  const auto content = Content();
  ASSERT_TRUE(content);
  EXPECT_EQ(static_cast<int>(content->ID()), 16);
  EXPECT_EQ(content->ContentBundleName(), kMain);
  const auto additional = content->AdditionalContentBundleNames();
  EXPECT_NE(std::find(additional.begin(), additional.end(), kMainFV), additional.end());
  EXPECT_TRUE(content->ResetProgressIcon());
  struct Screen {
    const ClassroomGameContent::TemplateReference& reference;
    bool (*holds)(const Ref<Platform::GameObject>&);
  };
  const std::vector<Screen> screens = {
      {content->LevelView,
       [](const Ref<Platform::GameObject>& o) { return bool(o->GetComponent<ClassroomLevelViewInformer>()); }},
      {content->LevelResultView,
       [](const Ref<Platform::GameObject>& o) {
         return bool(o->GetComponent<ClassroomLevelResultViewInformer>());
       }},
      {content->PreassesmentResultView,
       [](const Ref<Platform::GameObject>& o) {
         return bool(o->GetComponent<ClassroomPreassesmentResultViewInformer>());
       }},
      {content->LevelContinueView,
       [](const Ref<Platform::GameObject>& o) {
         return bool(o->GetComponent<ClassroomLevelContinueViewInformer>());
       }},
      {content->SectionsListView,
       [](const Ref<Platform::GameObject>& o) {
         return bool(o->GetComponent<ClassroomSectionsListViewInformer>());
       }},
  };
  for (const Screen& screen : screens) {
    SCOPED_TRACE(screen.reference.Path());
    EXPECT_EQ(screen.reference.BundleName(), kMain);
    const auto bundle = LoadMain();
    ASSERT_TRUE(bundle);
    const auto view = bundle->LoadAsset<Platform::GameObject>(screen.reference.Path());
    ASSERT_TRUE(view);
    EXPECT_TRUE(screen.holds(view));
  }
  EXPECT_FALSE(content->SectionMapView.Path().empty());
  EXPECT_TRUE(ExpectNoErrors());
}

// The first lesson is the child's first level: two bananas activities, one more then one less;
// the block's placement test and exam follow it on the map.
TEST_F(ClassroomContentTest, TheCurriculumStartsWithTheBananasLessons) {
  const auto config = Config();
  ASSERT_TRUE(config);
  ASSERT_EQ(config->SectionsListConfig.Sections.size(), 2u);
  EXPECT_EQ(config->SectionsListConfig.Sections[0].Type, "Math");
  EXPECT_FALSE(config->SectionsListConfig.Sections[0].ComingSoon);
  EXPECT_TRUE(config->SectionsListConfig.Sections[1].ComingSoon);
  ASSERT_EQ(config->SectionsDataConfigs.size(), 1u);
  const ClassroomSectionDescriptor& math = config->SectionsDataConfigs[0];
  EXPECT_EQ(math.Type, "Math");
  ASSERT_EQ(math.Blocks.size(), 2u);
  EXPECT_EQ(math.Blocks[0].Id, "MathBlock1");
  EXPECT_EQ(math.Blocks[1].Id, "MathBlock2");
  ASSERT_GE(math.Blocks[0].Levels.size(), 3u);
  const ClassroomLevelDescriptor& first = math.Blocks[0].Levels[0];
  EXPECT_EQ(first.Id, "MathBlock1Level1");
  EXPECT_EQ(first.BlockId, "MathBlock1");
  ASSERT_EQ(first.Activities.size(), 2u);
  struct Expected {
    std::string number;
    bool oneLess;
  };
  const Expected expected[] = {{"3", false}, {"2", true}};
  for (std::size_t i = 0; i < 2; ++i) {
    const auto& activity = first.Activities[i];
    EXPECT_EQ(activity.Config, kBananasActivity);
    ASSERT_FALSE(activity.Properties.empty());
    EXPECT_EQ(activity.Properties[0].Key, "number");
    EXPECT_EQ(activity.Properties[0].Value, expected[i].number);
    const bool oneLess = std::any_of(
        activity.Properties.begin(), activity.Properties.end(),
        [](const auto& p) { return p.Key == "oneLess" && p.Value == "true"; });
    EXPECT_EQ(oneLess, expected[i].oneLess);
  }
  for (const auto& block : math.Blocks)
    for (const auto& level : block.Levels) {
      EXPECT_EQ(level.BlockId, block.Id) << level.Id;
      EXPECT_FALSE(level.Activities.empty()) << level.Id;
    }
  // The placement test: its first lesson's name puts the tutorial gate in front of it.
  const ClassroomLevelDescriptor& placement = math.Blocks[0].Levels[1];
  EXPECT_EQ(placement.Id, kPlacementLevel);
  std::vector<std::string> configs;
  for (const auto& activity : placement.Activities) configs.push_back(activity.Config);
  EXPECT_EQ(configs, (std::vector<std::string>{
                         "MathPreassesmentSearchForNumbers", "MathPreassesmentAmountDigit",
                         "MathPreassesmentColoring", "MathPreassesmentMakeNumberWall"}));
  EXPECT_TRUE(config->_listViewPrefab);
  EXPECT_TRUE(config->_mapViewPrefab);
  EXPECT_TRUE(ExpectNoErrors());
}

// Every lesson of the activity configuration plays on a level of the block its debug entry
// names, the placement test's own lessons aside, and the bananas, which open every block and are
// its exam.
TEST_F(ClassroomContentTest, EveryLessonHasALevelInItsBlock) {
  const auto config = Config();
  const auto activities = ActivityConfig();
  ASSERT_TRUE(config && activities && activities->_activitiesCollector);
  const auto& blocks = config->SectionsDataConfigs.at(0).Blocks;
  std::map<std::string, std::set<std::size_t>> played;
  for (std::size_t b = 0; b < blocks.size(); ++b)
    for (const auto& level : blocks[b].Levels)
      for (const auto& activity : level.Activities) played[activity.Config].insert(b);
  std::size_t lessons = 0;
  for (const auto& descriptor : activities->_activitiesCollector->Items()) {
    ASSERT_TRUE(descriptor);
    const std::string name = descriptor->Name();
    SCOPED_TRACE(name);
    if (kPlacementOnly.count(name) != 0) {
      EXPECT_EQ(played.count(name) != 0, name != "MathTutorial");
      continue;
    }
    ++lessons;
    ASSERT_EQ(played.count(name), 1u) << "no level plays it";
    if (name == "MathMakeMathrackOneMoreOneLess") {
      EXPECT_EQ(played[name].size(), blocks.size());
      continue;
    }
    EXPECT_EQ(played[name], std::set<std::size_t>{
                                static_cast<std::size_t>(descriptor->DebugBlockIndex())});
  }
  EXPECT_GE(lessons, 45u);
  EXPECT_TRUE(ExpectNoErrors());
}

// The section's map blocks are the descriptor's blocks, each level placed once with its type,
// the road starting at the block's first level; each block has its exam analyzer and list item.
TEST_F(ClassroomContentTest, TheMathSectionsMapBlocksPlaceEveryLevel) {
  const auto config = Config();
  ASSERT_TRUE(config);
  const auto section = MathConfig();
  ASSERT_TRUE(section);
  EXPECT_EQ(section->Bundle, kSection);
  EXPECT_EQ(section->SectionConfigRef.BundleName(), kSection);
  const auto& blocks = config->SectionsDataConfigs[0].Blocks;
  ASSERT_EQ(section->Blocks.size(), blocks.size());
  using Type = ClassroomSectionMapBlockData::LevelType;
  const std::map<std::string, Type> types = {{"MathBlock1Level2", Type::Preassesment},
                                             {"MathBlock1Exam", Type::Exam},
                                             {"MathBlock2Level2", Type::Exam}};
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    const auto& block = section->Blocks[b];
    ASSERT_TRUE(block);
    SCOPED_TRACE(blocks[b].Id);
    EXPECT_EQ(block->Data.Id, blocks[b].Id);
    EXPECT_FALSE(block->CommingSoon);
    EXPECT_TRUE(block->ExamAnalyzer);
    EXPECT_TRUE(block->ListItem);
    ASSERT_EQ(block->Data.Levels.size(), blocks[b].Levels.size());
    for (std::size_t l = 0; l < blocks[b].Levels.size(); ++l)
      EXPECT_EQ(block->Data.Levels[l]->Id, blocks[b].Levels[l].Id);
    const auto& levels = block->Data.Levels;
    EXPECT_EQ(levels.front()->PreviousLevelId, levels.front()->Id) << "a block's first level";
    EXPECT_EQ(levels.back()->Type, Type::Exam);
    EXPECT_EQ(levels.back()->PreviousLevelId, levels[levels.size() - 2]->Id)
        << "the exam follows the block's last lesson";
    for (std::size_t l = 1; l + 1 < levels.size(); ++l) {
      // The first block is one road: nothing past the first lesson opens before the placement
      // test was played. The second block's lessons open with the block.
      const std::string expected = b == 0 ? levels[l - 1]->Id : levels[l]->Id;
      EXPECT_EQ(levels[l]->PreviousLevelId, expected) << levels[l]->Id;
    }
    for (const auto& level : levels) {
      if (const auto found = types.find(level->Id); found != types.end()) {
        EXPECT_EQ(level->Type, found->second) << level->Id;
      } else if (level != levels.back()) {
        EXPECT_EQ(level->Type, Type::Required) << level->Id;
      }
    }
  }
  const auto map = Load(kSection);
  ASSERT_TRUE(map);
  const auto mapConfig =
      map->LoadAsset<ClassroomSectionMapConfig>(section->SectionConfigRef.Path());
  ASSERT_TRUE(mapConfig);
  EXPECT_FALSE(mapConfig->TilePrefabs.empty());
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(ClassroomContentTest, TheActivityConfigurationFindsTheBananasLessonAndItsView) {
  const auto config = ActivityConfig();
  ASSERT_TRUE(config);
  ASSERT_TRUE(config->_activitiesCollector);
  Ref<ClassroomActivityDescriptor> bananas;
  for (const auto& descriptor : config->_activitiesCollector->Items())
    if (descriptor && descriptor->Name() == kBananasActivity) bananas = descriptor;
  ASSERT_TRUE(bananas);
  EXPECT_EQ(bananas->_mainBundle, kBananas);
  EXPECT_EQ(bananas->_view.BundleName(), kBananas);
  // The lesson's view names the mascot and its sounds of the common bundle, loaded first.
  ASSERT_TRUE(Load("classroom-activities-common"));
  const auto bundle = Load(kBananas);
  ASSERT_TRUE(bundle);
  EXPECT_TRUE(bundle->LoadAsset<Platform::GameObject>(bananas->_view.Path()));
  EXPECT_TRUE(config->MainMusic() && config->LevelMusic());
  ASSERT_TRUE(config->_commonSounds);
  std::vector<std::string> names;
  for (const auto& sound : *config->_commonSounds)
    if (sound) names.push_back(sound->Name());
  for (const char* name : {"island_tap", "button_ui", "level_done", "level_fail", "level_star_1",
                           "level_star_2", "level_star_3"})
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
  EXPECT_GT(config->ActivityResultCheckTimeout(), 0.0f);
  EXPECT_TRUE(ExpectNoErrors());
}

// Spoken numbers, the rewind's phrase and the one-more and one-less templates are in the
// section's localized bundle where the classroom service looks for them.
TEST_F(ClassroomContentTest, ThePhrasesAreWhereTheServiceLooksForThem) {
  const auto bundle = Load(kLocalized);
  ASSERT_TRUE(bundle);
  const std::string root = "Assets/Classroom/Assets/Localization/Math/english/";
  std::vector<std::string> names = {"classroom_nowTryToSolveItYourself"};
  for (int n = 1; n <= 10; ++n) {
    names.push_back("classroom_number_" + std::to_string(n));
    names.push_back("classroom_make_mathrack_oneMore_" + std::to_string(n));
    names.push_back("classroom_make_mathrack_oneLess_" + std::to_string(n));
    names.push_back("Classroom_Math_Block1_Make_Mathrack_OneMoreOneLess_Completed_" +
                    std::to_string(n));
  }
  for (const char* name : {"Welcome", "Explanation", "Mis1", "Mis2"})
    names.push_back(std::string("Classroom_Math_Block1_Drawing_") + name);
  for (const std::string& name : names) {
    const std::string path = root + name + "_english.ogg";
    EXPECT_TRUE(bundle->LoadAsset<Platform::AudioClip>(path)) << path;
  }
  for (const char* name : {"Classroom_goodbye_success", "Classroom_goodbye_failure"})
    EXPECT_TRUE(bundle->LoadAsset<Platform::Object>(root + name + "_english.asset")) << name;
  EXPECT_TRUE(ExpectNoErrors());
}

// Every template the classroom clones instantiates without a load error.
TEST_F(ClassroomContentTest, TheViewsInstantiate) {
  const auto config = Config();
  ASSERT_TRUE(config);
  ASSERT_TRUE(config->_listViewPrefab);
  const auto list = Platform::Object::Instantiate(config->_listViewPrefab->GameObject());
  EXPECT_TRUE(list);
  const auto section = MathConfig();
  ASSERT_TRUE(section);
  for (const auto& block : section->Blocks) {
    ASSERT_TRUE(block && block->ListItem);
    EXPECT_TRUE(Platform::Object::Instantiate(block->ListItem->GameObject()));
  }
  for (const auto& prefab : config->_listViewPrefab->_itemPrefabs) EXPECT_TRUE(prefab);
  ASSERT_TRUE(config->_mapViewPrefab);
  EXPECT_TRUE(Platform::Object::Instantiate(config->_mapViewPrefab->GameObject()));
  Step();
  EXPECT_TRUE(ExpectNoErrors());
}

// The lesson's view, with the common bundle it uses loaded first, as the level loads them.
TEST_F(ClassroomContentTest, TheBananasViewHasTwoRopesOfTenHooks) {
  ASSERT_TRUE(Load("classroom-activities-common"));
  const auto config = ActivityConfig();
  ASSERT_TRUE(config && config->_activitiesCollector);
  Ref<ClassroomActivityDescriptor> bananas;
  for (const auto& descriptor : config->_activitiesCollector->Items())
    if (descriptor && descriptor->Name() == kBananasActivity) bananas = descriptor;
  ASSERT_TRUE(bananas);
  const auto lesson = Template<MathMakeMathrackOneMoreOneLess>(kBananas, bananas->_view.Path());
  ASSERT_TRUE(lesson);
  EXPECT_EQ(lesson->_hooksUpperRope.size(), 10u);
  EXPECT_EQ(lesson->_hooksRope.size(), 10u);
  for (const auto& hook : lesson->_hooksRope) EXPECT_TRUE(hook);
  EXPECT_TRUE(lesson->_bananaTemplate && lesson->_numberTemplate && lesson->_bananaInBasket &&
              lesson->_roundNumberUpper && lesson->_roundNumberLower && lesson->_animator &&
              lesson->_outlineRenderer && lesson->_basketRoot);
  EXPECT_TRUE(lesson->_monkeyFunClip && lesson->_monkeySadClip && lesson->_fruitTakeClip &&
              lesson->_fruitPutClip);
  EXPECT_TRUE(lesson->_mosselSounds);
  EXPECT_TRUE(Platform::Object::Instantiate(lesson->GameObject()));
  Step();
  EXPECT_TRUE(ExpectNoErrors());
}

// The bananas' descriptor chooses its opening phrases and a closing line naming the number.
TEST_F(ClassroomContentTest, TheBananasDescriptorsEventChoosesItsPhrases) {
  const auto bananas = Descriptor(kBananasActivity);
  ASSERT_TRUE(bananas);
  const auto events = bananas->LevelDescriptors();
  ASSERT_TRUE(events);
  ASSERT_EQ(events->size(), 1u);
  const auto& event = events->front();
  ASSERT_TRUE(event);
  const auto descriptors = event->_descriptors.Items();
  ASSERT_TRUE(descriptors);
  ASSERT_EQ(descriptors->size(), 2u);
  const auto starting = (*descriptors)[0].As<StartingPhraseLevelDescriptor>();
  ASSERT_TRUE(starting);
  EXPECT_EQ(starting->_welcomingPhrase, "Classroom_Math_Block1_Make_Mathrack_OneMoreOneLess_Welcome");
  const auto ending = (*descriptors)[1].As<EndingPhraseInsertParameterLevelDescriptor>();
  ASSERT_TRUE(ending);
  EXPECT_EQ(ending->_parameterName, "number");
  EXPECT_EQ(ending->CompletedPhrase(),
            "Classroom_Math_Block1_Make_Mathrack_OneMoreOneLess_Completed_{0}");
  EXPECT_TRUE(ExpectNoErrors());
}

// The bubble's dot patterns are the app's one resource: counts 1 to 5, the 5 on three rows.
TEST_F(ClassroomContentTest, TheNumbersPatternHoldsTheCountsOneToFive) {
  const auto asset = NumbersPattern::Instance();
  ASSERT_TRUE(asset);
  ASSERT_EQ(asset->Patterns().size(), 5u);
  for (std::size_t k = 0; k < 5; ++k) {
    const std::string& pattern = asset->Patterns()[k]._pattern;
    EXPECT_EQ(static_cast<std::size_t>(std::count(pattern.begin(), pattern.end(), '$')), k + 1)
        << pattern;
  }
  EXPECT_EQ(std::count(asset->Patterns()[4]._pattern.begin(), asset->Patterns()[4]._pattern.end(),
                       '\n'),
            2);
  EXPECT_TRUE(ExpectNoErrors());
}

// The tracing lesson: its descriptor with debug levels in the first block, its view with ten
// digits, each with contour curves inside its drawing layer's collider, a completion coefficient
// below 1, a filled picture, stamp material and the "Open" and "Move_out" triggers; the apples,
// the paint brush, the drawing area and the numbers' names.
TEST_F(ClassroomContentTest, TheTracingLessonShipsTenDigitsWithTheirStrokes) {
  ASSERT_TRUE(Load("classroom-activities-common"));
  const auto tracing = Descriptor(kTracingActivity);
  ASSERT_TRUE(tracing);
  EXPECT_EQ(tracing->_mainBundle, kTracing);
  EXPECT_EQ(tracing->_view.BundleName(), kTracing);
  EXPECT_EQ(tracing->DebugBlockIndex(), 0);
  EXPECT_FALSE(tracing->DebugLevels().empty());
  const auto lesson = Template<MathDrawingNumberActivity>(kTracing, tracing->_view.Path());
  ASSERT_TRUE(lesson);
  ASSERT_EQ(lesson->_numberDescriptors.size(), 10u);
  for (std::size_t d = 0; d < 10; ++d) {
    SCOPED_TRACE("digit " + std::to_string(d));
    const auto& digit = lesson->_numberDescriptors[d];
    ASSERT_TRUE(digit);
    const auto layer = digit->DrawingLayer();
    ASSERT_TRUE(layer);
    EXPECT_TRUE(digit->ShowAllMask() && digit->BubblePosition() && digit->CompleteSound());
    ASSERT_TRUE(digit->Animator());
    std::vector<std::string> triggers;
    for (const auto& parameter : digit->Animator()->Parameters()) triggers.push_back(parameter.name);
    EXPECT_NE(std::find(triggers.begin(), triggers.end(), "Open"), triggers.end());
    EXPECT_NE(std::find(triggers.begin(), triggers.end(), "Move_out"), triggers.end());
    EXPECT_GT(layer->_drawingCompleteLengthCoef, 0.0f);
    EXPECT_LT(layer->_drawingCompleteLengthCoef, 1.0f);
    EXPECT_TRUE(layer->FilledSprite() && layer->FilledSprite()->Sprite());
    EXPECT_TRUE(layer->_maskMaterial);
    EXPECT_TRUE(layer->_contourCollisionLayerMask.value & (1 << layer->GameObject()->Layer()));
    const auto collider = layer->GameObject()->GetComponent<Platform::BoxCollider2D>();
    ASSERT_TRUE(collider);
    const Platform::Vector2 half = collider->Size() * 0.5f;
    ASSERT_FALSE(layer->_lines.empty());
    for (const auto& line : layer->_lines) {
      ASSERT_TRUE(line);
      EXPECT_GT(line->Length(), layer->_lineSegmentation);
      // Every contour point must be on the layer's collider, or the finger leaves the digit.
      for (float t = 0.0f; t <= 1.0f; t += 0.05f) {
        const Platform::Vector3 p = line->GetPointAt(t) - layer->Transform()->Position();
        EXPECT_TRUE(std::abs(p.x) < half.x && std::abs(p.y) < half.y) << "at " << t;
      }
    }
  }
  EXPECT_EQ(lesson->_appleTemplates.size(), 2u);
  for (const auto& apple : lesson->_appleTemplates) EXPECT_TRUE(apple);
  EXPECT_TRUE(lesson->_appleCenterPosition && lesson->_boundsCollider && lesson->DrawSound());
  ASSERT_TRUE(lesson->PaintBrush());
  EXPECT_TRUE(lesson->PaintBrush()->GetComponentInChildren<Platform::ParticleSystem>(true));
  EXPECT_EQ(lesson->_numberTids.size(), 100u);
  EXPECT_GT(lesson->DrawingConfig().MeshPointStep, 0.0f);
  EXPECT_TRUE(Platform::Object::Instantiate(lesson->GameObject()));
  Step();
  EXPECT_TRUE(ExpectNoErrors());
}

}  // namespace
}  // namespace Velmoor::App::Classroom
