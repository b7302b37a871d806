/*
 * Resolves what a level and its melodies refer to: a step's musician slot and sample, and a
 * melody's index in its level. Bad input gives an empty reference, nullptr or -1, so callers test
 * the result.
 */
#include "games/band/flow/RockBandLevel.h"

#include "framework/engine/assets/AssetProvider.h"

namespace Velmoor::App::Rockband {

Platform::Ref<Platform::GameObject> MusicianInfo::Musician() const {
  if (_musician.IsNull()) return {};
  return Quarn::Engine::AssetProvider::Get(_musician);
}

const MusicianInfo* Sequence::GetMusicianInfo(const RockBandLevel& level, std::size_t step) const {
  if (step >= _playSequence.size()) return nullptr;
  const std::int32_t slot = _playSequence[step].Index();
  if (slot < 0 || static_cast<std::size_t>(slot) >= level.Musicians().size()) return nullptr;
  // Points into the level's own list, so it is valid only while that list is unchanged.
  return &level.Musicians()[static_cast<std::size_t>(slot)];
}

Platform::Ref<Quarn::Sound::Sound> Sequence::GetSoundSample(std::size_t step) const {
  if (step >= _playSequence.size()) return {};
  // The provider caches the resolved sample on the reference.
  auto& reference = const_cast<SequenceItem&>(_playSequence[step])._sound;
  if (reference.IsNull()) return {};
  return Quarn::Engine::AssetProvider::Get(reference);
}

std::int32_t RockBandLevel::IndexOf(const Platform::Ref<Sequence>& sequence) const {
  if (!sequence) return -1;
  // A melody listed twice gives its first index.
  for (std::size_t i = 0; i < _sequences.size(); ++i)
    if (_sequences[i] == sequence) return static_cast<std::int32_t>(i);
  return -1;
}

}  // namespace Velmoor::App::Rockband
