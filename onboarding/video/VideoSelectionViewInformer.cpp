/*
 * Runs the video selection screen, turning the host's videos into bound carousel items and
 * swapping the carousel with the theater area. Initialize fills the list and connects the events;
 * a tap then goes through OnVideoClicked to ShowVideo, which starts the controller before the
 * theater appears, and going back ends in ShowSelectionScreen. The host is held weakly, so methods
 * lock it for each use and cope with it being gone. Event subscriptions share one vector, released
 * by a repeated Initialize and by OnDestroy.
 */
#include "onboarding/video/VideoSelectionViewInformer.h"

#include "framework/binding/DynamicContextBehaviour.h"
#include "framework/storage/localization/LocalizedRichText.h"
#include "framework/widgets/ui/ScrollViewElementSnapper.h"
#include "onboarding/video/VideoController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/graphics/Image.h"

namespace Velmoor::Video {

using Item = VideoSelectionViewInformer::VideoItem;

namespace {

// Clearing after disposal leaves the vector empty and ready for the next Initialize to fill.
void DisposeSelectionSubscriptions(std::vector<Base::Subscription>& subscriptions) {
  for (Base::Subscription& subscription : subscriptions) subscription.Dispose();
  subscriptions.clear();
}

}  // namespace

void VideoSelectionViewInformer::Initialize(const std::shared_ptr<IVideoGameController>& game) {
  game_ = game;
  if (!game) return;
  if (_background) _background->SetSprite(game->Background());
  if (_title) _title->SetKey(game->TitleLocalizationKey());
  if (_description) _description->SetKey(game->DescriptionLocalizationKey());

  // The snapper outlives a single Initialize, so without this a second call would leave two
  // centring handlers, and two close handlers, running for one event.
  DisposeSelectionSubscriptions(subscriptions_);
  const Platform::Ref<VideoSelectionViewInformer> self(this);
  std::vector<std::shared_ptr<Item>> items;
  for (const Platform::Ref<VideoData>& video : game->Videos()) {
    if (!video) continue;
    auto item = UIBinding::Base::Bindit::Create<Item>();
    item->Data = video;
    item->Sprite->SetValue(video->Cover);
    item->State->SetValue(video->ComingSoon ? Item::VideoState::ComingSoon
                                            : Item::VideoState::Normal);
    // IsNewMark asks the host through game_, so game_ has to be assigned before this loop.
    item->IsNew->SetValue(IsNewMark(*video));
    subscriptions_.push_back(item->Clicked.Subscribe(
        [self](const Platform::Ref<Platform::GameObject>& button, Item& clicked) {
          if (self) self->OnVideoClicked(button, clicked);
        }));
    items.push_back(std::move(item));
  }
  _videos->Set(items);
  if (_scrollViewElementSnapper) {
    subscriptions_.push_back(_scrollViewElementSnapper->Centered().Subscribe(
        [self](Quarn::Engine::UI::ScrollViewElementSnapper&,
               const Platform::Ref<Platform::RectTransform>& rect) {
          if (self) self->OnItemCentered(rect);
        }));
  }
  subscriptions_.push_back(ClosePressed().Subscribe([self](App::ViewInformer&) {
    if (!self) return;
    if (const auto gc = self->GameController()) gc->ExitButtonClicked();
  }));
  // Comes after the list is set, because centring picks one of its items.
  ShowSelectionScreen(false);
}

// With the episode's flag set, the mark is true until the host reports the id as shown; when the
// host is gone, the flag alone decides.
bool VideoSelectionViewInformer::IsNewMark(const VideoData& video) const {
  const auto game = GameController();
  return video.IsNew && !(game && game->VideoIsShown(video.Id));
}

std::vector<std::shared_ptr<Item>> VideoSelectionViewInformer::Videos() const {
  return _videos->FindAll([](const std::shared_ptr<Item>&) { return true; });
}

// The argument is ignored, so true and false act alike.
void VideoSelectionViewInformer::ShowSelectionScreen(bool) {
  if (!_theater || !_theater->ActiveSelf()) return;
  _theater->SetActive(false);
  if (_selection) _selection->SetActive(true);
  // An episode may have been shown since the marks were last computed, so they are refreshed on
  // the existing items without rebuilding the list.
  for (const auto& item : Videos())
    if (item && item->Data) item->IsNew->SetValue(IsNewMark(*item->Data));
  CenterToBestVideo();
}

// With 5 items, index -1 picks the first, 3 picks the fourth and 7 scrolls nowhere. The negative
// case is handled first because a negative index cast to size_t would become huge.
void VideoSelectionViewInformer::CenterToBestVideo() {
  const auto game = GameController();
  if (!game || !_scrollViewElementSnapper) return;
  const std::vector<std::shared_ptr<Item>> items = Videos();
  const std::int32_t index = game->LastShownVideoIndex();
  std::shared_ptr<Item> best;
  if (index < 0) {
    if (!items.empty()) best = items.front();
  } else if (static_cast<std::size_t>(index) < items.size()) {
    best = items[static_cast<std::size_t>(index)];
  }
  if (!best) return;
  if (const auto element = ElementOf(best))
    _scrollViewElementSnapper->CenterToItem(element, true);
}

// The old item is cleared before the new one is set, so centring the same item again still ends
// with true. An element without an item leaves nothing centred.
void VideoSelectionViewInformer::OnItemCentered(const Platform::Ref<Platform::RectTransform>& rect) {
  if (_centeredItem) _centeredItem->IsCentered->SetValue(false);
  _centeredItem = ItemOf(rect);
  if (_centeredItem) _centeredItem->IsCentered->SetValue(true);
}

void VideoSelectionViewInformer::OnVideoClicked(const Platform::Ref<Platform::GameObject>&,
                                                const Item& item) {
  ShowVideo(item.Data);
}

void VideoSelectionViewInformer::ShowVideo(const Platform::Ref<VideoData>& video) {
  if (!video || video->ComingSoon) return;
  const auto game = GameController();
  if (!game) return;
  // A section controller of another type fails the cast and is skipped, yet the theater area is
  // still shown.
  if (const auto controller = std::dynamic_pointer_cast<VideoController>(game->VideoController()))
    controller->StartTheater(video);
  ShowTheater();
}

void VideoSelectionViewInformer::ShowTheater() {
  if (_theater) _theater->SetActive(true);
  if (_selection) _selection->SetActive(false);
}

// The carousel returns even when the host is gone; only the controller's command depends on it.
void VideoSelectionViewInformer::OnBackButtonPressed() {
  ShowSelectionScreen(false);
  const auto game = GameController();
  if (!game) return;
  if (const auto controller = std::dynamic_pointer_cast<VideoController>(game->VideoController()))
    controller->CommandBack();
}

void VideoSelectionViewInformer::OnErrorHandler() { ShowSelectionScreen(false); }

// Gives null when the element is null, has no binding context, or is bound to something other than
// an Item.
std::shared_ptr<Item> VideoSelectionViewInformer::ItemOf(
    const Platform::Ref<Platform::RectTransform>& rect) const {
  if (!rect) return nullptr;
  const auto context = rect->GetComponent<UIBinding::Base::DynamicContextBehaviour>();
  if (!context) return nullptr;
  const std::shared_ptr<Item> item = context->Target().As<Item>();
  return item;
}

// Searches the elements in turn and compares item pointers, not contents. The snapper must be set,
// which CenterToBestVideo checks before calling.
Platform::Ref<Platform::RectTransform> VideoSelectionViewInformer::ElementOf(
    const std::shared_ptr<Item>& item) const {
  for (const Platform::Ref<Platform::RectTransform>& element :
       _scrollViewElementSnapper->GetElements())
    if (ItemOf(element) == item) return element;
  return {};
}

// Handlers are disconnected before the base class tears down, so none of these events reaches a
// half-destroyed view.
void VideoSelectionViewInformer::OnDestroy() {
  DisposeSelectionSubscriptions(subscriptions_);
  App::ViewInformer::OnDestroy();
}

}  // namespace Velmoor::Video
