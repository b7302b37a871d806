/*
 * Builds a root UI and a sound player from bare objects, with no scene loaded, and fills the
 * components' private-style fields by name through SetField. Both builders hang named children
 * under one parent object, wire the children's components into the main component and return that
 * component. The sound player is also held inactive while it is being wired.
 */
#include "tests/shell/app/AppStage.h"

#include "framework/engine/sound/SoundPlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/testing/SetField.h"
#include "platform/ui/graphics/Image.h"
#include "shell/app/ui/root/UIInformer.h"

namespace Velmoor::App::Testing {

using Platform::GameObject;
using Platform::Ref;
using Platform::Testing::SetField;

namespace {

// Pass rect as true when the child's transform is later cast to RectTransform, as the three
// panels' are; Fade and CloseSound are used for their components and leave it false.
Ref<GameObject> Child(const char* name, const Ref<GameObject>& parent, bool rect = false) {
  Ref<GameObject> object = GameObject::Create(name, rect);
  object->Transform()->SetParent(parent->Transform(), false);
  return object;
}

Ref<Platform::AudioSource> SourceTemplate(const char* name) {
  Ref<GameObject> object = GameObject::Create(name);
  object->SetActive(false);
  Ref<Platform::AudioSource> source = object->AddComponent<Platform::AudioSource>();
  source->SetPlayOnAwake(false);
  return source;
}

}  // namespace

Ref<UIInformer> AddRootUi() {
  const Ref<GameObject> root = GameObject::Create("UI", true);
  const Ref<UIInformer> informer = root->AddComponent<UIInformer>();
  // Each pair ties a field to the child that fills it: "_hudPanel" receives the RectTransform of
  // the child "HUD".
  for (const auto& [field, name] :
       {std::pair{"_hudPanel", "HUD"}, std::pair{"_foregroundPanel", "Foreground"},
        std::pair{"_frontPanel", "Front"}})
    SetField(*informer, field,
             Base::Any::From(Child(name, root, true)->Transform().As<Platform::RectTransform>()));
  SetField(*informer, "_fadeoutImage",
           Base::Any::From(Child("Fade", root)->AddComponent<Platform::Image>()));
  SetField(*informer, "_closeSound",
           Base::Any::From(Child("CloseSound", root)->AddComponent<Platform::AudioSource>()));
  return informer;
}

Ref<Quarn::Sound::SoundPlayer> AddSoundPlayer() {
  const Ref<Platform::AudioSource> instancePrefab = SourceTemplate("InstancePrefab");
  const Ref<Platform::AudioSource> musicPrefab = SourceTemplate("MusicPrefab");
  const Ref<GameObject> player = GameObject::Create("SoundPlayer");
  // Inactive until all three fields are set, so that whatever the component does on activation
  // finds its sources; activating earlier would start it with empty fields.
  player->SetActive(false);
  const Ref<Platform::AudioSource> source =
      Child("Default", player)->AddComponent<Platform::AudioSource>();
  source->SetPlayOnAwake(false);
  const Ref<Quarn::Sound::SoundPlayer> component =
      player->AddComponent<Quarn::Sound::SoundPlayer>();
  SetField(*component, "_defaultAudioSource", Base::Any::From(source));
  SetField(*component, "_defaultAudioInstancePrefab", Base::Any::From(instancePrefab));
  SetField(*component, "_defaultMusicAudioSourcePrefab", Base::Any::From(musicPrefab));
  player->SetActive(true);
  return component;
}

}  // namespace Velmoor::App::Testing
