#pragma once
// The video section's view: a background, the title and description, the episode carousel and
// the theater area that holds the player view (`PlayerView`). The host makes it and hands it to
// itself through Initialize; its close control leaves the game (gc ExitButtonClicked).
//
//   items        one VideoItem per episode of the host's list, in order: cover, coming-soon
//                state, and the new mark while the episode's flag is set and it was never shown
//                (recomputed whenever the selection screen shows again)
//   centring     the snapper's centred element becomes the one centred item; the screen opens
//                centred on the host's last shown index (a position of the full list; the first
//                item when there is none, no item when it is out of range)
//   choosing     a tap on a playable item opens the theater (the section's controller) and shows
//                the theater area in place of the carousel; a coming-soon item does nothing
//   back         OnBackButtonPressed shows the carousel again and sends the controller back;
//                OnErrorHandler only shows the carousel
//
// ShowSelectionScreen acts only while the theater area is active (the carousel is already up
// otherwise). Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/binding/Property.h"
#include "framework/binding/lists/ListProperty.h"
#include "framework/binding/sources/TextBindit.h"
#include "shell/app/ui/ViewInformer.h"
#include "shell/content/video/IVideoGameController.h"
#include "shell/content/video/IVideoPlayerViews.h"

namespace Platform {
class Image;
class RectTransform;
}  // namespace Platform

namespace Quarn::Engine::Localization {
class LocalizedRichText;
}

namespace Quarn::Engine::UI {
class ScrollViewElementSnapper;
}

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::Video {

void RegisterTheaterTypes(Base::Reflection::ModuleBuilder& m);

using App::IVideoGameController;
using App::VideoData;
class VideoPlayerView;

class VideoSelectionViewInformer final : public App::ViewInformer,
                                         public App::IVideoSelectionView {
 public:
  template <class V>
  using Prop = std::shared_ptr<UIBinding::Base::Property<V>>;

  // One episode of the carousel, the binding source of its item view; a tap on the item's
  // button reaches the view.
  class VideoItem final : public UIBinding::Sources::SpriteSelectableBindit,
                          public UIBinding::Base::IBindingTargetOnItemClicked {
   public:
    enum class VideoState : std::int32_t { Normal = 0, ComingSoon = 1 };

    Platform::Ref<VideoData> Data;
    const Prop<bool> IsCentered = std::make_shared<UIBinding::Base::Property<bool>>(false);
    const Prop<bool> IsNew = std::make_shared<UIBinding::Base::Property<bool>>(false);
    const Prop<VideoState> State =
        std::make_shared<UIBinding::Base::Property<VideoState>>(VideoState::Normal);
    // (the clicked scene object, this item)
    Base::Event<Platform::Ref<Platform::GameObject>, VideoItem&> Clicked;

    void OnClicked(Platform::Ref<Platform::GameObject> sceneObject,
                   UIBinding::Base::BinditRef) override {
      Clicked.Raise(sceneObject, *this);
    }
  };

  VideoSelectionViewInformer() = default;

  void Initialize(const std::shared_ptr<IVideoGameController>& game) override;
  void ShowVideo(const Platform::Ref<VideoData>& video);
  void ShowTheater();
  void ShowSelectionScreen(bool start);
  // A carousel item's button.
  void OnVideoClicked(const Platform::Ref<Platform::GameObject>& button, const VideoItem& item);
  // The snapper's centred element.
  void OnItemCentered(const Platform::Ref<Platform::RectTransform>& rect);
  void OnErrorHandler();
  void OnBackButtonPressed() override;
  void CenterToBestVideo();

  std::shared_ptr<IVideoGameController> GameController() const { return game_.lock(); }
  const Platform::Ref<VideoPlayerView>& PlayerView() const noexcept { return _playerView; }
  // The bound list's items, in order.
  std::vector<std::shared_ptr<VideoItem>> Videos() const;
  const std::shared_ptr<VideoItem>& CenteredItem() const noexcept { return _centeredItem; }
  const Platform::Ref<Platform::GameObject>& Selection() const noexcept { return _selection; }
  const Platform::Ref<Platform::GameObject>& Theater() const noexcept { return _theater; }

 protected:
  void OnDestroy() override;

 private:
  friend void RegisterTheaterTypes(Base::Reflection::ModuleBuilder& m);

  bool IsNewMark(const VideoData& video) const;
  std::shared_ptr<VideoItem> ItemOf(const Platform::Ref<Platform::RectTransform>& rect) const;
  Platform::Ref<Platform::RectTransform> ElementOf(const std::shared_ptr<VideoItem>& item) const;

  // The document's fields.
  Platform::Ref<Platform::GameObject> _selection;
  Platform::Ref<Platform::Image> _background;
  Platform::Ref<Quarn::Engine::Localization::LocalizedRichText> _title;
  Platform::Ref<Quarn::Engine::Localization::LocalizedRichText> _description;
  Platform::Ref<Quarn::Engine::UI::ScrollViewElementSnapper> _scrollViewElementSnapper;
  Platform::Ref<Platform::GameObject> _theater;
  Platform::Ref<VideoPlayerView> _playerView;

  // The bound list ("Videos").
  const std::shared_ptr<UIBinding::Lists::ListProperty<VideoItem>> _videos =
      std::make_shared<UIBinding::Lists::ListProperty<VideoItem>>();
  std::weak_ptr<IVideoGameController> game_;
  std::shared_ptr<VideoItem> _centeredItem;
  std::vector<Base::Subscription> subscriptions_;
};

}  // namespace Velmoor::Video
