#include "app/Modules.h"

#include "app/AppTypes.h"
#include "base/BaseTypes.h"
#include "base/reflection/Registry.h"
#include "classroom/ClassroomGameTypes.h"
#include "english/WordvaleGameTypes.h"
#include "framework/FrameworkTypes.h"
#include "framework/core/types/RuntimeTypes.h"
#include "framework/core/types/UtilityTypes.h"
#include "framework/storage/StorageTypes.h"
#include "games/alphabet/AlphabetGameTypes.h"
#include "games/band/RockbandGameTypes.h"
#include "games/cafe/CafeGameTypes.h"
#include "games/city/CitylifeGameTypes.h"
#include "games/bedtime_stories/BedtimeStoriesGameTypes.h"
#include "games/colouring/ArtgameGameTypes.h"
#include "games/common/GamesCommonTypes.h"
#include "games/learningplan/LearningPlanGameTypes.h"
#include "games/numbers/NumbersGameTypes.h"
#include "games/puzzle/PuzzleGameTypes.h"
#include "games/river_boat/BambooGameTypes.h"
#include "games/rocket/ZorbitGameTypes.h"
#include "games/safari/SafariGameTypes.h"
#include "games/video_contents/VideoContentsGameTypes.h"
#include "onboarding/OnboardingTypes.h"
#include "platform/PlatformTypes.h"
#include "platform/animation/AnimationTypes.h"
#include "platform/assets/AssetTypes.h"
#include "platform/audio/AudioTypes.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/controls/ControlTypes.h"
#include "platform/ui/events/EventTypes.h"
#include "platform/video/VideoTypes.h"
#include "shell/ShellTypes.h"

namespace App {

void RegisterModules() {
  auto& registry = Base::Reflection::Registry::Global();
  Base::RegisterBaseTypes(registry);
  Platform::RegisterPlatformTypes(registry);
  Platform::RegisterAssetTypes(registry);
  Platform::RegisterRenderTypes(registry);
  Platform::RegisterAudioTypes(registry);
  Platform::RegisterVideoTypes(registry);
  Platform::RegisterPhysicsTypes(registry);
  Platform::RegisterAnimationTypes(registry);
  Platform::RegisterUiTypes(registry);
  Platform::RegisterEventTypes(registry);
  Platform::RegisterControlTypes(registry);
  Quarn::RegisterFrameworkTypes(registry);
  Quarn::RegisterUtilityTypes(registry);
  Quarn::RegisterRuntimeTypes(registry);
  Quarn::RegisterStorageTypes(registry);
  Velmoor::RegisterShellTypes(registry);
  Velmoor::Onboarding::RegisterOnboardingTypes(registry);
  Velmoor::App::LearningPlan::RegisterLearningPlanGameTypes(registry);
  Velmoor::App::VideoContents::RegisterVideoContentsGameTypes(registry);
  Velmoor::App::Common::RegisterGamesCommonTypes(registry);
  Velmoor::App::Alphabet::RegisterAlphabetGameTypes(registry);
  Velmoor::App::Numbers::RegisterNumbersGameTypes(registry);
  Velmoor::App::Artgame::RegisterArtgameGameTypes(registry);
  Velmoor::App::Classroom::RegisterClassroomGameTypes(registry);
  Velmoor::App::Bamboo::RegisterBambooGameTypes(registry);
  Velmoor::App::Rockband::RegisterRockbandGameTypes(registry);
  Velmoor::Cafe::RegisterCafeGameTypes(registry);
  Velmoor::App::Safari::RegisterSafariGameTypes(registry);
  Velmoor::App::Zorbit::RegisterZorbitGameTypes(registry);
  Velmoor::App::Citylife::RegisterCitylifeGameTypes(registry);
  Velmoor::App::BedtimeStories::RegisterBedtimeStoriesGameTypes(registry);
  Velmoor::App::Puzzle::RegisterPuzzleGameTypes(registry);
  Velmoor::App::Wordvale::RegisterWordvaleGameTypes(registry);
  RegisterAppTypes(registry);
}

}  // namespace App
