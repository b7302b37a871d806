/*
 * Builds a whole section map in code and hands its parts to the tests through the fixture's
 * members. The builders feed each other: MakeTemplates fills mapConfig_ and blockTemplate_,
 * MakeSection puts that config and the new section into the fake neighbours, and MakeLoadedView
 * joins both in a live view. MakeTemplates therefore has to run before MakeSection and
 * MakeMapViewTemplate, and both before MakeLoadedView. The fake is shared by the tests and the
 * service container, so a field changed on neighbours_ is what the code under test reads next.
 */
#include "tests/classroom/navigation/SectionMapTestSupport.h"

#include <nlohmann/json.hpp>

#include "classroom/navigation/ClassroomMapMosselView.h"
#include "classroom/navigation/ClassroomSectionMapItemView.h"
#include "classroom/navigation/ClassroomSectionMapSubState.h"
#include "classroom/navigation/ClassroomSectionMapTutorialHandHierarchy.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/core/services/ServiceContainerLayer.h"
#include "framework/engine/animation/AnimatorStateReactorBehaviour.h"
#include "framework/engine/scene/DraggableCamera.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/SkeletonRenderer.h"
#include "platform/animation/AnimatorStateInfo.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoor::App::Classroom::Testing {

using Platform::Ref;

// Works synchronously: the window object, its informer and the controller exist and Initialize has
// run before `created` is called. The controller is also kept in the fake, so a test can reach it
// after the callback returns, and a second call replaces it.
void FakeMapNeighbours::OpenMapWindow(
    Base::Action<const std::shared_ptr<ClassroomSectionMapViewController>&> created) {
  ++WindowsOpened;
  auto window = Platform::GameObject::Create("MapWindow");
  const auto informer = window->AddComponent<ClassroomSectionMapViewInformer>();
  Controller = std::make_shared<ClassroomSectionMapViewController>(informer);
  Controller->Initialize();
  created(Controller);
}

void SectionMapTest::SetUp() {
  EngineTest::SetUp();
  // The last played level is static state that outlives a test, so it is cleared here and again in
  // TearDown; otherwise one test's level could leak into the next.
  ClassroomSectionMapSubState::ResetLastPlayedLevel();
  neighbours_ = std::make_shared<FakeMapNeighbours>();
  // The container gets the same object that neighbours_ holds, registered under its interface,
  // which lets tests change its answers after registration.
  Quarn::Service::ServiceContainer::PermanentServices()->Add<IClassroomSectionMapNeighbours>(
      neighbours_);
  templates_ = CreateObject("Templates");
  // Templates are ordinary scene objects, so their root stands far from the origin, where the
  // loaded maps are placed.
  templates_->Transform()->SetPosition({1000.0f, 1000.0f, 0.0f});
}

void SectionMapTest::TearDown() {
  // The permanent layer would otherwise carry this test's fake into the next one. It is disposed
  // while the engine is still up.
  Quarn::Service::ServiceContainer::Dispose(Quarn::Service::ServiceContainer::PermanentLayerId);
  ClassroomSectionMapSubState::ResetLastPlayedLevel();
  EngineTest::TearDown();
}

// The controller has a single state, "Idle", that carries all three reactors, so they can be found
// without playing any transition. Tests raise their events by hand through FireReactors instead of
// waiting for an animation to reach them.
Ref<Platform::Animator> SectionMapTest::MakeTotemAnimator(const Ref<Platform::Transform>& parent) {
  const auto animator = CreateWith<Platform::Animator>("TotemAnimator", parent);
  // The `_tag` written here is what FireReactors later compares with Tag(), so the strings used
  // below and in the tests must match exactly.
  auto reactor = [](const char* tag) {
    return nlohmann::json{{"type", "Velmoor.Lib.Animation.AnimatorStateReactorBehaviour"},
                          {"fields", {{"_tag", tag}}}};
  };
  nlohmann::json document = {
      {"parameters",
       {{{"name", "Skin"}, {"type", "Int"}},
        {{"name", "Status"}, {"type", "Int"}},
        {{"name", "Loading"}, {"type", "Float"}},
        {{"name", "Stars_count"}, {"type", "Int"}},
        {{"name", "StarsShowAnimated"}, {"type", "Bool"}},
        {{"name", "NoMove"}, {"type", "Bool"}},
        {{"name", "Glow"}, {"type", "Bool"}},
        {{"name", "Tap"}, {"type", "Trigger"}},
        {{"name", "Tap_open"}, {"type", "Trigger"}}}},
      {"layers",
       {{{"name", "Base"},
         {"states",
          {{{"name", "Idle"},
            {"behaviours",
             {reactor("StarsShowEnded"), reactor("UnlockedCompleted"), reactor("TapEnded")}}}}}}}}};
  animator->SetRuntimeAnimatorController(Platform::AnimatorController::FromJson(document, "Totem"));
  return animator;
}

// Listeners receive a default-constructed state info, so they can rely on the event but not on its
// contents. The tag is compared as an optional: a reactor without a tag never matches, not even
// when `tag` is empty. An unknown tag raises nothing and reports nothing.
void SectionMapTest::FireReactors(const Ref<Platform::Animator>& animator, const std::string& tag) {
  const Platform::AnimatorStateInfo info{};
  for (const auto& reactor : animator->GetBehaviours<Lib::Animation::AnimatorStateReactorBehaviour>())
    if (reactor->Tag() == std::optional<std::string>(tag)) reactor->InRange().Raise(info);
}

// Fills a fresh map config, then builds one marker of the requested kind and last the block that
// refers to it. Both marker kinds end up in markerTemplate_ through their common base type, so the
// code after the branch doesn't depend on the kind.
void SectionMapTest::MakeTemplates(MarkerKind kind) {
  mapConfig_ = Platform::ScriptableObject::CreateInstance<ClassroomSectionMapConfig>();
  // The widths decide where blocks start. A block of T10 and T5 is 10.23 + 5 = 15.23 wide, so the
  // next block begins at 15.23; adding T8 brings the map to 23.23. Tests assert these sums, so a
  // change here changes their numbers.
  for (const auto& [id, width] : std::vector<std::pair<std::string, float>>{
           {"T10", 10.23f}, {"T5", 5.0f}, {"T8", 8.0f}}) {
    const auto tile = CreateWith<ClassroomSectionMapTileView>("Tile" + id, templates_->Transform());
    tile->Id = id;
    tile->Width = width;
    mapConfig_->TilePrefabs.push_back(tile);
  }
  const auto tree = CreateWith<ClassroomSectionMapItemView>("Tree", templates_->Transform());
  tree->Id = "Tree";
  tree->GameObject()->AddComponent<Platform::SpriteRenderer>();
  mapConfig_->EnvironmentPrefabs.push_back(tree);

  if (kind == MarkerKind::Plain) {
    const auto marker = CreateWith<ClassroomSectionMapLevelView>("Marker", templates_->Transform());
    const auto root = marker->Transform();
    marker->Renderer = marker->GameObject()->AddComponent<Platform::SpriteRenderer>();
    marker->Renderer->SetSortingOrder(10);
    marker->StarsParent = CreateObject("Stars", root);
    for (int i = 0; i < 3; ++i)
      marker->Stars.push_back(CreateObject("Star" + std::to_string(i), marker->StarsParent->Transform())->Transform());
    marker->TitleRoot = CreateObject("TitleRoot", root);
    marker->DownloadProgress = CreateObject("DownloadProgress", root);
    marker->OpenFx = CreateObject("OpenFx", root);
    // This child alone starts inactive; the other marker children keep the state they were created
    // with.
    marker->OpenFx->SetActive(false);
    // Every style value from 0 to 10 gets its own three objects; type 3, for example, owns Back3,
    // Icon3 and IconDone3. The same objects also go into the flat lists, giving 11 entries in
    // Backs and 22 in Icons, so a style's objects can be found in both places.
    for (int type = 0; type <= 10; ++type) {
      ClassroomSectionMapLevelView::Style style;
      style.Type = static_cast<ClassroomSectionMapLevelView::StyleType>(type);
      style.Back = CreateObject("Back" + std::to_string(type), root);
      style.Icon = CreateObject("Icon" + std::to_string(type), root);
      style.IconCompleted = CreateObject("IconDone" + std::to_string(type), root);
      marker->Backs.push_back(style.Back);
      marker->Icons.push_back(style.Icon);
      marker->Icons.push_back(style.IconCompleted);
      marker->Styles.push_back(style);
    }
    markerTemplate_ = marker;
  } else {
    const auto marker = CreateWith<ClassroomSectionMapTotemLevelView>("Totem", templates_->Transform());
    const auto root = marker->Transform();
    marker->Renderer = marker->GameObject()->AddComponent<Platform::SpriteRenderer>();
    marker->TotemAnimator = MakeTotemAnimator(root);
    marker->TotemMecanim = CreateWith<Platform::SkeletonRenderer>("Mecanim", root);
    marker->Icon = CreateWith<Platform::SpriteRenderer>("Icon", root);
    marker->DownloadProgress = CreateObject("DownloadProgress", root);
    for (int i = 0; i < 3; ++i) {
      marker->Stars.push_back(CreateObject("Star" + std::to_string(i), root)->Transform());
      marker->StarsMasks.push_back(CreateObject("Mask" + std::to_string(i), root)->Transform());
    }
    marker->TotemMaterials.push_back(Platform::Material::Create(Ref<Platform::Shader>{}));
    // One material is shared by all seven skins, so comparing disabled materials shows that a
    // marker is disabled but not which skin it has.
    const auto disabled = Platform::Material::Create(Ref<Platform::Shader>{});
    // Skins start at 1 while the states below start at 0, so skin value 0 has no entry in the
    // list.
    for (int type = 1; type <= 7; ++type) {
      ClassroomSectionMapTotemLevelView::Skin skin;
      skin.Type = static_cast<ClassroomSectionMapLevelBaseView::SkinType>(type);
      skin.ShowStarts = true;
      skin.DisableMaterials.push_back(disabled);
      marker->Skins.push_back(skin);
    }
    for (int type = 0; type <= 6; ++type) {
      ClassroomSectionMapTotemLevelView::State state;
      state.Type = static_cast<ClassroomSectionMapLevelBaseView::StateType>(type);
      // Stars are allowed in the Completed state only and disabled materials in the Blocked state
      // only; the other states have both flags off.
      state.ShowStarts = state.Type == ClassroomSectionMapLevelBaseView::StateType::Completed;
      state.UseDisabledMaterials = state.Type == ClassroomSectionMapLevelBaseView::StateType::Blocked;
      marker->States.push_back(state);
    }
    markerTemplate_ = marker;
  }

  blockTemplate_ = CreateWith<ClassroomSectionMapBlockView>("Block", templates_->Transform());
  blockTemplate_->TilesFolder = CreateObject("Tiles", blockTemplate_->Transform())->Transform();
  blockTemplate_->EnvironmentFolder = CreateObject("Environment", blockTemplate_->Transform())->Transform();
  blockTemplate_->LevelsFolder = CreateObject("Levels", blockTemplate_->Transform())->Transform();
  // Needs the marker from the branch above. It is the only level prefab assigned, even though the
  // default section also contains an exam level.
  blockTemplate_->RequiredLevelPrefab = markerTemplate_;
}

// Makes a new template on each call and takes its block prefab from blockTemplate_, which is empty
// until MakeTemplates has run.
Ref<ClassroomSectionMapView> SectionMapTest::MakeMapViewTemplate() {
  const auto view = CreateWith<ClassroomSectionMapView>("MapView", templates_->Transform());
  const auto root = view->Transform();
  const auto camera = CreateWith<Platform::Camera>("MapCamera", root);
  camera->SetOrthographic(true);
  // Half the visible height is 5 and the aspect is 2, so the view is 2 * 5 * 2 = 20 units wide.
  // The bounds and edge marker checks rest on that width.
  camera->SetOrthographicSize(5.0f);
  camera->SetAspect(2.0f);
  camera->GameObject()->AddComponent<Lib::Cameras::DraggableCamera>();
  camera->GameObject()->AddComponent<Lib::Cameras::BoundedCamera>();
  view->MapCamera = camera;
  // The mascot and the two edge points are children of the camera, so they travel with it and
  // their local positions are relative to the view's centre.
  view->Mossel = CreateWith<ClassroomMapMosselView>("Mossel", camera->Transform());
  view->TutorHandHierarchy = CreateObject("Hand", root);
  view->TutorHandHierarchy->AddComponent<ClassroomSectionMapTutorialHandHierarchy>();
  view->BlocksParent = CreateObject("Blocks", root)->Transform();
  view->LeftCameraPoint = CreateObject("Left", camera->Transform())->Transform();
  view->RighCameratPoint = CreateObject("Right", camera->Transform())->Transform();
  view->BlockPrefab = blockTemplate_;
  // The map's camera bounds are in the view's own space: the template stays at the origin.
  root->SetParent(nullptr, false);
  root->SetPosition({0.0f, 0.0f, 0.0f});
  return view;
}

// Builds two parallel descriptions of the same blocks: the layout in sectionConfig_ and the
// runtime records in section_. Each call replaces both, then publishes them through the fake
// neighbours, so objects taken from an earlier section are no longer the current ones.
void SectionMapTest::MakeSection(const std::vector<TestBlock>& blocks) {
  sectionConfig_ = Platform::ScriptableObject::CreateInstance<ClassroomSectionConfig>();
  sectionConfig_->SetName("MathSection");
  section_ = std::make_shared<ClassroomSectionData>();
  section_->Id = "MathSection";
  section_->Type = "MathSection";
  for (const TestBlock& block : blocks) {
    const auto blockConfig = Platform::ScriptableObject::CreateInstance<ClassroomSectionMapBlockConfig>();
    blockConfig->MapTid = "map_" + block.Id;
    blockConfig->Data.Id = block.Id;
    blockConfig->Data.Tiles = block.Tiles;
    auto record = std::make_shared<ClassroomBlockData>();
    record->Id = block.Id;
    record->SectionId = section_->Id;
    for (const TestLevel& level : block.Levels) {
      auto place = std::make_shared<ClassroomSectionMapBlockData::Level>();
      place->Id = level.Id;
      place->PreviousLevelId = level.PreviousLevelId;
      place->Title = level.Id;
      place->Type = level.Type;
      place->Position = {level.X, 0.0f, 0.0f};
      blockConfig->Data.Levels.push_back(place);
      auto data = std::make_shared<ClassroomLevelData>();
      data->Id = level.Id;
      data->BlockId = block.Id;
      data->Icon = level.Icon;
      data->ComingSoon = level.ComingSoon;
      data->Result = level.Result;
      // The activity's "Bananas" is the key under which the descriptor is registered at the end of
      // this method; a different name would make GetActivityBundles return nullopt.
      data->Activities.push_back({level.Id + "_0", level.Id, "Bananas", {}});
      // The record holds the very place object that was pushed into the block config, not a copy.
      data->MapLevel = place;
      record->Levels.push_back(data);
    }
    // Linked as the progress store links them.
    for (const auto& data : record->Levels) {
      const auto& place = data->MapLevel;
      // A level that names itself as its predecessor starts the road and gets no back link. For
      // MathBlock1Level2, which names MathBlock1Level1, the links are set in both directions. The
      // pass runs after all records of the block exist, so a predecessor may be listed later than
      // its follower.
      if (place->PreviousLevelId == place->Id) continue;
      const auto previous = record->GetLevel(place->PreviousLevelId);
      // The lookup covers this block only, so a predecessor in another block, or a misspelled one,
      // leaves the level unlinked without an error.
      if (!previous) continue;
      data->PreviousMapLevel = previous->MapLevel;
      data->PreviousLevelData = previous;
      previous->NextLevelData = data;
    }
    sectionConfig_->Blocks.push_back(blockConfig);
    section_->Blocks.push_back(record);
  }
  // Read only after every block config has been added, since the map data is derived from that
  // list.
  mapData_ = sectionConfig_->GetSectionMapData();

  config_ = Platform::ScriptableObject::CreateInstance<ClassroomConfig>();
  const auto collector = Platform::ScriptableObject::CreateInstance<ClassroomSectionsFolderCollector>();
  collector->SetItems({sectionConfig_});
  config_->_sectionsCollector = collector;
  config_->_commonActivitiesBundles = {"common"};
  neighbours_->Config = config_;
  // Copies the reference as it is now; calling MakeTemplates afterwards would leave the fake with
  // the old map config.
  neighbours_->MapConfig = mapConfig_;
  neighbours_->SectionId = section_->Id;
  neighbours_->Section = section_;
  neighbours_->Descriptors["Bananas"] = {"bananas", {"math-common", "bananas"}};
}

void SectionMapTest::MakeDefaultSection(std::int32_t level1Result, std::int32_t level2Result) {
  using LevelType = ClassroomSectionMapBlockData::LevelType;
  // Level positions are offsets within their block: 2 and 6 lie on T10, and 12 lies on T5, which
  // spans 10.23 to 15.23. The exam and the level of block 2 give no result and so keep the default
  // of -1, never played.
  MakeSection({{"MathBlock1",
                {"T10", "T5"},
                {{"MathBlock1Level1", "MathBlock1Level1", 2.0f, LevelType::Required, level1Result},
                 {"MathBlock1Level2", "MathBlock1Level1", 6.0f, LevelType::Required, level2Result},
                 {"MathBlock1Level3", "MathBlock1Level2", 12.0f, LevelType::Exam}}},
               {"MathBlock2",
                {"T8"},
                {{"MathBlock2Level1", "MathBlock2Level1", 3.0f, LevelType::Required}}}});
}

// Needs MakeTemplates and a section first. An empty `blockId` loads the whole section, an id loads
// that block alone. The instance is a separate object from its template, and it is placed at the
// origin so that world and map coordinates agree in the assertions.
Ref<ClassroomSectionMapView> SectionMapTest::MakeLoadedView(const std::optional<std::string>& blockId) {
  const auto view = Platform::Object::Instantiate(MakeMapViewTemplate());
  view->Transform()->SetParent(nullptr, false);
  view->Transform()->SetPosition({0.0f, 0.0f, 0.0f});
  // Init comes before the layout is loaded. The callback captures the fixture and appends the
  // clicked level's id, so clicks_ keeps the order and repeats of clicks.
  view->Init([this](const ClassroomSectionMapView::LevelViewRef& level) { clicks_.push_back(level->Id); });
  view->LoadMapData(mapConfig_, section_, mapData_, blockId);
  return view;
}

// Searches the blocks in order and returns the shared record itself, so tests can edit results or
// locks through it. An unknown id gives nullptr, which most callers dereference directly, and
// section_ must already have been made.
std::shared_ptr<ClassroomLevelData> SectionMapTest::Level(const std::string& id) const {
  for (const auto& block : section_->Blocks)
    if (auto level = block->GetLevel(id)) return level;
  return nullptr;
}

}  // namespace Velmoor::App::Classroom::Testing
