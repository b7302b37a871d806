#pragma once
// The "ShellWidgets" scene's driver, so that a person can look at the shared game components:
// it makes the disk's and the divided word's controllers, gives the carousel its cards, shows
// the tutorial arrow, has the mentor say a line every few seconds with its bubble popping up,
// flips the switch now and then, and gives the glowing sprite a glowable material and the screen
// its glow composite. What it drives is set by the scene's document.

#include <memory>

#include "platform/engine/MonoBehaviour.h"
#include "platform/tween/Tween.h"

namespace Platform {
class AudioClip;
class SpriteRenderer;
class Toggle;
}  // namespace Platform
namespace Velmoor::App {
class BubbleMentorController;
class DiskPanelController;
class DiskPanelInformer;
class DividedWordController;
class DividedWordInformer;
class IOSStyleToggleComponent;
class TutorialArrowWithHand;
class UICarousel;
}  // namespace Velmoor::App

namespace App {

class ShellWidgetsShowcase final : public Platform::MonoBehaviour {
 public:
  // The shader the glowing sprite draws with: a sprite shader carrying the tag "Glowable".
  static constexpr const char* kGlowingShader = "ShellWidgets/Glowing";

  ShellWidgetsShowcase() = default;

  Platform::Ref<Velmoor::App::DiskPanelInformer> Disk;
  Platform::Ref<Velmoor::App::DividedWordInformer> Word;
  Platform::Ref<Velmoor::App::UICarousel> Carousel;
  Platform::Ref<Velmoor::App::TutorialArrowWithHand> Arrow;
  Platform::Ref<Velmoor::App::BubbleMentorController> Mentor;
  Platform::Ref<Platform::GameObject> Bubble;
  Platform::Ref<Platform::AudioClip> Voice;
  Platform::Ref<Velmoor::App::IOSStyleToggleComponent> Switch;
  // Switched on once it has its material, so that its glow finds that material.
  Platform::Ref<Platform::SpriteRenderer> Glowing;
  Platform::Ref<Platform::SpriteRenderer> GlowComposite;

  const std::shared_ptr<Velmoor::App::DiskPanelController>& DiskController() const noexcept {
    return disk_;
  }
  const std::shared_ptr<Velmoor::App::DividedWordController>& WordController() const noexcept {
    return word_;
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void StartGlow();
  void StartMentor();
  void Speak();

  std::shared_ptr<Velmoor::App::DiskPanelController> disk_;
  std::shared_ptr<Velmoor::App::DividedWordController> word_;
  Platform::Tween timers_[4];
  int syllable_ = 0;
};

}  // namespace App
