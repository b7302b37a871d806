/*
 * Describes the app's two component classes to the reflection registry under string names, so that
 * they can be found by name at run time. The platform types are registered first, then a single
 * lookup decides whether the "App" module still has to be added.
 */
#include "app/AppTypes.h"

#include "app/SamplerLogger.h"
#include "app/ShellWidgetsShowcase.h"
#include "base/reflection/Builder.h"
#include "platform/PlatformTypes.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/app/widgets/carousel/UICarousel.h"
#include "shell/app/widgets/disk/DiskPanelInformer.h"
#include "shell/app/widgets/mentor/BubbleMentorController.h"
#include "shell/app/widgets/small/IOSStyleToggleComponent.h"
#include "shell/app/widgets/tutorial/TutorialArrowWithHand.h"
#include "shell/app/widgets/word/DividedWordInformer.h"

namespace App {

void RegisterAppTypes(Base::Reflection::Registry& registry) {
  using namespace Base::Reflection;
  // Goes first because both classes below name Platform::MonoBehaviour as their base and the
  // module refers to "Platform".
  Platform::RegisterPlatformTypes(registry);
  // One class stands for the whole module, since everything below is added in the same pass. If
  // its registered name changes, this lookup must change with it.
  if (registry.FindType("App.SamplerLogger") != nullptr) return;
  ModuleBuilder m = registry.AddModule({.fullName = "App", .references = {"Base", "Platform"}});
  m.Class<SamplerLogger>("App.SamplerLogger")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Method("LogButtonClick", &SamplerLogger::LogButtonClick);
  m.Class<ShellWidgetsShowcase>("App.ShellWidgetsShowcase")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("Disk", &ShellWidgetsShowcase::Disk)
      .Field("Word", &ShellWidgetsShowcase::Word)
      .Field("Carousel", &ShellWidgetsShowcase::Carousel)
      .Field("Arrow", &ShellWidgetsShowcase::Arrow)
      .Field("Mentor", &ShellWidgetsShowcase::Mentor)
      .Field("Bubble", &ShellWidgetsShowcase::Bubble)
      .Field("Voice", &ShellWidgetsShowcase::Voice)
      .Field("Switch", &ShellWidgetsShowcase::Switch)
      .Field("Glowing", &ShellWidgetsShowcase::Glowing)
      .Field("GlowComposite", &ShellWidgetsShowcase::GlowComposite);
}

}  // namespace App
