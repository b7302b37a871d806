/*
 * Shows the star window, goes on from its callbacks to the store's prompt or the comment window,
 * and posts the rating to the backend. The star count is read from the window when a callback runs
 * and is then passed by value to the comment window. stars_ and feedback_ hold the open
 * controllers and are let go in the Closed handlers.
 */
#include "shell/analytics/rateus/RateUsModeFeedback.h"

#include "base/DateTime.h"
#include "shell/analytics/AnalyticService.h"
#include "shell/analytics/rateus/RateUsAnalytics.h"
#include "shell/analytics/rateus/RateUsFeedbackWindow.h"
#include "shell/analytics/rateus/RateUsWindowController.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/ControllerFactory.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/backend/commands/RemoteCommandRateUsFeedback.h"
#include "shell/backend/remote/RemoteService.h"

namespace Velmoor::Rarerar::RateUs {

namespace {

std::int32_t SessionCounter() {
  // Without the analytics service the comment is sent with session 0.
  auto hub = Quarn::Service::IService::GetOrNull<Brisola::Analytics::AnalyticService>();
  return hub ? hub->SessionCounter().Value() : 0;
}

}  // namespace

void RateUsModeFeedback::Show(Base::Action<> showNative) {
  App::AppContext::UI()->BeginCreateForm<RateUsWindowInformer>(
      [&](const Platform::Ref<RateUsWindowInformer>& informer) {
        if (auto analytics = RateUsAnalytics()) analytics->TrackRateUsOpened();
        auto window =
            App::ControllerFactory::CreateCustomController<RateUsWindowController>(informer);
        window->Initialize();
        stars_ = window;
        // The callbacks hold a plain pointer, because a shared_ptr captured in the window's own
        // handlers would keep the window alive.
        RateUsWindowController* raw = window.get();
        window->SetGotoStoreAction([raw, showNative] {
          SendFeedback("", raw->StarsCount());
          if (auto analytics = RateUsAnalytics())
            analytics->TrackRateUsStoreShareSubmit(raw->StarsCount());
          if (showNative) showNative();
        });
        window->SetFeedBackAction([this, raw] { OpenFeedbackWindow(raw->StarsCount()); });
        window->Closed().Subscribe([this, raw](App::IWindowController&) {
          if (auto analytics = RateUsAnalytics()) {
            // A count below 1 means no star was chosen and is reported as a plain close; closing
            // with 4 stars reports a submit of 4.
            if (raw->StarsCount() < 1)
              analytics->TrackRateUsClosed();
            else
              analytics->TrackRateUsSubmit(raw->StarsCount());
          }
          // Compared first, so that a late close of an earlier window does not drop a newer one.
          if (stars_.get() == raw) stars_.reset();
        });
      },
      App::FormShowParams{App::FormShowMode::Foreground}, StarsViewPath);
}

void RateUsModeFeedback::OpenFeedbackWindow(int stars) {
  App::AppContext::UI()->BeginCreateForm<RateUsFeedbackWindowInformer>(
      [&](const Platform::Ref<RateUsFeedbackWindowInformer>& informer) {
        if (auto analytics = RateUsAnalytics()) analytics->TrackRateUsFeedbackOpened(stars);
        auto window =
            App::ControllerFactory::CreateCustomController<RateUsFeedbackWindowController>(
                informer);
        window->Initialize();
        feedback_ = window;
        RateUsFeedbackWindowController* raw = window.get();
        // The stars are copied into the handler, so it does not depend on the star window still
        // being there.
        window->Submitted().Subscribe([raw, stars](const std::string& text) {
          if (auto analytics = RateUsAnalytics()) analytics->TrackRateUsFeedbackSubmit(stars, text);
          SendFeedback(text, stars);
          raw->CommandClose();
        });
        window->Closed().Subscribe([this, raw](App::IWindowController&) {
          if (feedback_.get() == raw) feedback_.reset();
        });
      },
      App::FormShowParams{App::FormShowMode::Foreground}, FeedbackViewPath);
}

void RateUsModeFeedback::SendFeedback(const std::string& text, int stars) {
  auto remote = Quarn::Service::IService::GetOrNull<Remote::RemoteService>();
  // Without the remote service the comment is dropped, not kept for later.
  if (!remote) return;
  Remote::CommandParameters parameters;
  // The rating goes as text and the session as a number: 5 stars are sent as "5".
  parameters.emplace("rating", Base::Any::From(std::to_string(stars)));
  parameters.emplace("date",
                     Base::Any::From(Base::DateTime::UtcNow().ToString("yyyy-MM-dd HH:mm:ss")));
  parameters.emplace("feedback", Base::Any::From(text));
  parameters.emplace("session", Base::Any::From(SessionCounter()));
  parameters.emplace("condition", Base::Any::From(std::string("none")));
  remote->CreateAndStartRemoteCommand<Remote::RemoteCommandRateUsFeedback>(std::move(parameters));
}

void RateUsModeFeedback::CloseWindows() {
  // Each member is emptied before its window closes, so the Closed handler has nothing left to
  // reset, and the local pointer keeps the controller alive through the call.
  if (auto window = std::move(stars_)) window->CommandClose();
  if (auto window = std::move(feedback_)) window->CommandClose();
}

}  // namespace Velmoor::Rarerar::RateUs
