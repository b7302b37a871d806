#pragma once
// One band level: the musicians on stage by slot and the melodies they play. A melody is an
// authored list of steps (who plays, which sample); nothing here generates or reorders one.
// Levels are read-only at run time and addressed by their asset name.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/engine/assets/AssetReference.h"
#include "framework/engine/sound/Sound.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Vector3.h"

namespace Velmoor::App::Rockband {

class RockBandLevel;

// One step of a melody: the musician slot that plays it and the sample it plays.
struct SequenceItem {
  std::int32_t Index() const noexcept { return _index; }
  void SetIndex(std::int32_t value) noexcept { _index = value; }
  const Quarn::Engine::AssetReference<Quarn::Sound::Sound>& Sound() const noexcept {
    return _sound;
  }
  void SetSound(Quarn::Engine::AssetReference<Quarn::Sound::Sound> value) {
    _sound = std::move(value);
  }

  // The document's fields.
  std::int32_t _index = 0;
  Quarn::Engine::AssetReference<Quarn::Sound::Sound> _sound;
};

// One musician slot of a level.
struct MusicianInfo {
  // The MusicianInformer template, resolved through the asset provider (the musicians of a
  // location arrive with its bundle); none while it is not on the device.
  Platform::Ref<Platform::GameObject> Musician() const;
  const Platform::Vector3& Position() const noexcept { return _position; }
  const Platform::Vector3& ProjectorPosition() const noexcept { return _projectorPosition; }
  const Platform::Vector3& ProjectorScale() const noexcept { return _projectorScale; }
  void SetProjectorScale(const Platform::Vector3& value) noexcept { _projectorScale = value; }

  // The document's fields.
  mutable Quarn::Engine::AssetReference<Platform::GameObject> _musician;
  Platform::Vector3 _position{};
  Platform::Vector3 _projectorPosition{};
  Platform::Vector3 _projectorScale{1.0f, 1.0f, 1.0f};
};

// One melody (RockBandLevel.Sequence): an asset of its own so the melody strip can list it.
class Sequence final : public Platform::ScriptableObject {
 public:
  Sequence() = default;

  const std::vector<SequenceItem>& PlaySequence() const noexcept { return _playSequence; }
  void SetPlaySequence(std::vector<SequenceItem> value) { _playSequence = std::move(value); }

  // The level's musician slot of the step; none when the step or slot is out of range.
  const MusicianInfo* GetMusicianInfo(const RockBandLevel& level, std::size_t step) const;
  // The step's sample through the asset provider; none when missing.
  Platform::Ref<Quarn::Sound::Sound> GetSoundSample(std::size_t step) const;

  // The document's field.
  std::vector<SequenceItem> _playSequence;
};

class RockBandLevel final : public Platform::ScriptableObject {
 public:
  using Sequence = Rockband::Sequence;

  RockBandLevel() = default;

  const std::string& AnalyticID() const noexcept { return _analyticID; }
  std::int32_t PlayCount() const noexcept { return _playCount; }
  const std::vector<Platform::Ref<Sequence>>& Sequences() const noexcept { return _sequences; }
  const std::vector<MusicianInfo>& Musicians() const noexcept { return _musicians; }
  // Seconds without the correct tap before the hint hand; 0 or less: no hint.
  float HelpDelay() const noexcept { return _helpDelay; }
  // The melody's index in Sequences; -1 when absent or none.
  std::int32_t IndexOf(const Platform::Ref<Sequence>& sequence) const;

  // The document's fields.
  std::string _analyticID;
  std::int32_t _playCount = 1;
  std::vector<Platform::Ref<Sequence>> _sequences;
  std::vector<MusicianInfo> _musicians;
  float _helpDelay = 0.0f;
};

}  // namespace Velmoor::App::Rockband
