/*
 * Builds the English game's reflection module once per registry. It registers the shell types,
 * adds the module and then passes the same builder to one registration function per feature area,
 * so all their types end up in a single module.
 */
#include "english/WordvaleGameTypes.h"

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "english/detail/WordvaleTypeParts.h"
#include "english/review/ReviewTypes.h"
#include "english/speech/SpeechTypes.h"
#include "shell/ShellTypes.h"

namespace Velmoor::App::Wordvale {

void RegisterWordvaleGameTypes(Base::Reflection::Registry& registry) {
  // The module's name serves as the "already done" mark: a second call with the same registry
  // returns here and registers nothing twice.
  if (registry.FindModule("Wordvale_Game_Assembly") != nullptr) return;
  // Runs before the module below is added, since that module lists "App_Assembly" among its
  // references, and only on the first call.
  RegisterShellTypes(registry);
  Base::Reflection::ModuleBuilder module =
      registry.AddModule({.fullName = "Wordvale_Game_Assembly",
                          .references = {"Base", "Platform", "Quarn", "App_Assembly"}});
  detail::RegisterWordvaleModelTypes(module);
  detail::RegisterWordvaleServiceTypes(module);
  detail::RegisterWordvaleSpeechTypes(module);
  detail::RegisterWordvaleConversationTypes(module);
  detail::RegisterWordvaleLearningTypes(module);
  detail::RegisterWordvaleAvatarTypes(module);
  detail::RegisterWordvaleFlowTypes(module);
  detail::RegisterWordvaleHubTypes(module);
  detail::RegisterWordvaleCustomizationTypes(module);
  detail::RegisterWordvaleAwardTypes(module);
  detail::RegisterWordvaleLabyrinthTypes(module);
  detail::RegisterWordvaleEmotionsTypes(module);
  detail::RegisterWordvaleVideoCallTypes(module);
  detail::RegisterWordvaleDrawingTypes(module);
  detail::RegisterWordvaleLaundryTypes(module);
  detail::RegisterWordvaleBathroomTypes(module);
  detail::RegisterWordvaleBathroomToolTypes(module);
  detail::RegisterWordvaleMarketTypes(module);
  // The recording indicator and the recognition review tool.
  RegisterSpeechTypes(module);
  RegisterReviewTypes(module);
}

}  // namespace Velmoor::App::Wordvale
