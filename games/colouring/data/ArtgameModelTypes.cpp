/*
 * Describes the colouring game's saved and configured types to the reflection builder, binding a
 * text name to each listed member so that documents can be read into objects and written back. The
 * registration runs from parts to wholes: strokes and layers, then the picture, then the state
 * that holds pictures, and finally the configuration, the rooms and the game content. The names
 * are the link to stored data, so renaming a C++ member is harmless while its string stays the
 * same, but a changed string no longer matches existing documents.
 */
#include <string>

#include "base/Json.h"
#include "base/reflection/Builder.h"
#include "framework/engine/assets/AssetRegistration.h"
#include "games/colouring/ArtgameGameContent.h"
#include "games/colouring/data/ArtgameConfig.h"
#include "games/colouring/data/ArtgameLevelData.h"
#include "games/colouring/data/ArtgameSelectableLevel.h"
#include "games/colouring/data/ArtgameSkillExercise.h"
#include "games/colouring/data/ArtgameStateData.h"
#include "games/colouring/detail/ArtgameTypeParts.h"
#include "shell/app/context/GameContentAttribute.h"
#include "shell/backend/data/LevelDataTypes.h"

namespace Velmoor::App::Artgame::detail {

namespace {

using Base::Json::Hooks;
using Base::Json::NotWrittenAttribute;

// Registers what a drawing is made of, from the inside out: LineData uses the point and colour
// structs, LayerData holds lines, and ArtgameLevelData holds layers.
void RegisterModelDrawings(Base::Reflection::ModuleBuilder& m) {
  m.Struct<Vector2Serializer>("Velmoor.App.Artgame.Vector2Serializer")
      .DefaultConstructor()
      .Field("x", &Vector2Serializer::x)
      .Field("y", &Vector2Serializer::y);
  // The fields bind straight to the 16-bit integers, so a document holds hundredths and not world
  // units: an x of 250 stands for 2.5.
  m.Struct<Vector2ShortSerializer>("Velmoor.App.Artgame.Vector2ShortSerializer")
      .DefaultConstructor()
      .Field("x", &Vector2ShortSerializer::x)
      .Field("y", &Vector2ShortSerializer::y);
  m.Struct<ColorSerializer>("Velmoor.App.Artgame.ColorSerializer")
      .DefaultConstructor()
      .Field("r", &ColorSerializer::r)
      .Field("g", &ColorSerializer::g)
      .Field("b", &ColorSerializer::b)
      .Field("a", &ColorSerializer::a);
  // The strokes live in the picture's stream; older saves also carry them as members.
  m.Struct<LineData>("Velmoor.App.Artgame.LineData")
      .Attr<Hooks>(Hooks::Of(&LineData::OnBeforeWrite, &LineData::OnAfterRead))
      .DefaultConstructor()
      .Field("Color", &LineData::Color)
      .Field("Points", &LineData::Points)
      .Attr<NotWrittenAttribute>()
      .Field("PointsStream", &LineData::PointsStream)
      .Field("SubIndex", &LineData::SubIndex);
  m.Struct<LayerData>("Velmoor.App.Artgame.LayerData")
      .DefaultConstructor()
      .Field("Lines", &LayerData::Lines);
  // An Attr belongs to the item declared just before it. The hooks therefore sit on the class, and
  // the three NotWrittenAttribute marks fall on IsCompleted, DrawingPosition and Layers, leaving
  // PointsStream as the one member here that is written. Moving a Field without its Attr would
  // mark the wrong member, and a new member without the mark would appear in the JSON beside the
  // stream.
  m.Class<ArtgameLevelData>("Velmoor.App.Artgame.ArtgameLevelData")
      .Base<Rarerar::Data::DataBase>()
      .Attr<Hooks>(Hooks::Of(&ArtgameLevelData::OnBeforeWrite, &ArtgameLevelData::OnAfterRead))
      .DefaultConstructor()
      .Field("IsCompleted", &ArtgameLevelData::IsCompleted)
      .Attr<NotWrittenAttribute>()
      .Field("DrawingPosition", &ArtgameLevelData::DrawingPosition)
      .Attr<NotWrittenAttribute>()
      .Field("Layers", &ArtgameLevelData::Layers)
      .Attr<NotWrittenAttribute>()
      .Field("PointsStream", &ArtgameLevelData::PointsStream);
}

// Registers the save's upper levels, the room records and the container of pictures; it names
// ArtgameLevelData, which RegisterModelDrawings has described by then.
void RegisterModelState(Base::Reflection::ModuleBuilder& m) {
  // No fields are listed, so a room's record stores nothing beyond what LevelDataBase describes.
  m.Class<ArtgameRoomData>("Velmoor.App.Artgame.ArtgameRoomData")
      .Base<Rarerar::Data::LevelDataBase>()
      .DefaultConstructor();
  // The two template arguments must match those in ArtgameStateData's Base below, as this
  // registers the list types for that pair: a picture's record and its string key.
  Rarerar::Data::RegisterLevelListDataTypes<ArtgameLevelData, std::string>(m);
  // RegisterLeveledContainer's steps, with the hook on the type before its constructor.
  m.Class<ArtgameStateData>("Velmoor.App.Artgame.ArtgameStateData")
      .Base<Rarerar::Data::LevelListDataContainer<ArtgameLevelData, std::string>>()
      .Attr<Hooks>(Hooks::Of<ArtgameStateData>(nullptr, &ArtgameStateData::OnAfterRead))
      .DefaultConstructor()
      .Field("IsGreeted", &ArtgameStateData::IsGreeted)
      .Field("CameraPos", &ArtgameStateData::CameraPos)
      .Field("LastRoomName", &ArtgameStateData::LastRoomName)
      .Field("MapPosition", &ArtgameStateData::MapPosition)
      .Field("Rooms", &ArtgameStateData::Rooms);
}

// Registers the asset side: the configuration, the rooms, the game content and the skill exercise.
// None of these has read or write hooks, so their fields are taken as the document gives them.
void RegisterModelContent(Base::Reflection::ModuleBuilder& m) {
  // A config made by the default constructor starts with a point step of 2.0 and 1000 lines per
  // layer; those values stand unless the document sets the fields.
  m.Class<ArtgameConfig>("Velmoor.App.Artgame.ArtgameConfig")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor()
      .Field("_musicTheme", &ArtgameConfig::_musicTheme)
      .Field("_lineMaterial", &ArtgameConfig::_lineMaterial)
      .Field("_meshPointStep", &ArtgameConfig::_meshPointStep)
      .Field("_maxLinesCountPerLayer", &ArtgameConfig::_maxLinesCountPerLayer)
      .Field("_greetingSound", &ArtgameConfig::_greetingSound)
      .Field("_helloSound", &ArtgameConfig::_helloSound)
      .Field("_wannaDrawMoreSound", &ArtgameConfig::_wannaDrawMoreSound)
      .Field("_helpHand", &ArtgameConfig::_helpHand)
      .Field("_galleryView", &ArtgameConfig::_galleryView)
      .Field("_drawingView", &ArtgameConfig::_drawingView)
      .Field("_selectModeView", &ArtgameConfig::_selectModeView);
  Quarn::Engine::RegisterAssetReference<ArtgameConfig>(m);
  // Has no fields of its own, but still needs a registered name and constructor to be made from a
  // document.
  m.Class<DummyLink>("Velmoor.App.Artgame.DummyLink")
      .Base<Platform::ScriptableObject>()
      .DefaultConstructor();
  // Lists just the fields this class adds; those of SelectableLevel come in through Base.
  m.Class<ArtgameSelectableLevel>("Velmoor.App.Artgame.ArtgameSelectableLevel")
      .Base<SelectableLevel>()
      .DefaultConstructor()
      .Field("_roomName", &ArtgameSelectableLevel::_roomName)
      .Field("Room", &ArtgameSelectableLevel::Room)
      .Field("Drawings", &ArtgameSelectableLevel::Drawings)
      .Field("ContentLink", &ArtgameSelectableLevel::ContentLink);
  using Content = ArtgameGameContent;
  // The plus sign joins a nested type to its outer type and is part of the registered name.
  m.Struct<Content::BundleName>("Velmoor.App.Artgame.ArtgameGameContent+BundleName")
      .DefaultConstructor()
      .Field("_startLevel", &Content::BundleName::_startLevel)
      .Field("_localizationTemplateBundleName",
             &Content::BundleName::_localizationTemplateBundleName);
  // Describes the template base for this room type, which the content class names as its Base in
  // the next statement.
  RegisterLevelsBundledGameContent<ArtgameSelectableLevel>(m);
  m.Class<Content>("Velmoor.App.Artgame.ArtgameGameContent")
      .Base<LevelsBundledGameContent<ArtgameSelectableLevel>>()
      .Attr<GameContentAttribute>()
      .DefaultConstructor()
      .Field("_config", &Content::_config)
      .Field("_localizationTemplateBundleName", &Content::_localizationTemplateBundleName)
      .Field("_levelBundleNames", &Content::_levelBundleNames)
      .Field("_localizedMusicVolumes", &Content::_localizedMusicVolumes);
  m.Class<ArtgameSkillExercise>("Velmoor.App.Artgame.ArtgameSkillExercise")
      .Base<Skills::LevelPhasesSkillExerciseBase>()
      .DefaultConstructor();
}

}  // namespace

// The one function here visible outside the file. The drawings go before the state, whose
// container is built on the picture type.
void RegisterArtgameModelTypes(Base::Reflection::ModuleBuilder& module) {
  RegisterModelDrawings(module);
  RegisterModelState(module);
  RegisterModelContent(module);
}

}  // namespace Velmoor::App::Artgame::detail
