// The shipped colouring content loaded as the game loads it: the descriptor from the resources,
// the game's bundle with its configuration and every template it names, the localized bundle's
// greeting, each room's header and content with its room and pictures, and the learning plan's
// colouring level. Each loads without a load error and holds the components the game looks for.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "framework/engine/scene/DraggableCamera.h"
#include "framework/math/geometry/Triangulator.h"
#include "games/colouring/ArtgameGameContent.h"
#include "games/colouring/ArtgameLearningPlanLevelDescriptor.h"
#include "games/colouring/data/ArtgameConfig.h"
#include "games/colouring/data/ArtgameSelectableLevel.h"
#include "games/colouring/drawing/ArtgameDrawingInformer.h"
#include "games/colouring/drawing/ArtgameDrawingView.h"
#include "games/colouring/gallery/ArtgameGalleryPictureInformer.h"
#include "games/colouring/gallery/ArtgameInformer.h"
#include "games/colouring/gallery/ArtgameLocalizedAudioConfig.h"
#include "games/colouring/gallery/ArtgameRoomInformer.h"
#include "games/colouring/gallery/ArtgameSelectModeView.h"
#include "games/colouring/layers/ArtgameAreaDrawingLayerComponent.h"
#include "games/colouring/layers/ArtgameLineDrawingLayerComponent.h"
#include "games/colouring/layers/SubAreaLayerComponent.h"
#include "platform/animation/Animator.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/BundleWriter.h"
#include "platform/assets/Resources.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "shell/app/levels/NavigationPanel.h"
#include "shell/app/ui/windows/SimpleExitButtonView.h"
#include "tests/shell/app/ShellAppTest.h"
#include "tests/support/Gcc12StringBounds.h"

namespace Velmoor::App::Artgame {
namespace {

using Platform::Ref;
namespace fs = std::filesystem;

constexpr const char* kShippedGameBundle = "artgame-content";
constexpr const char* kShippedLocalized = "artgame-content-loc-english";

// Each test builds its own set of loaded bundles through this fixture. Load packs and loads one
// folder, LoadRooms calls it for each room's header and content, and Template picks a component
// out of a loaded prefab. The tests look content bundles up later among all loaded bundles, so the
// loads have to come before those lookups.
class ColouringContentTest : public ::Velmoor::App::Testing::ShellAppTest {
 protected:
  // The folder's bundle, packed as the build packs it and loaded into memory.
  Ref<Platform::AssetBundle> Load(const std::string& name) {
    Platform::BundleWriter::Packed packed =
        Platform::BundleWriter::Pack(name, fs::path(FUNVALE_CONTENT_DIR) / "Bundles" / name);
    // The entry is taken by reference and filled before loading, so the buffer given to
    // LoadFromMemory belongs to the fixture and outlives this call. Nodes of a std::map stay put,
    // so loading further bundles doesn't move earlier buffers. Loading the same name twice in one
    // test would replace the bytes behind the first load.
    auto& bytes = packed_[name];
    bytes = std::move(packed.bytes);
    return Platform::AssetBundle::LoadFromMemory(bytes);
  }
  template <class C>
  static Ref<C> Template(const Ref<Platform::AssetBundle>& bundle, const std::string& path) {
    // A missing prefab is recorded with its path but doesn't end the test here. The empty Ref that
    // follows makes the caller's own ASSERT stop before anything is dereferenced.
    const auto object = bundle->LoadAsset<Platform::GameObject>(path);
    EXPECT_TRUE(object) << path;
    return object ? object->GetComponentInChildren<C>(true) : Ref<C>{};
  }
  // The descriptor comes from the resources and not from a bundle, so a test can take it before
  // its first Load and read the bundle names and paths from it.
  static Ref<ArtgameGameContent> Content() {
    return Platform::Resources::Load<ArtgameGameContent>("Configs/Contents/Artgame");
  }
  // Each room's level from its header bundle, with the room's content bundle loaded beside it.
  std::vector<Ref<ArtgameSelectableLevel>> LoadRooms(ArtgameGameContent& content) {
    std::vector<Ref<SelectableLevel>> levels;
    for (const std::string& header : content.AdditionalContentBundleNames()) {
      // The list also may hold bundles that aren't rooms, which this skips. A name with "-level-"
      // is taken as a header, and its partner is that name plus "-content": "x-level-1" needs
      // "x-level-1-content".
      if (header.find("-level-") == std::string::npos) continue;
      const auto bundle = Load(header);
      // A header that fails to load skips the attempt at its content. The failure isn't fatal, so
      // the remaining rooms are still tried, and ADD_FAILURE is allowed in a function that returns
      // a value, which ASSERT macros are not.
      if (!bundle || !Load(header + "-content")) {
        ADD_FAILURE() << header;
        continue;
      }
      // The header is searched by type and not by a fixed path: each asset is asked for as a
      // level, and those that give none are passed over.
      for (const std::string& path : bundle->GetAllAssetPaths())
        if (const auto level = bundle->LoadAsset<ArtgameSelectableLevel>(path)) {
          levels.push_back(level);
          // The key is the address of the level object. A later lookup works only because the
          // content hands back these same objects from Levels().
          headerOf_[level.Get()] = {header, path};
        }
    }
    // The returned rooms are those the content reports after taking the levels in, not the local
    // list, so the callers' checks also cover AppendLevels and Levels.
    content.AppendLevels(levels);
    return content.Levels();
  }

  std::map<std::string, std::vector<std::uint8_t>> packed_;
  // Each room's header bundle and asset path.
  std::map<const ArtgameSelectableLevel*, std::pair<std::string, std::string>> headerOf_;
};

TEST_F(ColouringContentTest, TheGamesBundleHoldsItsConfigurationRootViewsAndHand) {
  const auto content = Content();
  ASSERT_TRUE(content);
  EXPECT_EQ(static_cast<int>(content->ID()), 8);
  EXPECT_EQ(content->SaveFileName(), "artgame.json");
  EXPECT_FALSE(content->LoadLevelsWithGame());
  EXPECT_EQ(content->GetBundleNameForLanguage("English"), kShippedLocalized);
  // Asking for room 1 gives the same bundle as asking without a room, so in the shipped content
  // the first room has no localized bundle of its own.
  EXPECT_EQ(content->GetBundleNameForLanguage("English", 1), kShippedLocalized);
  EXPECT_GT(content->GetLocalizedVolume({"English"}), 0.0f);
  const auto bundle = Load(kShippedGameBundle);
  ASSERT_TRUE(bundle);
  // The path is read from the descriptor, so this fails if the descriptor and the packed bundle
  // disagree about where the configuration lies.
  const auto config = bundle->LoadAsset<ArtgameConfig>(content->Config().Path());
  ASSERT_TRUE(config);
  // The references are joined in one check, so a failure says that one of them is empty but not
  // which.
  EXPECT_TRUE(config->MusicTheme() && config->GreetingSound() && config->HelloSound() &&
              config->WannaDrawMoreSound() && config->LineMaterial());
  EXPECT_GT(config->MeshPointStep(), 0.0f);
  // These must be fatal, because the checks below call through the three views.
  ASSERT_TRUE(config->GalleryView() && config->DrawingView() && config->SelectModeView());
  EXPECT_TRUE(config->GalleryView()->GetComponent<SimpleExitButtonViewInformer>());
  EXPECT_TRUE(config->GalleryView()->GetComponentInChildren<NavigationPanel>(true));
  EXPECT_TRUE(config->DrawingView()->GetComponent<ArtgameDrawingView>());
  EXPECT_TRUE(config->SelectModeView()->GetComponent<ArtgameSelectModeViewInformer>());
  ASSERT_TRUE(config->HelpHand());
  EXPECT_TRUE(config->HelpHand()->GetComponentInChildren<Platform::Animator>(true))
      << "the hand plays its Show trigger";
  const auto root =
      Template<ArtgameInformer>(bundle, "Assets/AssetBundle/Artgame/Prefab/Artgame.prefab");
  ASSERT_TRUE(root);
  ASSERT_TRUE(root->Camera());
  EXPECT_TRUE(root->Camera()->Orthographic());
  // This stands last so that it covers all the loads and lookups above it.
  EXPECT_TRUE(ExpectNoErrors());
}

TEST_F(ColouringContentTest, TheLocalizedBundleGivesTheRabbitsGreetingTriggers) {
  const auto bundle = Load(kShippedLocalized);
  ASSERT_TRUE(bundle);
  const auto paths = bundle->GetAllAssetPaths();
  // The leading slash makes the suffix match a whole file name: "/Audio.asset" is found at the end
  // of "a/Audio.asset" but not of "a/OldAudio.asset".
  FUNVALE_GCC12_STRING_BOUNDS_BEGIN
  const std::string file = std::string("/") + ArtgameLocalizedAudioConfig::AssetName;
  FUNVALE_GCC12_STRING_BOUNDS_END
  const auto path = std::find_if(paths.begin(), paths.end(),
                                 [&file](const std::string& p) { return p.ends_with(file); });
  ASSERT_NE(path, paths.end());
  const auto config = bundle->LoadAsset<ArtgameLocalizedAudioConfig>(*path);
  ASSERT_TRUE(config);
  // Without this check an empty list would pass, since the loop below would have nothing to test.
  ASSERT_FALSE(config->RabbitGreetingSoundAnimationTriggers().empty());
  for (const SoundAnimationTrigger& trigger : config->RabbitGreetingSoundAnimationTriggers()) {
    EXPECT_GE(trigger.Time, 0.0f);
    EXPECT_FALSE(trigger.TriggerName.empty());
  }
  EXPECT_TRUE(ExpectNoErrors());
}

// Each room's template hangs its pictures in the order of the level's templates, with a camera
// that the room drags and the rabbit; every picture's template is the picture view over a layer
// of regions and a layer of lines.
TEST_F(ColouringContentTest, EachRoomHangsItsPicturesWhoseTemplatesHaveBothLayerKinds) {
  const auto content = Content();
  ASSERT_TRUE(content);
  ASSERT_TRUE(Load(kShippedGameBundle)) << "the rooms use the game's materials and sounds";
  const auto rooms = LoadRooms(*content);
  // The exact count keeps the loop from passing over an empty or partly loaded list. It has to
  // change when a room is added to the shipped content.
  ASSERT_EQ(rooms.size(), 2u);
  for (const auto& room : rooms) {
    SCOPED_TRACE(room->RoomName());
    // LoadRooms loads the content bundles without returning them, so the room's bundle is found
    // again by the name in its own reference.
    const auto bundle = Platform::AssetBundle::GetAllLoadedAssetBundles();
    const auto contentBundle = std::find_if(bundle.begin(), bundle.end(), [&](const auto& b) {
      return b->Name() == room->Room.BundleName();
    });
    ASSERT_NE(contentBundle, bundle.end());
    const auto informer = Template<ArtgameRoomInformer>(*contentBundle, room->Room.Path());
    ASSERT_TRUE(informer);
    ASSERT_TRUE(informer->Camera());
    EXPECT_TRUE(informer->DraggableCamera());
    EXPECT_TRUE(informer->_welcomingAnimator && informer->_main && informer->LeftBorder() &&
                informer->RightBorder());
    // Comparing whole vectors checks order and number as well as names: pictures hung as Dog, Cat
    // don't match templates listed as Cat, Dog.
    std::vector<std::string> hung;
    for (const auto& picture : informer->Pictures()) hung.push_back(picture->PictureName());
    EXPECT_EQ(hung, room->DrawingNames());
    for (const std::string& name : room->DrawingNames()) {
      SCOPED_TRACE(name);
      // The name is looked for as a whole folder, with a slash on both sides, so "Cat" matches
      // ".../Cat/Drawing.prefab" but not ".../Cats/Drawing.prefab".
      const auto reference =
          std::find_if(room->Drawings.begin(), room->Drawings.end(), [&](const auto& drawing) {
            return drawing.Path().find("/" + name + "/") != std::string::npos;
          });
      ASSERT_NE(reference, room->Drawings.end());
      const auto picture = Template<ArtgameDrawingInformer>(*contentBundle, reference->Path());
      ASSERT_TRUE(picture);
      const auto object = picture->GameObject();
      const auto areas = object->GetComponentsInChildren<ArtgameAreaDrawingLayerComponent>(true);
      const auto lines = object->GetComponentsInChildren<ArtgameLineDrawingLayerComponent>(true);
      // A picture without layers has to fail here, because the two loops below would simply run
      // zero times.
      ASSERT_FALSE(areas.empty());
      ASSERT_FALSE(lines.empty());
      for (const auto& area : areas) EXPECT_FALSE(area->Areas().empty());
      for (const auto& line : lines) EXPECT_FALSE(line->Curves().empty());
    }
  }
  EXPECT_TRUE(ExpectNoErrors());
}

// The plan's colouring level names a room of the content and a picture of that room.
TEST_F(ColouringContentTest, ThePlansColouringLevelIsAPictureOfARoom) {
  const auto content = Content();
  ASSERT_TRUE(content);
  ASSERT_TRUE(Load(kShippedGameBundle));
  const auto rooms = LoadRooms(*content);
  const auto plan = Load("learningplan-content");
  ASSERT_TRUE(plan);
  int descriptors = 0;
  for (const std::string& path : plan->GetAllAssetPaths()) {
    // The plan holds other kinds of assets too, so each is loaded by its base type and then cast.
    // Those that aren't colouring descriptors come out empty and are skipped.
    const auto descriptor =
        plan->LoadAsset<Platform::ScriptableObject>(path).As<ArtgameLearningPlanLevelDescriptor>();
    if (!descriptor) continue;
    ++descriptors;
    SCOPED_TRACE(descriptor->Name());
    // The descriptor refers to its level by bundle and path, not by object, so the match goes
    // through the pair LoadRooms noted for each level. Both parts must agree.
    const auto room = std::find_if(rooms.begin(), rooms.end(), [&](const auto& r) {
      const auto& [header, levelPath] = headerOf_[r.Get()];
      return header == descriptor->_level.BundleName() && levelPath == descriptor->_level.Path();
    });
    ASSERT_NE(room, rooms.end());
    const auto names = (*room)->DrawingNames();
    EXPECT_NE(std::find(names.begin(), names.end(), descriptor->Image), names.end());
  }
  // The count makes a plan without a colouring level fail instead of passing untested. A second
  // colouring level would need a new number here.
  EXPECT_EQ(descriptors, 1);
  EXPECT_TRUE(ExpectNoErrors());
}

// A region's shapes are its outline's samples cut into triangles: at full size while it is
// coloured and at a thumbnail's scale (a third here) on the wall, where its curve is shorter and
// sampled at fewer points. The thumbnail's shape keeps the region's (a coarse one cuts the
// finished paint short), and the triangles cover the whole shape, so paint shows everywhere
// inside it.
TEST_F(ColouringContentTest, EveryRegionIsCutWholeAtFullSizeAndAsAThumbnail) {
  const auto content = Content();
  ASSERT_TRUE(content);
  ASSERT_TRUE(Load(kShippedGameBundle));
  const auto rooms = LoadRooms(*content);
  // This list is taken after LoadRooms, so that it includes the rooms' content bundles.
  const auto bundles = Platform::AssetBundle::GetAllLoadedAssetBundles();
  // The shoelace formula, with the modulo closing the outline from its last point to its first.
  // For (0,0), (4,0), (0,3) the terms are 0, 12 and 0, so the area is 6. The absolute value makes
  // the winding direction irrelevant.
  const auto area = [](const std::vector<Platform::Vector2>& points) {
    float twice = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const auto& a = points[i];
      const auto& b = points[(i + 1) % points.size()];
      twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2.0f;
  };
  int regions = 0;
  // The full-size area of every region's outline samples, by picture and region.
  std::map<std::string, float> fullSize;
  for (const auto& room : rooms) {
    for (const auto& reference : room->Drawings) {
      const auto bundle = std::find_if(bundles.begin(), bundles.end(), [&](const auto& b) {
        return b->Name() == reference.BundleName();
      });
      ASSERT_NE(bundle, bundles.end());
      const auto picture = (*bundle)->LoadAsset<Platform::GameObject>(reference.Path());
      ASSERT_TRUE(picture);
      // Full size must come first: it fills fullSize, which the smaller scale then reads. In the
      // other order the lookup would create a zero and compare against it.
      for (const float scale : {1.0f, 0.3f}) {
        // Each scale gets a fresh clone, so the template stays unscaled and no points are carried
        // over from the other pass.
        const auto clone = Platform::Object::Instantiate(picture);
        // The scale is set before the outlines are generated, because the number of samples
        // depends on it.
        clone->Transform()->SetLocalScale({scale, scale, scale});
        for (const auto& layer :
             clone->GetComponentsInChildren<ArtgameAreaDrawingLayerComponent>(true)) {
          int index = 0;
          for (const auto& region : layer->Areas()) {
            SCOPED_TRACE(reference.Path() + " " + region->GameObject()->Name() + " at " +
                         std::to_string(scale));
            region->InitializeThumbnail(index++, layer.Get());
            region->GeneraterOutlinePointsFromCurve(true);
            // Both point lists are visited by address, taken after generation, and the address
            // later tells which of the two is in hand for the key.
            for (const auto* shape : {&region->ContourPoints(), &region->OutlinePoints()}) {
              std::vector<Platform::Vector2> points;
              for (const auto& p : *shape) points.push_back({p.x, p.y});
              // Fewer than three points enclose nothing, and the area checks below would then
              // compare zero with zero.
              ASSERT_GE(points.size(), 3u);
              const std::string key = reference.Path() + region->GameObject()->Name() +
                                      (shape == &region->ContourPoints() ? "/contour" : "/outline");
              // The areas are compared without rescaling, so the points are expected in the
              // region's own unscaled units. Points in scaled units would give 0.3 * 0.3 = 0.09 of
              // the full area, far outside the 5% allowed.
              if (scale == 1.0f)
                fullSize[key] = area(points);
              else
                EXPECT_NEAR(area(points), fullSize[key], 0.05f * fullSize[key]);
              const auto triangles =
                  Quarn::Engine::MeshGeneration::Triangulator(points).Triangulate();
              // The indices are read in threes and the triangle areas summed. A 2 by 2 square cut
              // into two triangles gives 2 + 2 = 4, its whole area; a missing triangle leaves the
              // sum short, and overlapping ones push it over.
              float cut = 0.0f;
              for (std::size_t t = 0; t + 2 < triangles.size(); t += 3)
                cut += area(
                    {points[triangles[t]], points[triangles[t + 1]], points[triangles[t + 2]]});
              EXPECT_NEAR(cut, area(points), 1e-3f * area(points));
            }
            // Counted at full size only, so that a region visited at both scales counts once.
            if (scale == 1.0f) ++regions;
          }
        }
        // The clone is removed before the next scale or picture, so instances don't pile up in the
        // scene.
        Platform::Object::DestroyImmediate(clone);
      }
    }
  }
  EXPECT_EQ(regions, 7);
  EXPECT_TRUE(ExpectNoErrors());
}

}  // namespace
}  // namespace Velmoor::App::Artgame
