#pragma once
// The gallery's fixture: the real asset manager, root UI, debug menu and save over small bundles
// packed by the test. The game's content bundle holds the root with its camera, the
// configuration, the gallery view with its strip, the redraw-or-view window, the toolbar and the
// hand; the English localized bundle holds the greeting beats; each room is a header bundle (its
// level asset "roomN_level") with a content bundle (the room template and its pictures, each a
// picture view without layers, so finishing one is a single step). The rabbit's lines are short
// clips put into the configuration before the game starts; the room's own lines are sound assets
// put into its template.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/engine/sound/Sound.h"
#include "games/colouring/ArtgameGameContent.h"
#include "games/colouring/ArtgameGameState.h"
#include "games/colouring/data/ArtgameStateData.h"
#include "games/colouring/drawing/ArtgameDrawingController.h"
#include "games/colouring/gallery/ArtgameController.h"
#include "games/colouring/gallery/ArtgameGalleryPictureInformer.h"
#include "games/colouring/gallery/ArtgameRoomController.h"
#include "games/colouring/gallery/ArtgameRoomInformer.h"
#include "platform/audio/AudioClip.h"
#include "shell/app/states/AppStateBase.h"
#include "tests/shell/content/bundles/BundlesFixture.h"

namespace Velmoor::App::Artgame::Testing {

class GalleryTest : public Brisola::Funvale::AssetBundles::Testing::BundlesTest {
 public:
  struct Room {
    std::int32_t id;
    std::vector<std::string> pictures;
    // Its content bundle is on the device; otherwise only the server has it.
    bool shipped = true;
    // With a story and its item.
    bool story = false;
  };
  struct Options {
    // The game-wide localized bundle is on the device.
    bool localized = true;
    // It holds "CommonAudioConfig.asset".
    bool beats = true;
  };

 protected:
  void SetUp() override;
  void TearDown() override;
  // More services of the "Permanent" layer, added by Prepare before it starts them.
  virtual void AddServices() {}

  // Packs the bundles, describes the content (id 8, "artgame.json") and starts the services; the
  // rooms' index follows their order.
  void Prepare(const std::vector<Room>& rooms, Options options);
  void Prepare(const std::vector<Room>& rooms) { Prepare(rooms, Options{}); }
  static std::vector<Room> ThreeRooms() {
    return {{1, {"Cat", "Dog"}}, {2, {"Fox"}}, {3, {"Owl"}}};
  }
  // The state started on the app machine from the menu, or as a learning-plan sub-state; the
  // configuration gets the voices first.
  std::shared_ptr<ArtgameGameState> Start(bool learningPlan = false);
  // Stops the state on the machine and steps past the stop.
  void Stop();

  std::shared_ptr<ArtgameStorage> Storage() const { return content->GetStorage(*Account()); }
  std::shared_ptr<ArtgameStateData> Saved() const { return Storage()->Data(); }
  // The room record at that position, appended when missing.
  std::shared_ptr<ArtgameRoomData> RoomRecord(std::size_t index) const;
  void SetRoomRecord(std::size_t index, bool completed, std::uint32_t startCount);
  void SetPictureCompleted(const std::string& picture, bool completed = true) const;
  // The rooms loaded from the bundles (the game's bundles loaded when needed).
  std::vector<Platform::Ref<ArtgameSelectableLevel>> Rooms();
  Platform::Ref<ArtgameSelectableLevel> RoomOf(std::int32_t id);
  // The room template's view, to be changed before the room is built.
  Platform::Ref<ArtgameRoomInformer> RoomTemplate(std::int32_t id);

  std::shared_ptr<ArtgameController> Game() const { return state ? state->Controller() : nullptr; }
  Platform::Ref<ArtgameRoomInformer> ShownRoom() const;
  Platform::Ref<ArtgameGalleryPictureInformer> Picture(const std::string& name) const;
  std::shared_ptr<ArtgameDrawingController> Drawing() const {
    return Game() ? Game()->DrawingController : nullptr;
  }
  // What the child's finger does on a picture: a press and a release, or one with a drag.
  static void Tap(const Platform::Ref<ArtgameGalleryPictureInformer>& picture);
  static void DragAndRelease(const Platform::Ref<ArtgameGalleryPictureInformer>& picture);
  // Long enough for a screen fade in and out.
  void PassFade() { StepSeconds(1.5f); }
  // What the state machine runs now, or runs next.
  bool MenuIsNext() const;

  static Platform::Ref<Quarn::Sound::Sound> SoundOf(const Platform::Ref<Platform::AudioClip>& clip);
  static Platform::Ref<Platform::AudioClip> Clip(const std::string& name, float seconds);

  Platform::Ref<ArtgameGameContent> content;
  std::shared_ptr<AppStateMachine> machine;
  std::shared_ptr<ArtgameGameState> state;
  Platform::Ref<Platform::AudioClip> greeting;
  Platform::Ref<Platform::AudioClip> hello;
  Platform::Ref<Platform::AudioClip> drawMore;
  Platform::Ref<Platform::AudioClip> theme;
};

}  // namespace Velmoor::App::Artgame::Testing
