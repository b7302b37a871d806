/*
 * Fills the global type registry by calling one registration function after another on the same
 * registry object. The calls return nothing that is kept here, so their sequence is the whole
 * content of this code. Moving a line changes what is already registered when each later function
 * runs.
 */
#include "app/Modules.h"

#include "app/AppTypes.h"
#include "app/FixedModules.h"
#include "base/reflection/Registry.h"
#include "classroom/ClassroomGameTypes.h"
#include "edition/MarwenGameTypes.h"
#include "english/WordvaleGameTypes.h"
#include "games/alphabet/AlphabetGameTypes.h"
#include "games/band/RockbandGameTypes.h"
#include "games/bedtime_stories/BedtimeStoriesGameTypes.h"
#include "games/cafe/CafeGameTypes.h"
#include "games/chemistry/ChemistryGameTypes.h"
#include "games/city/CitylifeGameTypes.h"
#include "games/colouring/ArtgameGameTypes.h"
#include "games/common/GamesCommonTypes.h"
#include "games/dino/DinoGameTypes.h"
#include "games/learningplan/LearningPlanGameTypes.h"
#include "games/numbers/NumbersGameTypes.h"
#include "games/puzzle/PuzzleGameTypes.h"
#include "games/river_boat/BambooGameTypes.h"
#include "games/rocket/ZorbitGameTypes.h"
#include "games/safari/SafariGameTypes.h"
#include "games/video_contents/VideoContentsGameTypes.h"

namespace App {

void RegisterModules() {
  auto& registry = Base::Reflection::Registry::Global();
  // Takes no registry argument, so it does its work before and apart from the local reference that
  // the calls below share.
  RegisterFixedModules();
  Velmoor::App::LearningPlan::RegisterLearningPlanGameTypes(registry);
  Velmoor::App::VideoContents::RegisterVideoContentsGameTypes(registry);
  // The common game types follow the learning plan and the video contents, so the two
  // registrations above run before this one.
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
  Velmoor::App::Dino::RegisterDinoGameTypes(registry);
  Velmoor::App::Chemistry::RegisterChemistryGameTypes(registry);
  Velmoor::App::BedtimeStories::RegisterBedtimeStoriesGameTypes(registry);
  Velmoor::App::Puzzle::RegisterPuzzleGameTypes(registry);
  Velmoor::App::Wordvale::RegisterWordvaleGameTypes(registry);
  Velmoor::FV::Marwen::RegisterMarwenGameTypes(registry);
  // Being last, this call meets a registry that the fixed modules and the games have already
  // filled. A new game belongs above this line to keep that so.
  RegisterAppTypes(registry);
}

}  // namespace App
