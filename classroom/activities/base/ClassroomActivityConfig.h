#pragma once
// ClassroomActivityConfig: the classroom's one activity configuration ("ClassroomActivityConfig",
// loaded by the classroom service from its main bundle as
// "Assets/Classroom/Assets/Main/ClassroomActivityConfig.asset"): every activity descriptor, the
// rewind overlay, the phrase names of spoken numbers and of the rewind, the music, the common
// sounds, the result-check time-out and the bundles every activity needs. The sorted descriptor
// list and the name index are built on first use and kept. Main thread only.
//
// The sound sets of the lessons live here too: MosselSounds (the mascot), MonkeySounds and
// NumberSounds.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/engine/assets/ParentAsset.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/Object.h"

namespace Platform {
class GameObject;
}

namespace Quarn::Sound {
class AudioClipSound;
class Sound;
}  // namespace Quarn::Sound

namespace Velmoor::App::Classroom {

class ClassroomActivitiesFolderCollector;
class ClassroomActivityDescriptor;

class ClassroomActivityConfig : public Quarn::Engine::ScriptableObjectWithChildren {
 public:
  static constexpr const char* FileName = "ClassroomActivityConfig";
  static constexpr const char* MenuName = "Data/Classroom/Activity/ClassroomActivityConfig";

  ClassroomActivityConfig() = default;

  // The collector's descriptors sorted by DebugOrder (equal orders in no defined order); the
  // same array on every call.
  const std::vector<Platform::Ref<ClassroomActivityDescriptor>>& ActivityDescriptors();
  // The descriptor of that asset name; none, with the error "Activity: <name> - not found!",
  // when there is none. Of two descriptors with one name the first collected wins (logged).
  Platform::Ref<ClassroomActivityDescriptor> GetActivityDescriptor(const std::string& activityName);
  // The first common sound of that asset name; none when absent.
  Platform::Ref<Quarn::Sound::AudioClipSound> GetCommonSound(const std::string& soundId) const;

  const Platform::Ref<Platform::GameObject>& RewindEffect() const noexcept { return _rewindEffect; }
  const std::string& NowTryToSolveItYourselfAudioName() const noexcept {
    return _nowTryToSolveItYourselfAudioName;
  }
  const std::string& NumberAudioFileNameTemplate() const noexcept {
    return _numberAudioFileNameTemplate;
  }
  const Platform::Ref<Quarn::Sound::Sound>& MainMusic() const noexcept { return _mainMusic; }
  const Platform::Ref<Quarn::Sound::Sound>& LevelMusic() const noexcept { return _levelMusic; }
  float ActivityResultCheckTimeout() const noexcept { return _activityResultCheckTimeout; }
  const std::vector<std::string>& CommonActivitiesBundles() const noexcept {
    return _commonActivitiesBundles;
  }

  Platform::Ref<ClassroomActivitiesFolderCollector> _activitiesCollector;
  Platform::Ref<Platform::GameObject> _rewindEffect;
  // Fixed at construction; not stored in the asset.
  std::string _nowTryToSolveItYourselfAudioName = "classroom_nowTryToSolveItYourself";
  std::string _numberAudioFileNameTemplate = "classroom_number_{0}";
  Platform::Ref<Quarn::Sound::Sound> _mainMusic;
  Platform::Ref<Quarn::Sound::Sound> _levelMusic;
  std::optional<std::vector<Platform::Ref<Quarn::Sound::AudioClipSound>>> _commonSounds;
  float _activityResultCheckTimeout = 0.0f;
  std::vector<std::string> _commonActivitiesBundles;

 private:
  std::optional<std::vector<Platform::Ref<ClassroomActivityDescriptor>>> _cachedConfigs;
  std::optional<std::unordered_map<std::string, Platform::Ref<ClassroomActivityDescriptor>>>
      _cachedActivities;
};

class MosselSounds : public Platform::ScriptableObject {
 public:
  MosselSounds() = default;
  const Platform::Ref<Quarn::Sound::Sound>& HappySound() const noexcept { return _happySound; }
  const Platform::Ref<Quarn::Sound::Sound>& SadSound() const noexcept { return _sadSound; }
  const Platform::Ref<Quarn::Sound::Sound>& WrongSound() const noexcept { return _wrongSound; }
  const std::vector<Platform::Ref<Quarn::Sound::Sound>>& InteractionSounds() const noexcept {
    return _interactionSounds;
  }

  Platform::Ref<Quarn::Sound::Sound> _happySound;
  Platform::Ref<Quarn::Sound::Sound> _sadSound;
  Platform::Ref<Quarn::Sound::Sound> _wrongSound;
  std::vector<Platform::Ref<Quarn::Sound::Sound>> _interactionSounds;
};

class MonkeySounds : public Platform::ScriptableObject {
 public:
  MonkeySounds() = default;
  const Platform::Ref<Quarn::Sound::Sound>& HappySound() const noexcept { return _happySound; }
  const Platform::Ref<Quarn::Sound::Sound>& SadSound() const noexcept { return _sadSound; }
  const Platform::Ref<Quarn::Sound::Sound>& InteractionSound() const noexcept {
    return _interactionSound;
  }

  Platform::Ref<Quarn::Sound::Sound> _happySound;
  Platform::Ref<Quarn::Sound::Sound> _sadSound;
  Platform::Ref<Quarn::Sound::Sound> _interactionSound;
};

class NumberSounds : public Platform::ScriptableObject {
 public:
  NumberSounds() = default;
  // Phrase names of spoken numbers.
  const std::vector<std::string>& Sounds() const noexcept { return _sounds; }

  std::vector<std::string> _sounds;
};

}  // namespace Velmoor::App::Classroom
