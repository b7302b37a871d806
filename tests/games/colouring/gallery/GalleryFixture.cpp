/*
 * Builds a small but complete gallery game for the tests out of JSON documents written in code.
 * The document helpers describe prefabs, levels and configurations; Prepare packs their text into
 * bundles, describes the game content and starts the services, and Start then puts the voices into
 * the loaded configuration and runs the game state on the app machine. A test calls Prepare first,
 * changes saved records or room templates next, and calls Start last, because the shown room is
 * built from what it finds then. The remaining helpers look into the running game, send pointer
 * events to its pictures or make sounds. Content, machine and state are shared through the
 * fixture's fields and released in TearDown.
 */
#include "tests/games/colouring/gallery/GalleryFixture.h"

#include <nlohmann/json.hpp>

#include "base/reflection/Registry.h"
#include "framework/core/services/IService.h"
#include "framework/engine/assets/AssetProvider.h"
#include "framework/engine/sound/AudioClipSound.h"
#include "framework/storage/localization/Localizator.h"
#include "games/colouring/ArtgameGameTypes.h"
#include "games/colouring/ArtgameNeighbours.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/RectTransform.h"
#include "platform/testing/SetField.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/graphics/Image.h"
#include "shell/app/EngineEventProxy.h"
#include "shell/app/debug/DebugMenuController.h"
#include "shell/app/entry/PermanentServicesCreator.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/app/ui/root/UIInformer.h"
#include "shell/content/FunvaleConfig.h"
#include "shell/menu/MenuState.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::Artgame::Testing {

// Named, so that its helpers meet no other test file's in a unity batch.
namespace GalleryDocuments {

using nlohmann::json;
using Quarn::Engine::Localization::Localizator;

void RegisterGalleryTestTypes() { RegisterArtgameGameTypes(Base::Reflection::Registry::Global()); }

// Initialised for its side effect: the call hands the registration function to the shell's test
// types during static initialisation, before any test runs. The value itself is never read, hence
// the attribute.
[[maybe_unused]] const bool kTestTypes = App::Testing::AddShellTestTypes(&RegisterGalleryTestTypes);

constexpr const char* kContentBundle = "artgame-content";
// Has to equal the template "artgame-content-loc-{language}" given in Prepare with the language
// filled in, in lower case although the language is named "English".
constexpr const char* kLocalized = "artgame-content-loc-english";

// Makes the full asset path that references use. Bundle entries are packed without this prefix and
// with ".json" added: "Artgame/UI/GalleryView.prefab" is referred to as
// "Assets/AssetBundle/Artgame/UI/GalleryView.prefab" and packed as
// "Artgame/UI/GalleryView.prefab.json". Both spellings must change together.
std::string Path(const std::string& below) { return "Assets/AssetBundle/" + below; }
json Asset(const std::string& below, const std::string& bundle) {
  return {{"asset", Path(below)}, {"bundle", bundle}};
}
// Points at an object inside the same document by its path below the root, such as "Main/Cat"; an
// empty path means the root object. Without a component name the key is left out and the reference
// is to the object itself.
json Ref(const std::string& path, const std::string& component = {}) {
  json ref = {{"ref", path}};
  if (!component.empty()) ref["component"] = component;
  return ref;
}
json At(float x, float y, float z = 0.0f) { return {{"position", {{"x", x}, {"y", y}, {"z", z}}}}; }
// Pads ids below ten to two digits: 1 gives "artgame-level-01" and 12 gives "artgame-level-12".
// RoomFolder does not pad, so the two names of one room differ in form.
std::string RoomBundle(std::int32_t id) {
  return "artgame-level-" + std::string(id < 10 ? "0" : "") + std::to_string(id);
}
std::string RoomFolder(std::int32_t id) { return "Artgame/Rooms/Room" + std::to_string(id); }

json Root() {
  return {{"name", "Artgame"},
          {"components",
           {{{"type", "Velmoor.App.Artgame.ArtgameInformer"},
             {"fields", {{"_camera", Ref("GameCamera", "Platform.Camera")}}}}}},
          {"children",
           {{{"name", "GameCamera"},
             {"transform", At(0, 0, -10)},
             {"components",
              {{{"type", "Platform.Camera"},
                {"fields", {{"orthographic", true}, {"orthographicSize", 5.0}}}}}}}}}};
}

json Config() {
  return {{"type", "Velmoor.App.Artgame.ArtgameConfig"},
          {"fields",
           {{"_galleryView", Asset("Artgame/UI/GalleryView.prefab", kContentBundle)},
            {"_drawingView", Asset("Artgame/UI/DrawingView.prefab", kContentBundle)},
            {"_selectModeView", Asset("Artgame/UI/SelectModeView.prefab", kContentBundle)},
            {"_helpHand", Asset("Artgame/Prefab/HelpHand.prefab", kContentBundle)}}}};
}

// The glow starts inactive, so a test that finds it active knows that the game lit it. The
// references name the children by path, so renaming a child means changing its reference too.
json GalleryView() {
  return {{"name", "GalleryView"},
          {"rectTransform", json::object()},
          {"components",
           {{{"type", "Velmoor.App.SimpleExitButtonViewInformer"},
             {"fields", {{"_glowObject", Ref("Glow")}, {"_exitButton", Ref("Exit")}}}}}},
          {"children",
           {{{"name", "Strip"},
             {"rectTransform", json::object()},
             {"components", {{{"type", "Velmoor.App.NavigationPanel"}}}}},
            {{"name", "Glow"}, {"rectTransform", json::object()}, {"active", false}},
            {{"name", "Exit"}, {"rectTransform", json::object()}}}}};
}

json SelectModeView() {
  // Makes a button whose click calls a method, by name, on the informer at the root of the window.
  // The name has to be one the informer's type registers.
  const auto button = [](const char* name, const char* method) {
    return json{{"name", name},
                {"rectTransform", json::object()},
                {"components",
                 {{{"type", "AdvancedButton"},
                   {"fields",
                    {{"onClick",
                      {{{"target", Ref("", "Velmoor.App.Artgame.ArtgameSelectModeViewInformer")},
                        {"method", method}}}}}}}}}};
  };
  return {{"name", "SelectModeView"},
          {"rectTransform", json::object()},
          {"components",
           {{{"type", "Velmoor.App.Artgame.ArtgameSelectModeViewInformer"},
             {"fields", {{"_resetButton", Ref("Reset")}, {"_viewButton", Ref("View")}}}}}},
          {"children",
           {button("Reset", "OnResetButtonClicked"), button("View", "OnViewButtonClicked")}}};
}

json DrawingView() {
  return {{"name", "DrawingView"},
          {"rectTransform", json::object()},
          {"components", {{{"type", "Velmoor.App.Artgame.ArtgameDrawingView"}}}}};
}

// The parameters every animator of the fixture's rooms is asked for, and one idle state.
json Talker() {
  // Setting or reading a parameter needs it declared here, so a new trigger in Beats or a new
  // switcher boolean must be added to this list as well.
  json parameters = {{{"name", "State"}, {"type", "Int"}}, {{"name", "Talk"}, {"type", "Bool"}}};
  for (const char* trigger : {"Celebrate", "Wave", "Smile", "Jump"})
    parameters.push_back({{"name", trigger}, {"type", "Trigger"}});
  return {
      {"name", "Talker"},
      {"parameters", parameters},
      {"clips",
       {{{"name", "Idle"}, {"length", 1.0}, {"wrapMode", "Loop"}, {"curves", json::array()}}}},
      {"layers",
       {{{"name", "Base Layer"},
         {"defaultState", "Idle"},
         {"states", {{{"name", "Idle"}, {"motion", "Idle"}, {"transitions", json::array()}}}}}}}};
}

// All animators share the one Talker controller, so a picture, the rabbit and the story accept the
// same parameters.
json Animator() {
  return {
      {"type", "Platform.Animator"},
      {"fields", {{"controller", Asset("Artgame/Animations/Talker.controller", kContentBundle)}}}};
}

// A picture view without layers: the finished background and the frame for the show.
json PictureDocument() {
  // The empty path in the bounds reference picks the collider on the root, 10 by 8, while the show
  // uses the larger one on the child, 12 by 10. The finished background starts inactive.
  return {{"name", "Drawing"},
          {"components",
           {{{"type", "Velmoor.App.Artgame.ArtgameDrawingInformer"},
             {"fields",
              {{"_boundsCollider", Ref("", "Platform.BoxCollider2D")},
               {"_completedBackground", Ref("Completed")},
               {"_completeBounds", Ref("Frame", "Platform.BoxCollider2D")}}}},
            {{"type", "Platform.BoxCollider2D"}, {"fields", {{"size", {{"x", 10}, {"y", 8}}}}}}}},
          {"children",
           {{{"name", "Completed"}, {"active", false}},
            {{"name", "Frame"},
             {"components",
              {{{"type", "Platform.BoxCollider2D"},
                {"fields", {{"size", {{"x", 12}, {"y", 10}}}}}}}}}}}};
}

// Builds the room from the outside in reverse: picture references and objects first, then the
// fields that point at them, then the children that hold them. Every path in the fields must match
// a name in the children, and an empty picture list still gives valid empty arrays.
json RoomDocument(const std::vector<std::string>& pictures, bool story) {
  json pictureRefs = json::array();
  json pictureObjects = json::array();
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const std::string& name = pictures[i];
    pictureRefs.push_back(Ref("Main/" + name, "Velmoor.App.Artgame.ArtgameGalleryPictureInformer"));
    // Pictures stand 6 units apart from x = -4, so the first two are at -4 and 2. With colliders 5
    // wide they cover -6.5 to -1.5 and -0.5 to 4.5, which leaves a gap of 1 and keeps both between
    // the borders at -10 and 10.
    pictureObjects.push_back(
        {{"name", name},
         {"transform", At(-4.0f + 6.0f * static_cast<float>(i), 1.0f)},
         {"components",
          {{{"type", "Velmoor.App.Artgame.ArtgameGalleryPictureInformer"},
            {"fields",
             {{"_pictureName", name},
              {"_boxCollider2", Ref("Main/" + name, "Platform.BoxCollider2D")},
              {"_animators", {Ref("Main/" + name, "Platform.Animator")}}}}},
           {{"type", "Platform.BoxCollider2D"}, {"fields", {{"size", {{"x", 5}, {"y", 4}}}}}},
           Animator()}}});
  }
  // The rabbit serves both as the welcoming and as the celebrating animator. Its mouth switcher
  // starts disabled, so the mouth only follows a sound once the game enables it.
  pictureObjects.push_back(
      {{"name", "Rabbit"},
       {"components",
        {Animator(),
         {{"type", "AudioSpectrumDataAnimatorBooleanSwitcher"},
          {"fields",
           {{"_animator", Ref("Main/Rabbit", "Platform.Animator")}, {"_booleanName", "Talk"}}},
          {"enabled", false}}}}});
  json fields = {{"_pictures", pictureRefs},
                 {"_camera", Ref("RoomCamera", "Velmoor.Lib.Cameras.BoundedCamera")},
                 {"_welcomingAnimator", Ref("Main/Rabbit", "Platform.Animator")},
                 {"_celebrateAnimators", {Ref("Main/Rabbit", "Platform.Animator")}},
                 {"_main", Ref("Main")},
                 {"_leftBorder", Ref("Left", "Platform.Transform")},
                 {"_rightBorder", Ref("Right", "Platform.Transform")}};
  // Main has to stay the fourth child, because the story branch below reaches it by index 3 to add
  // its item.
  json children = {{{"name", "RoomCamera"},
                    {"transform", At(0, 0, -10)},
                    {"components",
                     {{{"type", "Platform.Camera"},
                       {"fields", {{"orthographic", true}, {"orthographicSize", 5.0}}}},
                      {{"type", "Velmoor.Lib.Cameras.BoundedCamera"},
                       {"fields",
                        {{"CameraBounds",
                          {{"center", {{"x", 0}, {"y", 0}, {"z", 0}}},
                           {"size", {{"x", 60}, {"y", 20}, {"z", 0}}}}}}}},
                      {{"type", "Velmoor.Lib.Cameras.DraggableCamera"}}}}},
                   {{"name", "Left"}, {"transform", At(-10, 0)}},
                   {{"name", "Right"}, {"transform", At(10, 0)}},
                   {{"name", "Main"}, {"children", pictureObjects}}};
  if (story) {
    children[3]["children"].push_back(
        {{"name", "StoryItem"},
         {"components", {{{"type", "Velmoor.App.Artgame.ArtgameGalleryEducationItemInformer"}}}}});
    // The story is a sibling of Main and not a child of it, so it can be shown while Main is
    // inactive. Its item sits inside Main and disappears with the rest of the room. The story
    // itself starts inactive.
    children.push_back(
        {{"name", "Story"},
         {"active", false},
         {"components",
          {{{"type", "Velmoor.App.Artgame.ArtgameEducationInformer"},
            {"fields", {{"_animator", Ref("Story", "Platform.Animator")}}}},
           Animator(),
           {{"type", "AudioSpectrumDataAnimatorBooleanSwitcher"},
            {"fields",
             {{"_animator", Ref("Story", "Platform.Animator")}, {"_booleanName", "Talk"}}},
            {"enabled", false}}}}});
    // Set only for a room with a story; in the others the field is absent from the document and
    // keeps its default.
    fields["_education"] = Ref("Story", "Velmoor.App.Artgame.ArtgameEducationInformer");
  }
  return {
      {"name", "Room"},
      {"components", {{{"type", "Velmoor.App.Artgame.ArtgameRoomInformer"}, {"fields", fields}}}},
      {"children", children}};
}

// Describes the room's level asset, which names the room template and the pictures by path and
// bundle. For id 1 with "Cat" the drawing is "Artgame/Rooms/Room1/Cat/Drawing.prefab" below the
// asset root, in bundle "artgame-level-01-content". Prepare packs under the same names, so both
// must be changed together.
json RoomLevel(std::int32_t id, std::int32_t index, const std::vector<std::string>& pictures) {
  const std::string bundle = RoomBundle(id) + "-content";
  json drawings = json::array();
  for (const std::string& name : pictures)
    drawings.push_back({{"_path", Path(RoomFolder(id) + "/" + name + "/Drawing.prefab")},
                        {"_bundleName", bundle}});
  return {{"type", "Velmoor.App.Artgame.ArtgameSelectableLevel"},
          {"fields",
           {{"_id", id},
            {"_index", index},
            {"_analyticsName", "room" + std::to_string(id)},
            {"_roomName", "Room" + std::to_string(id)},
            {"Room", {{"_path", Path(RoomFolder(id) + "/Room.prefab")}, {"_bundleName", bundle}}},
            {"Drawings", drawings}}}};
}

// The last beat is at 2.0 seconds, inside the greeting clip of 3.0 made in SetUp, so all three
// fall due while it plays. The trigger names must be among the parameters of Talker.
json Beats() {
  return {{"type", "Velmoor.App.Artgame.ArtgameLocalizedAudioConfig"},
          {"fields",
           {{"_rabbitGreetingSoundAnimationTriggers",
             {{{"Time", 0.5}, {"TriggerName", "Wave"}},
              {{"Time", 1.0}, {"TriggerName", "Smile"}},
              {{"Time", 2.0}, {"TriggerName", "Jump"}}}}}}};
}

}  // namespace GalleryDocuments

void GalleryTest::SetUp() {
  using Quarn::Engine::Localization::Localizator;
  BundlesTest::SetUp();
  // Localizator is shared by the whole process, so what an earlier test left in it is dropped
  // before the language is set. The list has to be in place before the current language is chosen,
  // since GetLanguage looks the name up in it.
  Localizator::Reset();
  auto languages = std::make_shared<Localizator::LanguageList>();
  languages->push_back(
      std::make_shared<Quarn::Engine::Localization::LanguageInfo>("English", false, "English"));
  Localizator::SetLanguagesList(languages);
  Localizator::SetCurrentLanguage(Localizator::GetLanguage("English"));
  // The app's root UI, as its entry scene holds it.
  const auto root = CreateObject("UI", {}, true);
  const auto informer = root->AddComponent<UIInformer>();
  const auto panel = [&](const char* name) {
    return CreateObject(name, root->Transform(), true)->Transform().As<Platform::RectTransform>();
  };
  // The informer's references would come from its scene; here they are filled by field name, so
  // renaming a field there means changing the string here.
  Platform::Testing::SetField(*informer, "_hudPanel", Base::Any::From(panel("HUD")));
  Platform::Testing::SetField(*informer, "_foregroundPanel", Base::Any::From(panel("Foreground")));
  Platform::Testing::SetField(*informer, "_frontPanel", Base::Any::From(panel("Front")));
  Platform::Testing::SetField(
      *informer, "_fadeoutImage",
      Base::Any::From(CreateWith<Platform::Image>("Fade", root->Transform())));
  Platform::Testing::SetField(
      *informer, "_closeSound",
      Base::Any::From(CreateWith<Platform::AudioSource>("CloseSound", root->Transform())));
  // The shell's own views (the debug panel).
  Platform::Resources::AddRoot(ContentDir() / "Resources");
  // The lengths matter to the tests: the greeting outlasts its beats, while hello and drawMore, at
  // 1.0 second, end within the 1.5 seconds of PassFade.
  greeting = Clip("Greeting", 3.0f);
  hello = Clip("Hello", 1.0f);
  drawMore = Clip("DrawMore", 1.0f);
  theme = Clip("Theme", 20.0f);
}

void GalleryTest::TearDown() {
  using Quarn::Engine::Localization::Localizator;
  // The fixture lets go of its state before the machine stops, and of machine and content before
  // the base class takes the bundles down. The machine is null when a test never called Prepare,
  // and StopAndClear is called only if a state is current.
  state.reset();
  if (machine && machine->CurrentState()) machine->StopAndClear();
  machine.reset();
  content = nullptr;
  Localizator::Reset();
  BundlesTest::TearDown();
}

// Works in a fixed order: collect the bundles, pack them, describe the content, add the services,
// start them and only then look up the content. Each step relies on the ones before it, so a new
// bundle belongs before Pack and a new service before StartServices.
void GalleryTest::Prepare(const std::vector<Room>& rooms, Options options) {
  using Brisola::Funvale::AssetBundles::Testing::BundleSpec;
  namespace docs = GalleryDocuments;
  using nlohmann::json;
  std::vector<BundleSpec> bundles;
  bundles.push_back({"main", {{"Main/Badge.txt", "b"}}, {}, true});
  bundles.push_back({"config",
                     {{"Config/LocalizationConfig.asset.json",
                       R"({"type": "Velmoor.App.LocalizationConfig", "fields": {)"
                       R"("ContentLocalizationConfigs": [{"ContentId": 8,)"
                       R"( "SupportedLanguages": ["English"]}]}})"}},
                     {},
                     true});
  bundles.push_back({docs::kContentBundle,
                     {{"Artgame/Prefab/Artgame.prefab.json", docs::Root().dump()},
                      {"Artgame/Prefab/HelpHand.prefab.json", R"({"name": "HelpHand"})"},
                      {"Artgame/Animations/Talker.controller", docs::Talker().dump()},
                      {"Artgame/Configs/ArtgameConfig.asset.json", docs::Config().dump()},
                      {"Artgame/UI/GalleryView.prefab.json", docs::GalleryView().dump()},
                      {"Artgame/UI/SelectModeView.prefab.json", docs::SelectModeView().dump()},
                      {"Artgame/UI/DrawingView.prefab.json", docs::DrawingView().dump()}},
                     {},
                     true});
  // Without the localized option the bundle is left out altogether and the beats option has no
  // effect. With it but without beats, the text file remains, so the bundle exists and merely
  // lacks the audio configuration.
  if (options.localized) {
    std::map<std::string, std::string> files{{"Artgame/Localization/Readme.txt", "English"}};
    if (options.beats)
      files["Artgame/Localization/English/CommonAudioConfig.asset.json"] = docs::Beats().dump();
    bundles.push_back({docs::kLocalized, files, {}, true});
  }
  for (std::size_t i = 0; i < rooms.size(); ++i) {
    const Room& room = rooms[i];
    const std::string header = docs::RoomBundle(room.id);
    // The header bundle is given as present for every room; only the content bundle below follows
    // the room's shipped flag. A room that is not on the device can therefore still be listed.
    // Room 1 gets "artgame-level-01" holding "Artgame/Levels/room1_level.asset.json", and names
    // "artgame-level-01-content" as the bundle it goes with.
    bundles.push_back(
        {header,
         {{"Artgame/Levels/room" + std::to_string(room.id) + "_level.asset.json",
           docs::RoomLevel(room.id, static_cast<std::int32_t>(i), room.pictures).dump()}},
         {header + "-content"},
         true});
    std::map<std::string, std::string> files{
        {docs::RoomFolder(room.id) + "/Room.prefab.json",
         docs::RoomDocument(room.pictures, room.story).dump()}};
    for (const std::string& picture : room.pictures)
      files[docs::RoomFolder(room.id) + "/" + picture + "/Drawing.prefab.json"] =
          docs::PictureDocument().dump();
    bundles.push_back({header + "-content", files, {}, room.shipped});
  }
  Pack(bundles);
  // The id must equal the ContentId in the localization configuration packed above, which gives
  // this content its supported languages.
  json fields = {{"_id", 8},
                 {"_bundleBaseName", "artgame"},
                 {"_contentBundleName", docs::kContentBundle},
                 {"_saveFileName", "artgame.json"},
                 {"_config",
                  {{"_path", docs::Path("Artgame/Configs/ArtgameConfig.asset")},
                   {"_bundleName", docs::kContentBundle}}},
                 {"_localizationTemplateBundleName", "artgame-content-loc-{language}"}};
  Describe({{"Artgame",
             json{{"type", "Velmoor.App.Artgame.ArtgameGameContent"}, {"fields", fields}}.dump()}});
  PermanentServicesCreator::Add<IUIController>(std::make_shared<UIController>());
  PermanentServicesCreator::Add<IArtgameNeighbours>(std::make_shared<ArtgameNeighbours>());
  PermanentServicesCreator::Add(std::make_shared<EngineEventProxy>());
  PermanentServicesCreator::Add(
      std::make_shared<DebugMenuController>([] { return true; }, "DebugPanel"));
  machine = PermanentServicesCreator::Add(std::make_shared<AppStateMachine>());
  // The hook for derived fixtures runs after the standard services are added and before the layer
  // starts, so theirs start together with the rest.
  AddServices();
  StartServices();
  // Only one content is described, so it is the first. A failed assertion here leaves Prepare but
  // not the calling test.
  content = FunvaleConfig::Instance()->AppContents().at(0).As<ArtgameGameContent>();
  ASSERT_TRUE(content);
  ASSERT_TRUE(Storage());
}

// Needs Prepare to have run, for content and machine. If the configuration cannot be loaded, the
// voices are skipped and the state starts all the same. The launch mode is set before Init, and
// the single step lets the machine take up the scheduled state before the caller looks at it.
std::shared_ptr<ArtgameGameState> GalleryTest::Start(bool learningPlan) {
  // The reference keeps the configuration it resolved: the state finds these voices in it.
  if (const Platform::Ref<ArtgameConfig> config =
          Quarn::Engine::AssetProvider::Get(content->Config())) {
    config->_greetingSound = greeting;
    config->_helloSound = hello;
    config->_wannaDrawMoreSound = drawMore;
    config->_musicTheme = theme;
  }
  state = std::make_shared<ArtgameGameState>();
  if (learningPlan) state->SetLaunchMode(LaunchMode::LearningPlan);
  state->Init(content);
  machine->ScheduleState(state, true);
  Step();
  return state;
}

// The state field stays set afterwards; the next Start replaces it and TearDown clears it.
void GalleryTest::Stop() {
  machine->StopAndClear();
  Step(3);
}

// Fills the gap with default records, so asking for index 2 in an empty list appends three. The
// records belong to the saved data and not to the fixture, which is why a const method can add to
// them.
std::shared_ptr<ArtgameRoomData> GalleryTest::RoomRecord(std::size_t index) const {
  auto& records = Saved()->Rooms;
  while (records.size() <= index) records.push_back(std::make_shared<ArtgameRoomData>());
  return records[index];
}

void GalleryTest::SetRoomRecord(std::size_t index, bool completed, std::uint32_t startCount) {
  const auto record = RoomRecord(index);
  record->Complited = completed;
  record->LevelStartCount = startCount;
}

void GalleryTest::SetPictureCompleted(const std::string& picture, bool completed) const {
  Storage()->Get(picture)->IsCompleted = completed;
}

// Leaves out empty references among the levels. When none is left it loads the game's bundles and
// collects again, so references kept from before a stop should be fetched anew through this
// method.
std::vector<Platform::Ref<ArtgameSelectableLevel>> GalleryTest::Rooms() {
  const auto live = [this] {
    std::vector<Platform::Ref<ArtgameSelectableLevel>> rooms;
    for (const auto& room : content->Levels())
      if (room) rooms.push_back(room);
    return rooms;
  };
  // A stopped game unloaded its bundles, and its rooms with them.
  if (live().empty()) Manager()->LoadBundles(*content);
  return live();
}

// Compares the room's own id and not its position, which may differ. An unknown id gives an empty
// reference.
Platform::Ref<ArtgameSelectableLevel> GalleryTest::RoomOf(std::int32_t id) {
  for (const auto& room : Rooms())
    if (room->ID() == id) return room;
  return {};
}

// Returns the component of the loaded template and not of a room on screen, so changes show only
// in rooms built afterwards. The result is empty when the room or its template cannot be found.
Platform::Ref<ArtgameRoomInformer> GalleryTest::RoomTemplate(std::int32_t id) {
  const Platform::Ref<ArtgameSelectableLevel> room = RoomOf(id);
  if (!room) return {};
  const Platform::Ref<Platform::GameObject> made = Quarn::Engine::AssetProvider::Get(room->Room);
  return made ? made->GetComponent<ArtgameRoomInformer>() : Platform::Ref<ArtgameRoomInformer>();
}

Platform::Ref<ArtgameRoomInformer> GalleryTest::ShownRoom() const {
  const auto game = Game();
  return game && game->RoomController() ? game->RoomController()->Informer()
                                        : Platform::Ref<ArtgameRoomInformer>();
}

// Searches the room on screen only, so it gives an empty reference before Start, with no room
// shown, or for an unknown name. Tap and DragAndRelease use the picture unchecked, so the name
// passed to them must exist.
Platform::Ref<ArtgameGalleryPictureInformer> GalleryTest::Picture(const std::string& name) const {
  if (const auto room = ShownRoom())
    for (const auto& picture : room->Pictures())
      if (picture && picture->PictureName() == name) return picture;
  return {};
}

void GalleryTest::Tap(const Platform::Ref<ArtgameGalleryPictureInformer>& picture) {
  Platform::PointerEventData press({});
  press.SetPosition({400, 300});
  picture->OnPointerDown(press);
  picture->OnPointerUp(press);
}

// Moves 20 units to the right, from 400 to 420, with a matching delta. The drag ends before the
// pointer goes up, so the picture gets the release last and has to tell it from a tap by the drag
// before it.
void GalleryTest::DragAndRelease(const Platform::Ref<ArtgameGalleryPictureInformer>& picture) {
  Platform::PointerEventData press({});
  press.SetPosition({400, 300});
  picture->OnPointerDown(press);
  press.SetPosition({420, 300});
  press.SetDelta({20, 0});
  picture->OnBeginDrag(press);
  picture->OnDrag(press);
  picture->OnEndDrag(press);
  picture->OnPointerUp(press);
}

// The casts give null for a null state or one of another type, so an idle machine with nothing
// scheduled answers false.
bool GalleryTest::MenuIsNext() const {
  return std::dynamic_pointer_cast<MainMenu::MenuState>(machine->CurrentState()) ||
         std::dynamic_pointer_cast<MainMenu::MenuState>(machine->NextState());
}

Platform::Ref<Quarn::Sound::Sound> GalleryTest::SoundOf(
    const Platform::Ref<Platform::AudioClip>& clip) {
  auto sound = Platform::ScriptableObject::CreateInstance<Quarn::Sound::AudioClipSound>();
  sound->Data.Clip = clip;
  return sound;
}

// Mono at 8000 samples a second, so 2.0 seconds make 16000 samples. The product is cut to a whole
// number, which drops any fraction of a sample.
Platform::Ref<Platform::AudioClip> GalleryTest::Clip(const std::string& name, float seconds) {
  return Platform::AudioClip::Create(name, static_cast<int>(seconds * 8000.0f), 1, 8000);
}

}  // namespace Velmoor::App::Artgame::Testing
