/*
 * Builds a small set of story content in code, packs it into bundles and drives the game through
 * it. String helpers compose the JSON documents for views, pages, sounds and levels, and Prepare
 * packs them, registers the services and starts them. SetUp must have run before that, since it
 * provides the language and the root UI. A test then calls Start to reach the menu, Open to enter
 * a story and StepToPage to wait for a page. These share `machine` and `content`, which Prepare
 * fills and TearDown releases.
 */
#include "tests/games/bedtime_stories/BedtimeStoriesFixture.h"

#include <cstring>
#include <map>
#include <vector>

#include "base/reflection/Registry.h"
#include "framework/storage/localization/Localizator.h"
#include "games/bedtime_stories/BedtimeStoriesGameTypes.h"
#include "games/bedtime_stories/BedtimeStoriesNeighbours.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/RectTransform.h"
#include "platform/testing/SetField.h"
#include "platform/ui/graphics/Image.h"
#include "shell/app/entry/PermanentServicesCreator.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/app/ui/root/UIInformer.h"
#include "shell/content/FunvaleConfig.h"
#include "shell/menu/MenuState.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::BedtimeStories::Testing {

namespace {

using Brisola::Funvale::AssetBundles::Testing::BundleSpec;
using Quarn::Engine::Localization::Localizator;

void RegisterBedtimeStoriesTestTypes() {
  RegisterBedtimeStoriesGameTypes(Base::Reflection::Registry::Global());
}

// The initializer runs during static initialization, so the registration function is handed over
// before a test body starts. The value itself is not read, hence the attribute.
[[maybe_unused]] const bool kTestTypes =
    App::Testing::AddShellTestTypes(&RegisterBedtimeStoriesTestTypes);

// Prepare spells this name again inside the game content's JSON as `_contentBundleName`; the two
// have to stay equal.
constexpr const char* kContentBundle = "bedtimestories-content";
// Ends with a dot, so a type's short name can be appended directly to form the full name written
// in a document's "type".
constexpr const char* kNs = "Velmoor.App.BedtimeStories.";

// Silence of that many seconds as a small WAV (1 kHz, 16-bit mono).
std::string Wav(float seconds) {
  // At 1000 frames a second and two bytes a frame, a 40 second clip has 40,000 frames and 80,000
  // bytes of data, so long clips stay small.
  const int rate = 1000;
  const auto frames = static_cast<std::uint32_t>(seconds * rate);
  std::string data(frames * 2, '\0');
  // Copies the number's bytes in the machine's own order, which is the order WAV wants on a
  // little-endian host.
  auto u32 = [](std::uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [](std::uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); };
  // 36 is what follows the size field apart from the samples: 4 bytes of "WAVE", 24 of the format
  // chunk and 8 of the data chunk's header. One second of silence therefore gives 2000 + 36 =
  // 2036. The later fields must agree with the format: rate * 2 bytes a second, 2 bytes a frame,
  // 16 bits a sample.
  return "RIFF" + u32(36 + static_cast<std::uint32_t>(data.size())) + "WAVEfmt " + u32(16) +
         u16(1) + u16(1) + u32(rate) + u32(rate * 2) + u16(2) + u16(16) + "data" +
         u32(static_cast<std::uint32_t>(data.size())) + data;
}

// A link inside one document. The path is made of object names below the root, joined by slashes;
// without a component the link names the object itself, as in {"ref": "Template/New"}.
std::string Ref(const std::string& path, const std::string& component = {}) {
  return R"({"ref": ")" + path + "\"" +
         (component.empty() ? std::string() : R"(, "component": ")" + component + "\"") + "}";
}

// A direct link from one asset to another. For prefabs and `.asset` documents the path omits the
// `.json` that the packed file's name carries: "Page1.asset" here is stored as "Page1.asset.json".
// Sounds and the skeleton are linked by their full file names.
std::string Asset(const std::string& path, const std::string& bundle) {
  return R"({"asset": "Assets/AssetBundle/)" + path + R"(", "bundle": ")" + bundle + R"("})";
}

// The same location written as the two fields of a reference object. Levels use this form for the
// story's config and its localized sounds, which live in a different bundle from the level.
std::string Reference(const std::string& path, const std::string& bundle) {
  return R"({"_path": "Assets/AssetBundle/)" + path + R"(", "_bundleName": ")" + bundle + R"("})";
}

// `children` are finished JSON objects, inserted as they are. The separator is written before
// every child but the first, so an empty list still gives a valid "[]".
std::string Button(const std::string& name, const std::vector<std::string>& children = {}) {
  std::string text = R"({"name": ")" + name +
                     R"(", "rectTransform": {}, "components": [{"type": "Platform.Image"},)"
                     R"( {"type": "AdvancedButton"}], "children": [)";
  for (std::size_t i = 0; i < children.size(); ++i) text += (i ? ", " : "") + children[i];
  return text + "]}";
}

// The "active" key is written only for a group that starts switched off; an active one leaves it
// out.
std::string Group(const std::string& name, const std::vector<std::string>& children,
                  bool active = true) {
  std::string text = R"({"name": ")" + name + R"(", "rectTransform": {}, )" +
                     (active ? "" : R"("active": false, )") + R"("children": [)";
  for (std::size_t i = 0; i < children.size(); ++i) text += (i ? ", " : "") + children[i];
  return text + "]}";
}

std::string Plain(const std::string& name, bool active = true) {
  return R"({"name": ")" + name + R"(", "rectTransform": {})" +
         (active ? "" : R"(, "active": false)") + "}";
}

// The links and the child list have to agree on names: "Template/New" resolves only because
// Template has a child called New. The item template is inactive, and its coming-soon mark starts
// off while its new mark starts on.
std::string MenuView() {
  return std::string(R"({"rectTransform": {}, "components": [{"type": ")") + kNs +
         R"(BedtimeStoriesMenuView", "fields": {"_itemsContainer": )" +
         Ref("Items", "Platform.Transform") + R"(, "_itemTemplate": )" + Ref("Template") +
         R"(, "_closeButton": )" + Ref("Close", "AdvancedButton") + R"(}}], "children": [)" +
         Plain("Items") +
         R"(, {"name": "Template", "active": false,)"
         R"( "rectTransform": {}, "components": [{"type": "Platform.Image"},)"
         R"( {"type": "AdvancedButton"}, {"type": ")" +
         kNs + R"(StoryItemView", "fields": {"_button": )" + Ref("Template", "AdvancedButton") +
         R"(, "_newMark": )" + Ref("Template/New") + R"(, "_comingSoonMark": )" +
         Ref("Template/Soon") + R"(}}], "children": [)" + Plain("New") + ", " +
         Plain("Soon", false) + "]}, " + Button("Close") + "]}";
}

// The story page uses plain transforms and sprite renderers, not rect transforms like the two UI
// views. The mask sits at z = -1, apart from the other children, which give no position.
std::string PageView() {
  return std::string(R"({"components": [{"type": ")") + kNs +
         R"(StoryPageInformer", "fields": {"_pagesContainer": )" +
         Ref("Pages", "Platform.Transform") + R"(, "_mask": )" + Ref("Mask", "Platform.Transform") +
         R"(, "_leftPageDarkner": )" + Ref("Left", "Platform.SpriteRenderer") +
         R"(, "_rightPageDarkner": )" + Ref("Right", "Platform.SpriteRenderer") +
         R"(}}], "children": [{"name": "Pages"},)"
         R"( {"name": "Mask", "transform": {"position": {"x": 0, "y": 0, "z": -1}}},)"
         R"( {"name": "Left", "components": [{"type": "Platform.SpriteRenderer"}]},)"
         R"( {"name": "Right", "components": [{"type": "Platform.SpriteRenderer"}]}]})";
}

// Normal starts switched on, while End and Restart start off. The two faces of the pause button
// are its own children, so their paths run through "Normal/Pause/". Home lies outside the groups
// and is not affected when one of them is switched.
std::string StoryView() {
  const std::string button = "AdvancedButton";
  return std::string(R"({"rectTransform": {}, "components": [{"type": ")") + kNs +
         R"(BedtimeStoriesViewInformer", "fields": {)"
         R"("_homeButton": )" +
         Ref("Home", button) + R"(, "_homeButtonImage": )" + Ref("Home", "Platform.Image") +
         R"(, "_leftButton": )" + Ref("Normal/Left", button) + R"(, "_rightButton": )" +
         Ref("Normal/Right", button) + R"(, "_prevButton": )" + Ref("Normal/Prev", button) +
         R"(, "_nextButton": )" + Ref("Normal/Next", button) + R"(, "_pauseButton": )" +
         Ref("Normal/Pause", button) + R"(, "_unpauseButton": )" + Ref("Normal/Unpause", button) +
         R"(, "_playImage": )" + Ref("Normal/Pause/Play") + R"(, "_pauseImage": )" +
         Ref("Normal/Pause/PauseFace") + R"(, "_normalGroup": )" + Ref("Normal") +
         R"(, "_endGroup": )" + Ref("End") + R"(, "_restartGroup": )" + Ref("Restart") +
         R"(, "_replayButton": )" + Ref("End/Replay", button) + R"(, "_forceHomeButton": )" +
         Ref("End/Leave", button) + R"(, "_continueButton": )" + Ref("Restart/Continue", button) +
         R"(, "_restartButton": )" + Ref("Restart/Again", button) + R"(}}], "children": [)" +
         Group("Normal", {Button("Left"), Button("Right"), Button("Unpause"),
                          Button("Pause", {Plain("Play"), Plain("PauseFace")}), Button("Prev"),
                          Button("Next")}) +
         ", " + Group("End", {Button("Replay"), Button("Leave")}, false) + ", " +
         Group("Restart", {Button("Continue"), Button("Again")}, false) + ", " + Button("Home") +
         "]}";
}

// ---- the stories ----------------------------------------------------------------------------

struct PageSpec {
  std::string name;
  // The name of a clip without its extension. It may be empty for a page without sound, or name a
  // clip the story does not have.
  std::string sound;
  // Normal: the next page; fork: left, right, the option and closing sounds, and whether the
  // choice is remembered.
  std::string next;
  // Decides which members StoryFiles reads: a fork ignores `next`, and a normal page ignores
  // `left`, `right` and `remember`.
  bool fork = false;
  std::string left, right;
  bool remember = false;
};

// An empty `next` makes this a last page, since no link to a following page is written for it.
PageSpec Normal(std::string name, std::string sound, std::string next) {
  PageSpec page;
  page.name = std::move(name);
  page.sound = std::move(sound);
  page.next = std::move(next);
  return page;
}

// A fork asking "q", presenting "l" and "r", closing with "lf" or "rf".
PageSpec Fork(std::string name, std::string left, std::string right, bool remember) {
  PageSpec page;
  page.name = std::move(name);
  page.sound = "q";
  page.fork = true;
  page.left = std::move(left);
  page.right = std::move(right);
  page.remember = remember;
  return page;
}

std::string StoryFolder(const std::string& story) {
  return "BedtimeStories/Stories/" + story + "/";
}

// Returns file contents keyed by path, ready to be packed as one bundle. `pages` must not be
// empty, because its first entry becomes the story's first page. `clips` maps names to seconds and
// needs a "bg" entry, which the story's config links to as background sound.
std::map<std::string, std::string> StoryFiles(const std::string& story, const std::string& bundle,
                                              const std::vector<PageSpec>& pages,
                                              const std::map<std::string, float>& clips) {
  const std::string folder = StoryFolder(story);
  std::map<std::string, std::string> files;
  // The skins have no attachments; only their names matter here. "a", "b" and "ab" are the ones
  // the picture's skin changer refers to below, so both lists change together.
  files[folder + "Skeleton.json"] =
      R"({"bones": [{"name": "root"}], "slots": [{"name": "body", "bone": "root"}],)"
      R"( "skins": [{"name": "default", "attachments": {}}, {"name": "a", "attachments": {}},)"
      R"( {"name": "b", "attachments": {}}, {"name": "ab", "attachments": {}}]})";
  files[folder + "Picture.prefab.json"] =
      std::string(R"({"components": [{"type": "Platform.SkeletonAnimation", "fields": )"
                  R"({"skeletonDataAsset": )") +
      Asset(folder + "Skeleton.json", bundle) + R"(}}, {"type": ")" + kNs +
      R"(StoryPageSkinChanger", "fields": {"_skeletonMecanim": )" +
      Ref("", "Platform.SkeletonAnimation") +
      R"(, "_skinsSettings": [{"Id": "a", "SkinId": "a"}, {"Id": "b", "SkinId": "b"},)"
      R"( {"Id": "ab", "SkinId": "ab"}]}}],)"
      R"( "children": [{"name": "Sparks", "components": [{"type": "Platform.ParticleSystem"}]}]})";
  // One picture serves the whole story: every page has it as background, and a fork also as
  // foreground.
  const std::string picture = Asset(folder + "Picture.prefab", bundle);
  for (const PageSpec& page : pages) {
    std::string fields = R"("Background": )" + picture + R"(, "SoundId": ")" + page.sound + "\"";
    std::string type = "StoryPageConfig";
    if (page.fork) {
      // The option and closing sounds have fixed names, so a story with a fork should list the
      // clips "l", "r", "lf" and "rf" along with its question "q".
      type = "StoryPageConfigFork";
      fields += R"(, "Foreground": )" + picture + R"(, "LeftPage": )" +
                Asset(folder + "Pages/" + page.left + ".asset", bundle) + R"(, "RightPage": )" +
                Asset(folder + "Pages/" + page.right + ".asset", bundle) +
                R"(, "LeftSoundId": "l", "RightSoundId": "r", "LeftSoundFinalId": "lf",)"
                R"( "RightSoundFinalId": "rf", "RememberChoose": )" +
                (page.remember ? "true" : "false");
    } else if (!page.next.empty()) {
      // Written only when there is a next page. "End" and "Only" get no such field, which is how
      // their stories finish.
      fields += R"(, "NextPage": )" + Asset(folder + "Pages/" + page.next + ".asset", bundle);
    }
    files[folder + "Pages/" + page.name + ".asset.json"] =
        std::string(R"({"type": ")") + kNs + type + R"(", "fields": {)" + fields + "}}";
  }
  std::string sounds;
  // The map is walked in name order, so the Sounds array is sorted and does not follow the order
  // given by the caller. For Owl it runs bg, l, lf, long, q, r, rf, short.
  for (const auto& [name, seconds] : clips) {
    files[folder + "Sounds/" + name + ".wav"] = Wav(seconds);
    sounds += (sounds.empty() ? "" : ", ") + Asset(folder + "Sounds/" + name + ".wav", bundle);
  }
  files[folder + "LocalizedSounds.asset.json"] = std::string(R"({"type": ")") + kNs +
                                                 R"(LocalizedSoundsDB", "fields": {"Sounds": [)" +
                                                 sounds + "]}}";
  files[folder + "StoryConfig.asset.json"] =
      std::string(R"({"type": ")") + kNs + R"(StoryConfig", "fields": {"NameTid": ")" + story +
      R"(Name", "FirstPage": )" + Asset(folder + "Pages/" + pages.front().name + ".asset", bundle) +
      R"(, "BackgroundSound": {"Clip": )" + Asset(folder + "Sounds/bg.wav", bundle) + "}}}";
  return files;
}

// `id` is used as the index too, and the titles and the analytics name are derived from `story`:
// "Owl" gives "OwlTitle" and "OwlAnalytics". `bundle` is the content bundle, not the one this
// document is packed in.
std::string LevelDocument(std::int32_t id, const std::string& story, const std::string& bundle,
                          bool comingSoon, bool withConfig) {
  const std::string folder = StoryFolder(story);
  std::string fields = R"("_id": )" + std::to_string(id) + R"(, "_index": )" + std::to_string(id) +
                       R"(, "_analyticsName": ")" + story + R"(Analytics", "_title": ")" + story +
                       R"(", "_titleKey": ")" + story + R"(Title", "_isComingSoon": )" +
                       (comingSoon ? "true" : "false");
  // Without this block the level has no link to a story at all, which is the case for Boat and
  // Fox.
  if (withConfig)
    fields += R"(, "_storyBundleRef": {"Config": )" +
              Reference(folder + "StoryConfig.asset", bundle) +
              R"(, "Localizations": [{"Name": "english", "Config": )" +
              Reference(folder + "LocalizedSounds.asset", bundle) + "}]}";
  return std::string(R"({"type": ")") + kNs + R"(BedtimeStoryLevel", "fields": {)" + fields + "}}";
}

}  // namespace

void BedtimeStoriesTest::SetUp() {
  BundlesTest::SetUp();
  // Saved progress is static and would carry over from one test to the next, so it is cleared both
  // here and in TearDown. The localization state is reset at both ends for the same reason.
  StoryController::SavedStoriesProgress().clear();
  Localizator::Reset();
  auto languages = std::make_shared<Localizator::LanguageList>();
  languages->push_back(
      std::make_shared<Quarn::Engine::Localization::LanguageInfo>("English", false, "English"));
  // The list goes in before the current language is chosen, because that choice is looked up by
  // name.
  Localizator::SetLanguagesList(languages);
  Localizator::SetCurrentLanguage(Localizator::GetLanguage("English"));
  // The app's root UI, as its entry scene holds it.
  const auto root = CreateObject("UI", {}, true);
  const auto informer = root->AddComponent<UIInformer>();
  // Creates a rect object under the root and returns its transform as a RectTransform, the type
  // wrapped in Base::Any for the panel fields.
  const auto panel = [&](const char* name) {
    return CreateObject(name, root->Transform(), true)->Transform().As<Platform::RectTransform>();
  };
  // The fields are set by name at run time, so renaming one in UIInformer is not caught by the
  // compiler here.
  Platform::Testing::SetField(*informer, "_hudPanel", Base::Any::From(panel("HUD")));
  Platform::Testing::SetField(*informer, "_foregroundPanel", Base::Any::From(panel("Foreground")));
  Platform::Testing::SetField(*informer, "_frontPanel", Base::Any::From(panel("Front")));
  Platform::Testing::SetField(
      *informer, "_fadeoutImage",
      Base::Any::From(CreateWith<Platform::Image>("Fade", root->Transform())));
  Platform::Testing::SetField(
      *informer, "_closeSound",
      Base::Any::From(CreateWith<Platform::AudioSource>("CloseSound", root->Transform())));
  Platform::Resources::AddRoot(ContentDir() / "Resources");
}

void BedtimeStoriesTest::TearDown() {
  // `machine` is still null when a test never called Prepare. A running state is stopped before
  // the base class tears down what it was started with, and the references are dropped before that
  // as well.
  if (machine && machine->CurrentState()) machine->StopAndClear();
  machine.reset();
  content = nullptr;
  StoryController::SavedStoriesProgress().clear();
  Localizator::Reset();
  BundlesTest::TearDown();
}

// Packs four stories that differ in one respect each: Owl is complete, Boat has a content bundle
// but no config, Fox is coming soon, and Sea is a single page whose content bundle is the only one
// with its last flag false.
void BedtimeStoriesTest::Prepare() {
  std::vector<BundleSpec> bundles;
  bundles.push_back({"main", {{"Main/Badge.txt", "b"}}, {}, true});
  // The ContentId of 19 must equal the `_id` in the game content described further down, so that
  // the supported languages belong to this game.
  bundles.push_back({"config",
                     {{"Config/LocalizationConfig.asset.json",
                       R"({"type": "Velmoor.App.LocalizationConfig", "fields": {)"
                       R"("ContentLocalizationConfigs": [{"ContentId": 19,)"
                       R"( "SupportedLanguages": ["English"]}]}})"}},
                     {},
                     true});
  bundles.push_back(
      {kContentBundle,
       {{"BedtimeStories/Prefabs/UI/Views/BedtimeStoriesMenuView.prefab.json", MenuView()},
        {"BedtimeStories/Prefabs/Story.prefab.json", PageView()},
        {"BedtimeStories/Prefabs/UI/Views/BedtimeStoriesStoryView.prefab.json", StoryView()}},
       {},
       true});
  // Adds a level's small bundle and returns the name of its content bundle, which the caller has
  // to pack itself. Id 1 adds "bedtimestories-level-1" and returns
  // "bedtimestories-level-1-content". A coming-soon level does not list that content bundle.
  const auto header = [&](std::int32_t id, const std::string& story, bool comingSoon,
                          bool withConfig) {
    const std::string name = "bedtimestories-level-" + std::to_string(id);
    bundles.push_back(
        {name,
         {{"BedtimeStories/Levels/story" + std::to_string(id) + "_level.asset.json",
           LevelDocument(id, story, name + "-content", comingSoon, withConfig)}},
         comingSoon ? std::vector<std::string>{} : std::vector<std::string>{name + "-content"},
         true});
    return name + "-content";
  };
  // Owl runs Page1, Page2, Page3, Fork1, Page4, Fork2. Both sides of Fork1 lead to Page4, and its
  // choice is remembered. Fork2 is not remembered: left goes through Quiet, which has no sound,
  // and Missing, whose sound "nope" has no clip, to End; right goes straight to End.
  const std::string owl = header(1, "Owl", false, true);
  bundles.push_back(
      {owl,
       StoryFiles("Owl", owl,
                  {Normal("Page1", "long", "Page2"), Normal("Page2", "long", "Page3"),
                   Normal("Page3", "long", "Fork1"), Fork("Fork1", "Page4", "Page4", true),
                   Normal("Page4", "short", "Fork2"), Fork("Fork2", "Quiet", "End", false),
                   Normal("Quiet", "", "Missing"), Normal("Missing", "nope", "End"),
                   Normal("End", "short", "")},
                  {{"long", 40.0f},
                   {"short", 1.0f},
                   {"q", 1.0f},
                   {"l", 1.0f},
                   {"r", 1.0f},
                   {"lf", 1.0f},
                   {"rf", 1.0f},
                   {"bg", 1.0f}}),
       {},
       true});
  const std::string boat = header(2, "Boat", false, false);
  bundles.push_back({boat, {{"BedtimeStories/Stories/Boat/Note.txt", "none"}}, {}, true});
  // The returned name is dropped because a coming-soon story gets no content bundle.
  header(3, "Fox", true, false);
  const std::string sea = header(4, "Sea", false, true);
  bundles.push_back(
      {sea,
       StoryFiles("Sea", sea, {Normal("Only", "short", "")}, {{"short", 1.0f}, {"bg", 1.0f}}),
       {},
       false});
  Pack(bundles);
  // The additional bundle names must list each level added through `header`; a fifth story needs
  // an entry here too.
  Describe({{"BedtimeStories",
             std::string(R"({"type": ")") + kNs +
                 R"(BedtimeStoriesGameContent", "fields": {)"
                 R"("_id": 19, "_bundleBaseName": "bedtimestories",)"
                 R"( "_contentBundleName": "bedtimestories-content",)"
                 R"( "_saveFileName": "bedtimestories.json", "_additionalContentBundleNames": [)"
                 R"("bedtimestories-level-1", "bedtimestories-level-2", "bedtimestories-level-3",)"
                 R"( "bedtimestories-level-4"]}})"}});
  // The services are added before StartServices runs. `machine` keeps the state machine that Add
  // returns, so the helpers below can drive it.
  PermanentServicesCreator::Add<IUIController>(std::make_shared<UIController>());
  PermanentServicesCreator::Add<IBedtimeStoriesNeighbours>(
      std::make_shared<BedtimeStoriesNeighbours>());
  machine = PermanentServicesCreator::Add(std::make_shared<AppStateMachine>());
  StartServices();
  // Only one content is described, so it is at index 0. A failed assertion returns from Prepare
  // alone and does not end the calling test.
  content = FunvaleConfig::Instance()->AppContents().at(0).As<BedtimeStoriesGameContent>();
  ASSERT_TRUE(content);
}

// Needs Prepare to have run. The menu view appears before its list is filled, so the wait covers
// both, and a caller can use the stories right away.
std::shared_ptr<BedtimeStoriesGameState> BedtimeStoriesTest::Start() {
  auto state = std::make_shared<BedtimeStoriesGameState>();
  state->Init(content);
  machine->ScheduleState(state, true);
  Step();
  StepUntil([&] { return state->MenuView() && !state->MenuView()->Stories().empty(); });
  return state;
}

// Clicks the menu item whose level has this id, then waits until the story shows a page. With no
// menu it returns null at once. With an id that no item has, nothing is clicked and the result is
// whatever Story() holds after the wait.
std::shared_ptr<StoryController> BedtimeStoriesTest::Open(BedtimeStoriesGameState& state,
                                                          std::int32_t id) {
  const auto& menu = state.MenuView();
  if (!menu) return nullptr;
  for (const auto& item : menu->Stories())
    if (item->Data && item->Data->ID() == id) menu->OnStoryClicked(item);
  StepUntil([&] { return state.Story() && state.Story()->CurrentPage(); });
  return state.Story();
}

// Looks before each step, so a page already shown costs no time. The clock advances by 0.1 seconds
// a round, about 20 rounds for a limit of 2 seconds. The check after the loop catches a page
// reached in the very last round, and is the only one made when `seconds` is zero.
bool BedtimeStoriesTest::StepToPage(const StoryController& story, const std::string& page,
                                    float seconds) {
  for (float passed = 0.0f; passed < seconds; passed += 0.1f) {
    if (story.CurrentPage() && story.CurrentPage()->Name() == page) return true;
    StepSeconds(0.1f, 0.05f);
  }
  return story.CurrentPage() && story.CurrentPage()->Name() == page;
}

// True as soon as the menu is scheduled, without waiting for the switch. The cast gives null for a
// missing state or one of another type, so neither needs a check of its own.
bool BedtimeStoriesTest::MenuIsNext() const {
  return std::dynamic_pointer_cast<MainMenu::MenuState>(machine->CurrentState()) ||
         std::dynamic_pointer_cast<MainMenu::MenuState>(machine->NextState());
}

}  // namespace Velmoor::App::BedtimeStories::Testing
