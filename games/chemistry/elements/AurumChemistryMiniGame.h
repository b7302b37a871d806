#pragma once
// Gold's experiment: the element is locked in a chest with three locks; for each lock one of two
// keys shows at random (the descriptors are read in pairs). A tap inserts a key ("OnKeyClick",
// bound to the key's collider with its object), its animation ends with OnKeyInserted; after the
// third the chest opens ("OpenChest") and the element becomes touchable, its tap reaching the
// host's CommandFinish through the asset. "ShowKeyHint" repeats every _keyTipDelay seconds of
// real time, each inserted key restarting the wait; a hint hand points at a key after 6 s
// without one, then at the element after 5 s.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/engine/sound/AudioInfo.h"
#include "framework/engine/sound/Sound.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Animator;
class Collider2D;
}  // namespace Platform

namespace Velmoor::App::Chemistry {

// One key: its collider (tapped), the animator bool that shows it and the trigger that inserts it.
struct KeyDescriptor {
  const Platform::Ref<Platform::Collider2D>& Collider() const noexcept { return _collider; }
  const std::string& BooleanName() const noexcept { return _booleanName; }
  const std::string& TriggerName() const noexcept { return _triggerName; }

  Platform::Ref<Platform::Collider2D> _collider;
  std::string _booleanName;
  std::string _triggerName;
};

class AurumChemistryMiniGame final : public Platform::MonoBehaviour {
 public:
  static constexpr const char* ShowKeyHintTrigger = "ShowKeyHint";
  static constexpr const char* OpenChestTrigger = "OpenChest";
  static constexpr int KeysToOpen = 3;
  static constexpr float KeyHandDelay = 6.0f;
  static constexpr float CharHandDelay = 5.0f;

  AurumChemistryMiniGame() = default;

  // Bound in the asset: a key's tap (with the key's object) and the end of its insertion.
  void OnKeyClick(Platform::Ref<Platform::GameObject> key);
  void OnKeyInserted();

  std::int32_t KeyCount() const noexcept { return _keyCount; }

  // The document's fields.
  Platform::Ref<Platform::Animator> _animator;
  float _keyTipDelay = 4.0f;
  Platform::Ref<Platform::GameObject> _charCollider;
  Platform::Ref<Platform::GameObject> _hand;
  std::vector<KeyDescriptor> _keyDescriptors;
  Quarn::Sound::Sound::SoundData _keyClickedSound;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void StartKeyTipTween();
  void SetUpKeys();
  Platform::Routine ProcessTutorial();
  void ShowHandAt(const Platform::Ref<Platform::GameObject>& target);
  void HideHand();

  Platform::Tween _keyTipTween;
  std::int32_t _keyCount = 0;
  Quarn::Sound::AudioInfo _keyClickAudioInfo;
};

}  // namespace Velmoor::App::Chemistry
