#pragma once
// The puzzle's configuration records inside its content descriptor: the templates of the game
// view, the drag hint, a piece and a slot, the grey material of the picture's silhouette, and one
// difficulty set per age band (parallel to the app's difficulty sets).

#include <cstdint>
#include <string>
#include <vector>

#include "framework/engine/assets/AssetReference.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"

namespace Velmoor::App::Puzzle {

using TemplateReference = Quarn::Engine::AssetReference<Platform::GameObject>;

enum class BackgroundStyle : std::int32_t {
  // Slot outlines only.
  Standart = 0,
  // The grey silhouette of the picture, no outlines.
  Picture = 1,
  PictureWithLines = 2,
  No = 3,
};

struct DifficultySetSetting {
  std::string _setName;
  // Side, in tiles, of the fine grid piece borders grow on; 0 also shows the 3×3/4×4 switch.
  std::int32_t _squareGridSize = 0;
  std::int32_t _puzzleGridSizeX = 3;
  std::int32_t _puzzleGridSizeY = 3;
  BackgroundStyle _backgroundStyle = BackgroundStyle::Standart;
};

struct PuzzleGeneralConfig {
  // The PuzzleViewInformer template.
  TemplateReference _viewInformer;
  TemplateReference _arrowWithHandPrefab;
  TemplateReference _piecePrefab;
  TemplateReference _pieceContainerPrefab;
  Quarn::Engine::AssetReference<Platform::Material> _backGreyMaterial;
  std::vector<DifficultySetSetting> _difficultySetSettings;
};

}  // namespace Velmoor::App::Puzzle
