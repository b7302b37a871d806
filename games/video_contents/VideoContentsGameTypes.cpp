/*
 * Adds two reflection modules, one for the cartoons and one for the songs, to the registry it is
 * given. The single entry point first checks whether the work is already done, then brings in the
 * shell and onboarding types, and only then registers its own classes. Each module gets a content
 * descriptor, a state and a skill exercise.
 */
#include "games/video_contents/VideoContentsGameTypes.h"

#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "games/video_contents/CartoonsGameContent.h"
#include "games/video_contents/CartoonsGameState.h"
#include "games/video_contents/CartoonsSkillExercise.h"
#include "games/video_contents/SongsGameContent.h"
#include "games/video_contents/SongsGameState.h"
#include "games/video_contents/SongsSkillExercise.h"
#include "onboarding/OnboardingTypes.h"
#include "shell/ShellTypes.h"
#include "shell/app/context/GameContentAttribute.h"

namespace Velmoor::App::VideoContents {

namespace {

// Both modules share this reference list, so a dependency added here reaches the two of them.
Base::Reflection::ModuleBuilder AddGameModule(Base::Reflection::Registry& registry,
                                              const char* name) {
  return registry.AddModule(
      {.fullName = name,
       .references = {"Base", "Platform", "Quarn", "App_Assembly", "Onboarding"}});
}

}  // namespace

void RegisterVideoContentsGameTypes(Base::Reflection::Registry& registry) {
  // One type stands for the whole set: once it is found, a repeated call adds nothing.
  if (registry.FindType("Velmoor.App.VideoContents.CartoonsGameContent") != nullptr) return;
  RegisterShellTypes(registry);
  // The theater the states host.
  Onboarding::RegisterOnboardingTypes(registry);

  Base::Reflection::ModuleBuilder cartoons = AddGameModule(registry, "Cartoons_Game_Assembly");
  cartoons.Class<CartoonsGameContent>("Velmoor.App.VideoContents.CartoonsGameContent")
      .Base<VideoGameContent>()
      .Attr<GameContentAttribute>()
      .DefaultConstructor();
  // The module decides the pairing, not the class name. Moving this state to the songs' module
  // would change which state runs the cartoons.
  cartoons.Class<SongsGameState>("Velmoor.App.VideoContents.SongsGameState")
      .Base<VideoGameState>()
      .Interface<IContentState>()
      .Attr<GameStateAttribute>()
      .DefaultConstructor();
  // The registered base is the class without template parameters, although in C++ the exercise
  // derives from LevelPhasesSkillExercise<CartoonsGameContent>.
  cartoons.Class<CartoonsSkillExercise>("Velmoor.App.VideoContents.CartoonsSkillExercise")
      .Base<Skills::LevelPhasesSkillExerciseBase>()
      .DefaultConstructor();

  Base::Reflection::ModuleBuilder songs = AddGameModule(registry, "Songs_Game_Assembly");
  songs.Class<SongsGameContent>("Velmoor.App.VideoContents.SongsGameContent")
      .Base<VideoGameContent>()
      .Attr<GameContentAttribute>()
      .DefaultConstructor();
  songs.Class<CartoonsGameState>("Velmoor.App.VideoContents.CartoonsGameState")
      .Base<VideoGameState>()
      .Interface<IContentState>()
      .Attr<GameStateAttribute>()
      .DefaultConstructor();
  // The id list is registered so that it can be filled by name; left empty, the exercise counts as
  // completed.
  songs.Class<SongsSkillExercise>("Velmoor.App.VideoContents.SongsSkillExercise")
      .Base<Skills::SkillExerciseBase>()
      .DefaultConstructor()
      .Field("_shownMediaIds", &SongsSkillExercise::_shownMediaIds);
}

}  // namespace Velmoor::App::VideoContents
