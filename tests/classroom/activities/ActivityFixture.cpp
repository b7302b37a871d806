/*
 * Builds the world each activity test runs in and takes it down again, and gives the fakes and the
 * probe activity their bodies. These all append to one shared journal, so a test can check the
 * order of calls across the service, the root UI and the activity. SetUp registers the types, then
 * wires sound, input, configuration, services and the level screen; TearDown drops the screen
 * before the services and ends with the engine. Clips made by Phrase reach the code under test
 * through the service's phrase map.
 */
#include "tests/classroom/activities/ActivityFixture.h"

#include <string_view>
#include <utility>

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "classroom/ClassroomGameTypes.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/sound/SoundPlayer.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/DeviceAudio.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/testing/SetField.h"
#include "platform/ui/events/Input.h"
#include "platform/ui/graphics/Image.h"
#include "tests/shell/app/TestModules.h"

namespace Velmoor::App::Classroom::Testing {

using Platform::Ref;

// The vector is a function-local static, made on the first call and shared by every caller, so
// entries outlive a test unless SetUp and TearDown clear them.
std::vector<std::string>& ActivityJournal() {
  static std::vector<std::string> journal;
  return journal;
}

// The request is journaled before the lookup, so an unknown name leaves an entry too.
// isSoundObject changes only the journal text: both kinds come from the same map.
Ref<Platform::Object> RecordingActivityService::LoadLocalizedSound(const std::string& assetName,
                                                                   bool isSoundObject) {
  ActivityJournal().push_back("Load " + assetName + (isSoundObject ? " (sound)" : ""));
  const auto it = phrases.find(assetName);
  return it == phrases.end() ? Ref<Platform::Object>{} : it->second;
}

// The callback runs before this call returns, so what it journals follows this entry directly,
// with no frame in between. An empty callback is skipped.
void RecordingRootUI::FadeInAll(Base::Action<> callback, bool independent) {
  ActivityJournal().push_back(std::string("FadeInAll") + (independent ? " unscaled" : ""));
  if (callback) callback();
}

void RecordingRootUI::FadeOutAll(Base::Action<> callback, bool independent) {
  ActivityJournal().push_back(std::string("FadeOutAll") + (independent ? " unscaled" : ""));
  if (callback) callback();
}

// The outcome is settled before the base method runs, because that call takes over onComplete and
// goes on from the result. Only Completed is written directly; any other answer goes through
// OnFailResultBegan.
void ProbeActivity::UpdateResult(Base::Action<> onComplete) {
  ActivityJournal().push_back("UpdateResult");
  if (answer == ResultType::Completed) {
    Result().Result = ResultType::Completed;
  } else {
    OnFailResultBegan();
  }
  ClassroomActivityBase::UpdateResult(std::move(onComplete));
}

// The entry is written before the base method runs, so "active" or "inactive" is the object's
// state on arrival, not what showing made of it.
void ProbeActivity::OnShow(const std::shared_ptr<ClassroomLevelViewController>& viewController,
                           const Ref<ClassroomActivityDescriptor>& config,
                           const ClassroomActivityData& data) {
  ActivityJournal().push_back(std::string("OnShow") +
                              (GameObject()->ActiveSelf() ? " active" : " inactive"));
  ClassroomActivityBase::OnShow(viewController, config, data);
}

// The two entries bracket the wait, so a test can tell a hint still running from a finished one; a
// routine stopped during the wait never writes its "end" entry.
Platform::Routine ProbeActivity::OnFirstFail() {
  ActivityJournal().push_back("OnFirstFail");
  co_await Platform::WaitSeconds{hintSeconds};
  ActivityJournal().push_back("OnFirstFail end");
}

Platform::Routine ProbeActivity::OnSecondFail() {
  ActivityJournal().push_back("OnSecondFail");
  co_await Platform::WaitSeconds{hintSeconds};
  ActivityJournal().push_back("OnSecondFail end");
}

namespace activity_fixture_parts {

// Each exposed parameter names its group by the path from the root, such as "Master/Fx", so
// renaming a group above means changing its path below as well.
constexpr std::string_view kActivityTestMixer = R"({
  "master": {"name": "Master", "children": [{"name": "Music"}, {"name": "Fx"}]},
  "exposedParameters": [
    {"name": "masterVolume", "group": "Master", "property": "volume"},
    {"name": "musicVolume", "group": "Master/Music", "property": "volume"},
    {"name": "fxVolume", "group": "Master/Fx", "property": "volume"}]})";

// SetUp calls this for every test while the registry is global, so the module is looked up by name
// first and added only once. The classroom types are registered ahead of it because the new module
// references their assembly.
void RegisterActivityTestTypes() {
  auto& registry = Base::Reflection::Registry::Global();
  ::Velmoor::App::Testing::RegisterTestModules();
  RegisterClassroomGameTypes(registry);
  if (registry.FindModule("Tests.ClassroomActivities") != nullptr) return;
  Base::Reflection::ModuleBuilder m = registry.AddModule(
      {.fullName = "Tests.ClassroomActivities", .references = {"Classroom_Game_Assembly"}});
  m.Class<RecordingActivityService>("Tests.ClassroomActivities.RecordingActivityService")
      .Base<Quarn::Service::ServiceBase>()
      .Interface<IClassroomService>();
  m.Class<RecordingRootUI>("Tests.ClassroomActivities.RecordingRootUI")
      .Base<Quarn::Service::ServiceBase>()
      .Interface<IUIController>();
  m.Class<ProbeActivity>("Tests.ClassroomActivities.ProbeActivity")
      .Base<ClassroomActivityBase>()
      .DefaultConstructor();
}

}  // namespace activity_fixture_parts

void ActivityTest::SetUp() {
  // The engine comes up first and the types are registered next, before any component or asset is
  // created from them.
  EngineTest::SetUp();
  activity_fixture_parts::RegisterActivityTestTypes();
  ActivityJournal().clear();
  ClassroomActivityBase::ResetPhraseQueue();

  // SetAudio returns the device it replaces; it is kept so that TearDown can put it back.
  previousDevice_ =
      Platform::Device::SetAudio(std::make_shared<Platform::Device::RecordingDeviceAudio>(7.0f));
  const auto mixer =
      Platform::AudioMixer::Parse("Mixer", activity_fixture_parts::kActivityTestMixer);
  // Templates stay inactive and do not play on awake, so they make no sound of their own.
  const auto prefab = [this](const char* name) {
    auto object = CreateObject(name);
    object->SetActive(false);
    auto source = object->AddComponent<Platform::AudioSource>();
    source->SetPlayOnAwake(false);
    return source;
  };
  const auto instancePrefab = prefab("InstancePrefab");
  const auto musicPrefab = prefab("MusicPrefab");
  auto playerObject = CreateObject("SoundPlayer");
  // The player stays inactive until its mixer, default source and both prefabs are set. Keep
  // SetActive(true) after the last SetField, or the player may wake with empty fields.
  playerObject->SetActive(false);
  auto defaultSource =
      CreateObject("Default", playerObject->Transform())->AddComponent<Platform::AudioSource>();
  defaultSource->SetPlayOnAwake(false);
  auto player = playerObject->AddComponent<Quarn::Sound::SoundPlayer>();
  Platform::Testing::SetField(*player, "_mixer", Base::Any::From(mixer));
  Platform::Testing::SetField(*player, "_defaultAudioSource", Base::Any::From(defaultSource));
  Platform::Testing::SetField(*player, "_defaultAudioInstancePrefab",
                              Base::Any::From(instancePrefab));
  Platform::Testing::SetField(*player, "_defaultMusicAudioSourcePrefab",
                              Base::Any::From(musicPrefab));
  playerObject->SetActive(true);

  pointer = std::make_shared<Platform::ScriptedPointerInput>();
  Platform::Input::SetSource(pointer);
  camera = CreateWith<Platform::Camera>("Camera");

  config = Platform::ScriptableObject::CreateInstance<ClassroomActivityConfig>();
  rewindEffect = CreateObject("RewindEffect");
  rewindEffect->SetActive(false);
  config->_rewindEffect = rewindEffect;

  // The service and the fixture refer to the same configuration, so a test can adjust it through
  // `config` after SetUp.
  service = std::make_shared<RecordingActivityService>();
  service->config = config;
  ui = std::make_shared<RecordingRootUI>();
  // Both fakes go into the permanent layer under their interfaces; TearDown disposes of that same
  // layer, so the next test can add its own.
  auto permanent = Quarn::Service::ServiceContainer::PermanentServices();
  permanent->Add<IClassroomService>(service);
  permanent->Add<IUIController>(ui);

  screenView = CreateWith<ClassroomLevelViewInformer>("LevelScreen");
  // The hands and the locker start inactive, so FaqHandShown, NextHandShown and ScreenLocked are
  // false until something turns them on. The effect holder below is made without this helper and
  // is not switched off.
  const auto child = [this](const char* name) {
    auto object = CreateObject(name, screenView->Transform());
    object->SetActive(false);
    return object;
  };
  screenView->_faqHelpHand = child("FaqHelpHand");
  screenView->_acceptHelpHand = child("AcceptHelpHand");
  screenView->_screenLocker = child("ScreenLocker")->AddComponent<Platform::Image>();
  screenView->_additionalEffect = CreateObject("Effects", screenView->Transform())->Transform();
  // The controller is made last, when the informer already has all its parts.
  screen = std::make_shared<ClassroomLevelViewController>(screenView);
}

void ActivityTest::TearDown() {
  screen.reset();
  ClassroomActivityBase::ResetPhraseQueue();
  Quarn::Service::ServiceContainer::Dispose(Quarn::Service::ServiceContainer::PermanentLayerId);
  Platform::Input::SetSource(nullptr);
  Platform::Device::SetAudio(previousDevice_);
  // Cleared after the services are disposed of, so entries written during the teardown go as well.
  ActivityJournal().clear();
  EngineTest::TearDown();
}

// At 1000 samples a second on one channel, a sample is a millisecond: 0.5 seconds gives 500
// samples. A repeated name replaces the earlier clip in the service.
Ref<Platform::AudioClip> ActivityTest::Phrase(const std::string& name, float seconds) {
  auto clip = Platform::AudioClip::Create(name, static_cast<int>(seconds * 1000.0f), 1, 1000);
  service->phrases[name] = clip;
  return clip;
}

// The playing check comes first, so the current audio info is read only while there is one; an
// info without a clip also gives an empty name.
std::string ActivityTest::Speaking() {
  if (!ClassroomActivityBase::CurrentAudioInfoIsPlaying()) return {};
  const auto& clip = ClassroomActivityBase::CurrentAudioInfo().Clip();
  return clip ? clip->Name() : std::string();
}

void ActivityTest::Tap() {
  // The press and the release need a frame each, hence two steps; the tap has been seen when this
  // returns.
  pointer->Tap({10.0f, 10.0f});
  Step(2);
}

// The pairs are taken by value, so their strings can be moved into the data without touching the
// caller's.
ClassroomActivityData ActivityTest::DataWith(
    std::vector<std::pair<std::string, std::string>> properties) {
  ClassroomActivityData data;
  data.Id = "activity-1";
  data.LevelId = "level-1";
  data.Config = "Probe";
  for (auto& [key, value] : properties) data.Properties.Set(std::move(key), std::move(value));
  return data;
}

bool ActivityTest::FaqHandShown() const { return screenView->_faqHelpHand->ActiveSelf(); }
bool ActivityTest::NextHandShown() const { return screenView->_acceptHelpHand->ActiveSelf(); }
// The locker is held as an Image, so its state is read from the object that carries it.
bool ActivityTest::ScreenLocked() const {
  return screenView->_screenLocker->GameObject()->ActiveSelf();
}

}  // namespace Velmoor::App::Classroom::Testing
