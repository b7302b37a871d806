/*
 * Builds the small world in which the mini-games are tested and records what they ask of it.
 * Voices and world calls become text lines in the host's journal, which Count and Voices read
 * without changing and Take empties. SetUp has to run before a test builds its scene, as it starts
 * the engine, the modules and the sound player and then creates the host. The remaining helpers
 * make zones, cameras, sounds and pointer events for those scenes.
 */
#include "tests/games/dino/minigames/MinigameFixture.h"

#include <algorithm>

#include "framework/engine/assets/AssetReference.h"
#include "framework/engine/sound/SoundUtil.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/events/PointerEventData.h"
#include "tests/shell/app/AppStage.h"
#include "tests/shell/app/TestModules.h"

namespace Velmoor::App::Dino::Testing {

using Platform::Ref;

// The journal uses the last part of these paths: "Voices/Plus" is recorded as "voice Plus".
FakeHost::FakeHost() {
  voices.Language = "English";
  voices.Plus = DinoClipReference("Voices/Plus");
  voices.Equals = DinoClipReference("Voices/Equals");
  voices.TutorialAddCorrectIngredient = DinoClipReference("Voices/AddCorrect");
  SetNumbers(10);
}

// Replaces the whole list, so the number n is at index n - 1 and a number above `count` has no
// entry.
void FakeHost::SetNumbers(int count) {
  voices.Numbers.clear();
  for (int n = 1; n <= count; ++n) voices.Numbers.emplace_back("Voices/Number" + std::to_string(n));
}

Quarn::Sound::AudioInfo FakeHost::PlayTutorialSound(
    const Quarn::Engine::AssetReference<Platform::AudioClip>& clip) {
  if (clip.IsNull()) return {};
  // Recorded before the length is looked at, so a voice with an empty handle still shows in the
  // journal. A null reference leaves no line.
  journal.push_back("voice " + clip.Name());
  if (voiceSeconds <= 0.0f) return {};
  const int frequency = 8000;
  // The length is given in samples: 0.5 s × 8000 = 4000.
  auto audio = Platform::AudioClip::Create(clip.Name(), static_cast<int>(voiceSeconds * frequency),
                                           1, frequency);
  return Quarn::Sound::SoundUtil::PlayInstance(audio);
}

const DinoLocalizationConfigItem* FakeHost::CurrentLocalizationItem() {
  // The pointer leads into the host itself, so it is valid only as long as the host lives.
  return hasVoices ? &voices : nullptr;
}

std::vector<std::string> FakeHost::Take() {
  std::vector<std::string> taken;
  taken.swap(journal);
  return taken;
}

int FakeHost::Count(const std::string& line) const {
  // Whole lines are compared, so "CookingCompleted" does not count "FoodCookingCompleted", and a
  // voice needs its "voice " prefix.
  return static_cast<int>(std::count(journal.begin(), journal.end(), line));
}

// Searching backwards from position 0 can match only at the start of the line, and 6 is the length
// of "voice ".
std::vector<std::string> FakeHost::Voices() const {
  std::vector<std::string> result;
  for (const auto& line : journal)
    if (line.rfind("voice ", 0) == 0) result.push_back(line.substr(6));
  return result;
}

void MinigameTest::SetUp() {
  EngineTest::SetUp();
  Velmoor::App::Testing::RegisterTestModules();
  Velmoor::App::Testing::AddSoundPlayer();
  host = std::make_shared<FakeHost>();
  host->homeButton = CreateObject("HomeButton");
}

Ref<Platform::GameObject> MinigameTest::CreateZone(std::string name, Platform::Vector3 position,
                                                   Platform::Vector2 size,
                                                   Ref<Platform::Transform> parent) {
  auto object = CreateObject(std::move(name), parent);
  object->Transform()->SetPosition(position);
  auto body = object->AddComponent<Platform::Rigidbody2D>();
  // A kinematic body is not pulled down by gravity, so the zone stays where it is put.
  body->SetBodyType(Platform::RigidbodyType2D::Kinematic);
  auto box = object->AddComponent<Platform::BoxCollider2D>();
  box->SetSize(size);
  box->SetIsTrigger(true);
  return object;
}

Ref<Platform::Camera> MinigameTest::CreateCamera(float size, Platform::Vector3 position) {
  auto camera = CreateWith<Platform::Camera>("Camera");
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(size);
  camera->Transform()->SetPosition(position);
  return camera;
}

Ref<Platform::AudioClip> MinigameTest::Clip(const std::string& name, float seconds) {
  return Platform::AudioClip::Create(name, static_cast<int>(seconds * 8000.0f), 1, 8000);
}

Ref<Platform::AudioSource> MinigameTest::Source(const std::string& name,
                                                Ref<Platform::Transform> parent, float seconds) {
  auto source = CreateWith<Platform::AudioSource>(name, parent);
  // Turned off so that IsPlaying becomes true only when the code under test starts the sound.
  source->SetPlayOnAwake(false);
  source->SetClip(Clip(name, seconds));
  return source;
}

std::vector<std::string> MinigameTest::PlayingClips() const {
  std::vector<std::string> clips;
  for (const auto& source : Platform::Object::FindObjectsOfType<Platform::AudioSource>())
    if (source->IsPlaying() && source->Clip()) clips.push_back(source->Clip()->Name());
  return clips;
}

// Position and press position are the same point, as for a click; a drag has to set the press
// position itself afterwards.
std::shared_ptr<Platform::PointerEventData> MinigameTest::PointerAt(
    const Ref<Platform::Camera>& camera, Platform::Vector3 world) {
  auto data = std::make_shared<Platform::PointerEventData>(nullptr);
  data->SetPointerId(-1);
  const Platform::Vector3 screen = camera->WorldToScreenPoint(world);
  data->SetPosition({screen.x, screen.y});
  data->SetPressPosition({screen.x, screen.y});
  return data;
}

}  // namespace Velmoor::App::Dino::Testing
