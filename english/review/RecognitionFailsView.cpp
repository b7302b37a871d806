/*
 * Makes the screen's controller when the component starts and lets go of it when the component is
 * destroyed.
 */
#include "english/review/RecognitionFailsView.h"

#include "english/review/RecognitionFailsViewController.h"

namespace Velmoor::App::Wordvale {

RecognitionFailsView::RecognitionFailsView() = default;
RecognitionFailsView::~RecognitionFailsView() = default;

void RecognitionFailsView::Start() {
  controller_ =
      std::make_shared<RecognitionFailsViewController>(Platform::Ref<RecognitionFailsView>(this));
  // Needs the finished shared_ptr, because Initialize calls weak_from_this.
  controller_->Initialize();
}

void RecognitionFailsView::OnDestroy() {
  StopAllCoroutines();
  controller_.reset();
}

}  // namespace Velmoor::App::Wordvale
