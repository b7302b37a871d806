/*
 * Builds the app around one video lesson, drives it and takes it down again. SetUp works in a
 * fixed order: the entry scene and its services come first, then the audio device, mixer and sound
 * player, then the configuration, and last the level screen that lessons are shown on. Clips and
 * subtitles are written below the same folder the configuration names as its video root, so a
 * property holding a relative path refers to a file a test can create. The remaining helpers read
 * the results back from the screen, the mixer and the open windows.
 */
#include "tests/classroom/video/VideoLessonFixture.h"

#include <filesystem>
#include <fstream>
#include <string_view>

#include "classroom/activities/base/ClassroomActivityBase.h"
#include "classroom/core/ClassroomDescriptors.h"
#include "framework/core/services/IService.h"
#include "framework/engine/sound/SoundPlayer.h"
#include "platform/assets/Resources.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/DeviceAudio.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/testing/SetField.h"
#include "shell/app/ui/windows/ConfirmWindow.h"
#include "shell/parents/VideoPlayerViewBase.h"

namespace Velmoor::App::Classroom::Testing {

using Platform::Ref;
using Quarn::Service::IService;

namespace {

// MusicDecibels looks up "musicVolume" by this exact name, and each "group" is a path from the
// master down, such as "Master/Music". Renaming either side alone breaks the reading.
constexpr std::string_view kMixer = R"({
  "master": {"name": "Master", "children": [{"name": "Music"}, {"name": "Fx"}]},
  "exposedParameters": [
    {"name": "masterVolume", "group": "Master", "property": "volume"},
    {"name": "musicVolume", "group": "Master/Music", "property": "volume"},
    {"name": "fxVolume", "group": "Master/Fx", "property": "volume"}]})";

std::filesystem::path VideoFolder() { return Platform::Application::DataPath() / "Videos"; }

}  // namespace

// A failed ASSERT_TRUE leaves SetUp early and the test body is skipped, but TearDown still runs,
// so TearDown must cope with a fixture that is only partly built.
void VideoLessonTest::SetUp() {
  ShellAppTest::SetUp();
  ClassroomActivityBase::ResetPhraseQueue();
  LoadEntry();
  // The lookups follow LoadEntry because the entry scene brings the services. A service that is
  // absent comes back null and stops the test at the assertion.
  service = IService::GetOrNull<ClassroomService>();
  account = IService::GetOrNull<Rarerar::Account::AccountBase>();
  connection = IService::GetOrNull<Rarerar::Connection::ConnectionCheckService>();
  ASSERT_TRUE(service && account && connection && connection->Checker());
  // The probes of the missing development backend would report the connection lost at some
  // moment of the test; the tests report it themselves.
  connection->Checker()->Dispose();
  Step();

  // SetAudio hands back the device it replaces; it is kept so that TearDown can restore it for
  // later tests.
  previousDevice_ =
      Platform::Device::SetAudio(std::make_shared<Platform::Device::RecordingDeviceAudio>(7.0f));
  mixer = Platform::AudioMixer::Parse("Mixer", kMixer);
  // Without a parent the source is a template and is switched off at once. "Default" instead hangs
  // under the player's object, which is itself inactive at that moment.
  const auto source = [this](const char* name, Ref<Platform::Transform> parent = {}) {
    auto object = CreateObject(name, parent);
    if (!parent) object->SetActive(false);
    auto audio = object->AddComponent<Platform::AudioSource>();
    audio->SetPlayOnAwake(false);
    return audio;
  };
  // The entry's player (the main bundle's) makes way for one whose mixer and sources the tests
  // read: a second player would destroy itself.
  if (Quarn::Sound::SoundPlayer::IsInstantiated())
    Platform::Object::DestroyImmediate(Quarn::Sound::SoundPlayer::Instance()->GameObject());
  // The object stays inactive until the mixer and the three sources are set, so the player first
  // becomes active with its fields complete. Activating it earlier would start it without them.
  auto playerObject = CreateObject("SoundPlayer");
  playerObject->SetActive(false);
  auto player = playerObject->AddComponent<Quarn::Sound::SoundPlayer>();
  Platform::Testing::SetField(*player, "_mixer", Base::Any::From(mixer));
  Platform::Testing::SetField(*player, "_defaultAudioSource",
                              Base::Any::From(source("Default", playerObject->Transform())));
  Platform::Testing::SetField(*player, "_defaultAudioInstancePrefab",
                              Base::Any::From(source("InstancePrefab")));
  Platform::Testing::SetField(*player, "_defaultMusicAudioSourcePrefab",
                              Base::Any::From(source("MusicPrefab")));
  playerObject->SetActive(true);

  std::filesystem::create_directories(VideoFolder());
  auto config = Platform::ScriptableObject::CreateInstance<ClassroomConfig>();
  config->VideoServerUrl = Root();
  // The tutorial root lies inside the lesson root, so Clip("Tutorials/a.y4m") writes a file below
  // the tutorial root.
  config->VideoTutorialServerUrl = Root() + "/Tutorials";
  config->VideoView =
      Platform::Resources::Load<Platform::GameObject>(Parents::VideoPlayerViewBase::ResourcePath);
  ASSERT_TRUE(config->VideoView);
  service->SetConfig(config);

  screenView = CreateObject("LevelScreen", {}, true)->AddComponent<ClassroomLevelViewInformer>();
  const auto child = [this](const char* name) {
    return CreateObject(name, screenView->Transform(), true);
  };
  content = child("Content");
  screenView->_content = content;
  screenView->_acceptButton = child("AcceptButton");
  screenView->_exitButton = child("ExitButton");
  screenView->_faqButton = child("FaqButton");
  screenView->_restartInTutorialVideoButton = child("RestartInTutorialVideoButton");
  // The controller is made once the view's content and buttons are assigned. Its callbacks capture
  // the fixture, which is why TearDown lets go of it first.
  screen = std::make_shared<ClassroomLevelViewController>(screenView);
  screen->OnAcceptClickedAction = [this] { ++accepts; };
  screen->OnRestartClickedAction = [this] { ++restarts; };
}

// The fixture's shared pointers are released before the base class takes the app down, so they do
// not keep the services alive beyond it.
void VideoLessonTest::TearDown() {
  screen.reset();
  service.reset();
  account.reset();
  connection.reset();
  ClassroomActivityBase::ResetPhraseQueue();
  // Null when SetUp stopped at its first assertion, before the device was replaced.
  if (previousDevice_) Platform::Device::SetAudio(previousDevice_);
  ShellAppTest::TearDown();
}

std::string VideoLessonTest::Root() const { return VideoFolder().string(); }

// Writes an uncompressed YUV4MPEG2 file, replacing one of the same name. Adding 0.5 rounds to the
// nearest frame: 1.0 s gives 10 frames, 0.25 s gives 3, and anything under 0.05 s leaves a header
// with no frames.
void VideoLessonTest::Clip(const std::string& relative, double seconds) {
  const std::filesystem::path path = VideoFolder() / relative;
  std::filesystem::create_directories(path.parent_path());
  const int frames = static_cast<int>(seconds * 10 + 0.5);
  std::ofstream out(path, std::ios::binary);
  out << "YUV4MPEG2 W16 H8 F10:1 Ip A1:1 C420jpeg\n";
  // A 4:2:0 frame of 16 x 8 takes 192 bytes: 128 of luma and two chroma planes of 32. All bytes
  // hold the frame's index, so neighbouring frames differ; the values repeat after 256 frames.
  for (int frame = 0; frame < frames; ++frame)
    out << "FRAME\n" << std::string(16 * 8 * 3 / 2, static_cast<char>(frame));
}

// The single cue runs from 0.1 s to 0.9 s, inside a clip of the default one second. The temporary
// stream closes at the end of the statement, so the file is complete on return.
void VideoLessonTest::SubtitleFile(const std::string& relative, const std::string& text) {
  const std::filesystem::path path = VideoFolder() / relative;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << "1\r\n00:00:00,100 --> 00:00:00,900\r\n"
                                        << text << "\r\n";
}

// No "subtitles" entry is included; a test that wants one appends it to the returned copy.
VideoLessonTest::Properties VideoLessonTest::LessonProperties() {
  for (const char* lines : {"360", "540", "720"})
    Clip(std::string("Math/English/lesson_") + lines + ".y4m");
  return {{"titleKey", "Classroom_Video_Lesson"},
          {"quality360", "Math/English/lesson_360.y4m"},
          {"quality540", "Math/English/lesson_540.y4m"},
          {"quality720", "Math/English/lesson_720.y4m"}};
}

Ref<ClassroomActivityVideoView> VideoLessonTest::ShowLesson(const Properties& properties) {
  ClassroomActivityData data;
  data.Id = "1";
  data.LevelId = "MathBlock1Video";
  data.Config = "Video";
  for (const auto& [name, value] : properties) data.Properties.Set(name, value);
  auto lesson = CreateWith<ClassroomActivityVideoView>("VideoLesson");
  lesson->Show(screen, {}, data);
  return lesson;
}

// The search includes inactive children, so a hidden player is found too.
Ref<Video::VideoPlayerView> VideoLessonTest::View() const {
  return screenView ? screenView->GetComponentInChildren<Video::VideoPlayerView>(true)
                    : Ref<Video::VideoPlayerView>{};
}

// Returns 1 when there is no reading, a value that neither the on level of 0 nor the off level of
// -80 can be mistaken for.
float VideoLessonTest::MusicDecibels() const {
  float value = 1.0f;
  if (!mixer || !mixer->GetFloat("musicVolume", value)) return 1.0f;
  return value;
}

void VideoLessonTest::SetLanguage(const std::string& language) {
  account->GameLanguage().SetValue(language);
}

// Raises the checker's event directly. SetUp disposed the checker, so its own probes do not
// interfere with what a test reports.
void VideoLessonTest::Connection(bool available) {
  connection->Checker()->AvailableChanged().Raise(available);
}

// Counts windows by type, whatever they say; one that exists but is hidden, itself or through a
// parent, is left out.
std::size_t VideoLessonTest::OpenConnectionWindows() const {
  std::size_t open = 0;
  for (const auto& window : Platform::Object::FindObjectsOfType<ConfirmWindowInformer>())
    if (window && window->GameObject()->ActiveInHierarchy()) ++open;
  return open;
}

}  // namespace Velmoor::App::Classroom::Testing
