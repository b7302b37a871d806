/*
 * Drives one news item's view from its data. Draw fills the texts, picks the panel and hooks the
 * buttons; Expand and OnItemButton then switch the animator between closed and open. The panel
 * choice made in Draw is kept in openState_, which Expand passes to the animator, so Draw has to
 * come first. Pictures are requested only when an item is first opened, and their loaders and
 * subscriptions are held until Dispose. The button listeners and the colour fade hold weak
 * references, so the controller must be owned by a shared_ptr before Draw is called.
 */
#include "shell/analytics/news/NewsItemController.h"

#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/tween/Tweens.h"
#include "shell/analytics/news/NewsProvider.h"
#include "shell/content/files/Sprite2ImageAssigner.h"

namespace Velmoor::Rarerar::News {

namespace {

// A text shorter than the prefix simply compares unequal: compare cuts the length to what is
// there, and position 0 is valid even for an empty text.
bool StartsWith(const std::string& text, std::string_view prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

void SetActive(const Platform::Ref<Platform::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// Switches the object around the component rather than the component's own object, so everything
// placed beside the button under that parent appears and disappears with it.
template <class T>
void SetParentActive(const Platform::Ref<T>& component, bool active) {
  if (!component) return;
  if (Platform::Ref<Platform::Transform> parent = component->Transform()->Parent())
    parent->GameObject()->SetActive(active);
}

void ShowKey(const Platform::Ref<NewsItemHierarchy::LocalizedText>& text, const std::string& key) {
  if (!text) return;
  text->SetKey(key);
  text->SetParameters({}, true);
}

}  // namespace

NewsItemController::NewsItemController(Platform::Ref<NewsItemHierarchy> hierarchy, NewsData item,
                                       bool showExpanded, std::shared_ptr<NewsProvider> provider)
    : hierarchy_(std::move(hierarchy)),
      item_(std::move(item)),
      provider_(provider ? std::move(provider) : NewsProvider::Registered()),
      showExpanded_(showExpanded) {}

NewsItemController::~NewsItemController() { Dispose(); }

Platform::Ref<Platform::RectTransform> NewsItemController::RectTransform() const {
  return hierarchy_ ? hierarchy_->GetComponent<Platform::RectTransform>() : nullptr;
}

void NewsItemController::Draw() {
  if (!hierarchy_) return;
  NewsItemHierarchy& view = *hierarchy_;
  if (view.Date) {
    // A date that cannot be parsed is shown exactly as the server wrote it instead of leaving the
    // line blank.
    const std::optional<Base::DateTime> date = item_.Date();
    view.Date->SetText(date ? date->ToString("d") : item_.DateString);
  }
  ShowKey(view.TitleText, item_.ShortDescriptionTid);
  // Pinned is tested first, so a pinned item takes the pinned colours whether or not it has been
  // read.
  if (item_.Pinned)
    ApplyColors(view.PinnedColors);
  else if (provider_ && provider_->IsNotRead(item_.Id))
    ApplyColors(view.UnreadColors);
  else
    ApplyColors(view.ReadColors);

  // Call Draw once per item: each call adds another listener, and two of them would open and close
  // the item on a single tap.
  if (view.ItemButton)
    view.ItemButton->OnClick().AddListener([weak = weak_from_this()] {
      if (auto self = weak.lock()) self->OnItemButton();
    });
  if (item_.IsStandard()) {
    ShowKey(view.ExpandedDescription, item_.DescriptionTid);
    openState_ = 1;
    SetActive(view.BigPanel, false);
  } else {
    ShowKey(view.BigImageDescription, item_.DescriptionTid);
    if (item_.ActionUrl.empty()) {
      SetParentActive(view.BigImageActionButton, false);
      SetParentActive(view.BigImageCustomButton, false);
    } else {
      // An action link with an empty ButtonTid gets the picture button; with a ButtonTid it gets
      // the caption button. The other one's parent is hidden, and only the chosen button is
      // hooked.
      const bool pictureButton = item_.ButtonTid.empty();
      SetParentActive(view.BigImageActionButton, pictureButton);
      SetParentActive(view.BigImageCustomButton, !pictureButton);
      if (!pictureButton) ShowKey(view.BigImageCustomButtonTitle, item_.ButtonTid);
      const Platform::Ref<AdvancedButton>& button =
          pictureButton ? view.BigImageActionButton : view.BigImageCustomButton;
      if (button)
        button->OnClick().AddListener([weak = weak_from_this()] {
          if (auto self = weak.lock()) self->actionClicked_.Raise(self->item_.ActionUrl);
        });
    }
    SetActive(view.StandardPanel, false);
    openState_ = 2;
  }
  // Left to the end because Expand reads the openState_ set just above.
  if (showExpanded_) Expand(true);
}

// With atStart the animator is sent straight to the open panel's clips and Expanded is not raised,
// so the list does not take the item for one the user has just opened.
void NewsItemController::Expand(bool atStart) {
  if (!hierarchy_) return;
  LoadPictures();
  if (hierarchy_->Animator) hierarchy_->Animator->SetInteger(StateParameter, openState_);
  // Once the item is marked read this test fails, so closing and reopening it starts no second
  // fade.
  if (provider_ && provider_->IsNotRead(item_.Id)) {
    FadeToRead();
    provider_->MarkRead(item_.Id);
  }
  if (atStart) {
    if (hierarchy_->Animator) {
      hierarchy_->Animator->Play("CollapsedPanel.NewsItem_CollapsedPanel_Hide");
      hierarchy_->Animator->Play(openState_ == 1 ? "StandardPanel.NewsItem_StandardPanel_Show"
                                                 : "BigImagePanel.NewsItem_BigImagePanel_Show");
    }
  } else {
    // Handlers run before the flag below is set, so IsExpanded still returns false inside them.
    expanded_.Raise(*this);
  }
  isExpanded_ = true;
}

// Works as a toggle. Closing touches only the animator and the flag; the pictures stay loaded for
// the next opening.
void NewsItemController::OnItemButton() {
  if (!isExpanded_) {
    Expand(false);
    return;
  }
  if (hierarchy_ && hierarchy_->Animator) hierarchy_->Animator->SetInteger(StateParameter, 0);
  isExpanded_ = false;
}

void NewsItemController::LoadPictures() {
  if (picturesLoaded_) return;
  // Set before any request goes out, so later openings do not ask again, even if a picture failed
  // to arrive.
  picturesLoaded_ = true;
  NewsItemHierarchy& view = *hierarchy_;
  if (item_.IsStandard()) {
    SetImageSprite(view.ExpandedIcon, item_.IconUrl, view.ExpandedLoader);
    SetImageSprite(view.ExpandedIconBack, item_.BackgroundUrl, nullptr);
  } else {
    SetImageSprite(view.BigImageIcon, item_.IconUrl, view.BigImageLoader);
    // The button picture is needed only where Draw chose the picture button, so the test mirrors
    // that choice.
    if (!item_.ActionUrl.empty() && item_.ButtonTid.empty())
      SetImageSprite(view.BigImageActionButtonImage, item_.ActionButtonIconUrl, nullptr);
  }
}

void NewsItemController::SetImageSprite(const Platform::Ref<Platform::Image>& image,
                                        const std::string& url,
                                        const Platform::Ref<Platform::GameObject>& loader) {
  if (!image) return;
  // With no address the image is switched off, so no empty frame is drawn.
  if (url.empty()) {
    image->SetEnabled(false);
    return;
  }
  if (StartsWith(url, EmbeddedPrefix)) {
    const std::string name = url.substr(std::string_view(EmbeddedPrefix).size());
    for (const NamedImage& embedded : hierarchy_->EmbeddedImages) {
      if (embedded.Name == name) {
        image->SetSprite(embedded.Image);
        break;
      }
    }
    SetActive(loader, false);
    return;
  }
  // Hidden until SpriteAssigned arrives, so the template's placeholder sprite is not shown while
  // the download runs.
  image->SetEnabled(false);
  if (!StartsWith(url, "https://") && !StartsWith(url, "http://")) {
    // The address comes from the server: nothing but the web is fetched for it.
    Quarn::LogUtil::LogError("[News] Picture address refused: " + url);
    SetActive(loader, false);
    return;
  }
  SetActive(loader, true);
  if (!provider_) return;
  std::shared_ptr<Files::Sprite2ImageAssigner> assigner =
      provider_->CreateSprite2ImageAssigner(url, image);
  if (!assigner) return;
  // Subscribed before Start, so a picture that is ready at once is not missed. The handler
  // captures the image and loader references rather than the controller.
  subscriptions_.push_back(
      assigner->SpriteAssigned().Subscribe([image, loader](Files::Sprite2ImageAssigner&) {
        if (image) image->SetEnabled(true);
        SetActive(loader, false);
      }));
  loaders_.push_back(assigner);
  assigner->Start();
}

// Reads hierarchy_ unchecked: Draw, Expand and the fade step test it before getting here.
void NewsItemController::ApplyColors(const NewsItemColors& colors) {
  NewsItemHierarchy& view = *hierarchy_;
  if (view.TitleText)
    if (auto label = view.TitleText->GetComponent<Platform::RichTextUI>())
      label->SetColor(colors.TitleText);
  if (view.TitleBackground) view.TitleBackground->SetColor(colors.TitleBackground);
  if (view.TitleTriangle) view.TitleTriangle->SetColor(colors.TitleTriangle);
}

// Starts from the colours on screen at this moment, so there is no jump at the first step. For a
// part the view lacks, the read colour stands in, and ApplyColors skips that part anyway. The wait
// of 1.5 s and the blend of 0.5 s end the fade 2 s after opening.
void NewsItemController::FadeToRead() {
  if (colorSequence_) colorSequence_->Kill();
  NewsItemHierarchy& view = *hierarchy_;
  Platform::Ref<Platform::RichTextUI> label =
      view.TitleText ? view.TitleText->GetComponent<Platform::RichTextUI>() : nullptr;
  const NewsItemColors from{
      view.TitleBackground ? view.TitleBackground->Color() : view.ReadColors.TitleBackground,
      view.TitleTriangle ? view.TitleTriangle->Color() : view.ReadColors.TitleTriangle,
      label ? label->Color() : view.ReadColors.TitleText};
  std::weak_ptr<NewsItemController> weak = weak_from_this();
  colorSequence_ = Platform::Tweens::Sequence().AppendInterval(1.5f).Append(Platform::Tweens::To(
      [weak, from](float t) {
        auto self = weak.lock();
        if (!self || !self->hierarchy_) return;
        const NewsItemColors& to = self->hierarchy_->ReadColors;
        self->ApplyColors({Platform::Color::Lerp(from.TitleBackground, to.TitleBackground, t),
                           Platform::Color::Lerp(from.TitleTriangle, to.TitleTriangle, t),
                           Platform::Color::Lerp(from.TitleText, to.TitleText, t)});
      },
      0.0f, 1.0f, 0.5f));
}

// Subscriptions go before the loaders, so disposing a loader can no longer reach the picture
// handler. The lists are emptied and the sequence reset, which lets the destructor call this again
// after an explicit Dispose.
void NewsItemController::Dispose() {
  for (auto& subscription : subscriptions_) subscription.Dispose();
  subscriptions_.clear();
  for (auto& loader : loaders_) loader->Dispose();
  loaders_.clear();
  if (colorSequence_) colorSequence_->Kill();
  colorSequence_.reset();
}

}  // namespace Velmoor::Rarerar::News
