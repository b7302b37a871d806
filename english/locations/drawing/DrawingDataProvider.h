#pragma once
// DrawingDataProvider: the drawing location's page store. Each coloured page lives in the data
// folder's "Drawing" directory as three files named after the page's id: "<id>.png" (the canvas
// as shown), "<id>_thumbnail.png" (256 × 256: the picture scaled down, the outlines over it in
// black) and "<id>_custom.json" ({"ZonesWithSparkle":[…]}, compact). It also keeps the gallery's
// last opened level (the "Drawing" game's counter "LastLevelOpened") and caches one thumbnail
// sprite per page for its own life; a cached thumbnail is destroyed only when its page is
// stored again.
//
// Failure contract: nothing stored is ever lost by reading. A missing or undecodable picture
// gives no stored drawing (a blank page), a missing or broken record an empty one (logged), a
// missing thumbnail the outlines only. A page id holding a path separator or ".." is refused with
// a logged error, so nothing is written or read outside "Drawing". Main thread only.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "english/locations/drawing/DrawingLevelDescription.h"
#include "framework/core/services/ServiceBase.h"
#include "platform/engine/Object.h"

namespace Platform {
class Sprite;
class Texture2D;
}  // namespace Platform

namespace Velmoor::App {
class DebugMenuController;
class DebugButtonController;
}  // namespace Velmoor::App

namespace Velmoor::App::Wordvale {

class GameCountersProvider;

class DrawingDataProvider final : public Quarn::Service::ServiceBase,
                                  public std::enable_shared_from_this<DrawingDataProvider> {
 public:
  static constexpr const char* DirectoryName = "Drawing";
  static constexpr const char* GameCounterName = "Drawing";
  static constexpr const char* LastLevelOpenedCounter = "LastLevelOpened";
  static constexpr const char* ResetButtonTitle = "R:Drawing";
  static constexpr int ThumbnailSize = 256;

  struct DrawingData {
    Platform::Ref<Platform::Texture2D> ThumbnailTexture;
    Platform::Ref<Platform::Sprite> ThumbnailSprite;
  };

  DrawingDataProvider();
  ~DrawingDataProvider() override;
  std::optional<std::string> LogName() const override { return "DrawingDataProvider"; }

  // The debug button "R:Drawing" (group "Reset") and the English game's counters. Tests may hand
  // the counters in first.
  void Initialize() override;
  void SetGameCounters(std::shared_ptr<GameCountersProvider> counters) {
    _gameCounters = std::move(counters);
  }

  std::int32_t LastLevelOpened() const;
  void SetLastLevelOpened(std::int32_t value);

  Platform::Ref<Platform::Sprite> GetThumbnail(const Platform::Ref<DrawingLevelDescription>& level);
  Platform::Ref<Platform::Texture2D> GetDrawingTexture(
      const Platform::Ref<DrawingLevelDescription>& level) const;
  DrawingLevelCustomData GetCustomData(const Platform::Ref<DrawingLevelDescription>& level) const;
  // False (logged) when the page cannot be stored; files already there stay as they were.
  bool SetData(const Platform::Ref<DrawingLevelDescription>& level,
               const Platform::Ref<Platform::Texture2D>& drawingImage,
               const Platform::Ref<Platform::Texture2D>& borderImage,
               const std::vector<std::int32_t>& zonesWithSparkle);
  // The outlines in opaque black over the source scaled with bilinear filtering; transparent
  // where neither covers.
  static Platform::Ref<Platform::Texture2D> CreateThumbnailTexture(
      const Platform::Ref<Platform::Texture2D>& source,
      const Platform::Ref<Platform::Texture2D>& border, int width, int height);

  // Empty when the id is not a plain file name.
  std::filesystem::path GetPath(const DrawingLevelDescription& level) const;
  std::filesystem::path GetThumbnailPath(const DrawingLevelDescription& level) const;
  std::filesystem::path GetCustomDataPath(const DrawingLevelDescription& level) const;
  const std::filesystem::path& Directory() const noexcept { return _directory; }

  void HandleResetDrawing();

 protected:
  void OnDispose() override;

 private:
  std::filesystem::path FilePath(const DrawingLevelDescription& level,
                                 const std::string& ending) const;
  static Platform::Ref<Platform::Sprite> MakeSprite(const Platform::Ref<Platform::Texture2D>& t,
                                                    const std::string& id);

  std::map<std::string, DrawingData> _cache;
  std::filesystem::path _directory;
  std::shared_ptr<DebugMenuController> _debugMenu;
  std::shared_ptr<DebugButtonController> _resetButton;
  std::shared_ptr<GameCountersProvider> _gameCounters;
};

// True when the text can name a file inside one directory: not empty, no path separator, no "..".
bool IsPlainFileName(const std::string& name);

}  // namespace Velmoor::App::Wordvale
