/*
 * Checks how views and their controllers are joined and taken apart, on the headless engine
 * without the entry scene. A test puts an informer component on a new object, has
 * ControllerFactory make its controller and then drives either side. Initialize binds the two, and
 * a closed view goes away only when the frame ends, so the tests call Step before they look for
 * its absence.
 */
#include <gtest/gtest.h>

#include "base/Errors.h"
#include "base/reflection/TypeOf.h"
#include "platform/engine/GameObject.h"
#include "shell/app/ui/ControllerFactory.h"
#include "shell/app/ui/ViewInformer.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::Testing {
namespace {

class ViewKitTest : public ShellAppTest {
 protected:
  template <class T>
  Platform::Ref<T> View(const char* name = "View") {
    return CreateObject(name, {}, true)->AddComponent<T>();
  }
  // Gives the message of a T thrown by the call. Another exception type passes through and fails
  // the test, while a normal return gives a text that matches no expected message.
  template <class T>
  static std::string FailureOf(const std::function<void()>& call) {
    try {
      call();
    } catch (const T& e) {
      return e.Message();
    }
    return "no failure";
  }
};

TEST_F(ViewKitTest, TheFactoryFailsWithItsFourTexts) {
  const Platform::Ref<LonelyInformer> lonely = View<LonelyInformer>("Lonely");
  // The object's name matters here: Mute appears in the expected message, before the informer's
  // type name.
  const Platform::Ref<NoCtorInformer> noCtor = View<NoCtorInformer>("Mute");
  using Failure = Base::InvalidOperationException;
  EXPECT_EQ(FailureOf<Failure>([] { ControllerFactory::Create<KitController>({}); }),
            "Infromer is null!");
  EXPECT_EQ(FailureOf<Failure>([&] { ControllerFactory::Create<IController>(lonely); }),
            "Couldn't find a Controller for a Kit.LonelyInformer");
  const std::string noConstructor =
      "Couldn't create controller for Mute (Kit.NoCtorInformer). Make sure NoCtorController has "
      "non-public constructor";
  EXPECT_EQ(FailureOf<Failure>([&] { ControllerFactory::Create<IController>(noCtor); }),
            noConstructor);
  EXPECT_EQ(FailureOf<Failure>(
                [&] { ControllerFactory::CreateCustomController<NoCtorController>(noCtor); }),
            noConstructor);
  // Making the attribute for a type that is no informer succeeds; the failure comes from
  // InformerType, so only that call is wrapped.
  const ControllerForAttribute notAnInformer(Base::Reflection::TypeOf<PuzzleContent>());
  EXPECT_EQ(FailureOf<Failure>([&] { notAnInformer.InformerType(); }),
            "Informer should implement IInformer interface!");
}

TEST_F(ViewKitTest, AControllerForABaseInformerServesItsSubclasses) {
  auto controller = ControllerFactory::Create<KitController>(View<DerivedKitInformer>());
  ASSERT_TRUE(controller);
  EXPECT_TRUE(controller->Informer());
}

TEST_F(ViewKitTest, AWindowClosesOnceAndItsViewGoesAtTheEndOfTheFrame) {
  const Platform::Ref<KitInformer> informer = View<KitInformer>();
  auto controller = ControllerFactory::Create<KitController>(informer);
  controller->Initialize();
  // The field starts true, so false shows that OnInitialized ran, and ran before the informer was
  // given its controller.
  EXPECT_FALSE(controller->InformerKnewItsControllerWhenInitialized);
  EXPECT_EQ(informer->Controller(), controller);
  int closed = 0;
  controller->Closed().Subscribe([&](IWindowController&) { ++closed; });
  controller->Close();
  controller->Close();
  controller->CommandClose();
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(controller->IsClosed());
  EXPECT_TRUE(controller->IsCloseCommanded());
  EXPECT_TRUE(informer) << "destroyed at the end of the frame";
  Step();
  EXPECT_FALSE(informer);
}

TEST_F(ViewKitTest, TheCloseButtonDoesNothingBeforeAControllerIsBoundAndClosesAfter) {
  const Platform::Ref<KitInformer> informer = View<KitInformer>();
  informer->OnCloseButtonClicked();
  // A destroy asked for by the click would take effect in this frame, so the view's survival is
  // known only after it.
  Step();
  ASSERT_TRUE(informer);
  auto controller = ControllerFactory::Create<KitController>(informer);
  controller->Initialize();
  informer->OnCloseButtonClicked();
  EXPECT_TRUE(controller->IsClosed());
  EXPECT_TRUE(controller->IsCloseCommanded());
}

TEST_F(ViewKitTest, SafeCloseOfADestroyedViewDoesNothing) {
  const Platform::Ref<KitInformer> informer = View<KitInformer>();
  Platform::Object::Destroy(informer->GameObject());
  // After this frame the reference reads as empty, and SafeClose must accept it as it is.
  Step();
  EXPECT_NO_THROW(InformerUtil::SafeClose(informer));
}

TEST_F(ViewKitTest, AViewsTargetIsItselfAndWritingItOnlyRaisesTheEvent) {
  const Platform::Ref<PlainView> view = View<PlainView>();
  const auto target = view->Target();
  ASSERT_TRUE(target);
  int changes = 0;
  bool empty = false;
  view->TargetChanged().Subscribe(
      [&](UIBinding::Base::IBindingContext&, const UIBinding::Base::TargetChange& change) {
        ++changes;
        // Both sides of the change are null even though the target is the view itself.
        empty = !change.OldValue && !change.NewValue;
      });
  view->SetTarget(nullptr);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(empty);
  EXPECT_EQ(view->Target(), target);
  EXPECT_FALSE(view->IsTargetSettable());
}

TEST_F(ViewKitTest, AViewClosingItselfRaisesClosedOnce) {
  const Platform::Ref<PlainView> view = View<PlainView>();
  int pressed = 0, closed = 0;
  view->ClosePressed().Subscribe([&](ViewInformer&) { ++pressed; });
  view->Closed().Subscribe([&](ViewInformer&) { ++closed; });
  view->OnClosePressed();
  // The view lives until the frame ends, so a second press still reaches it: ClosePressed is
  // raised again, Closed is not.
  view->OnClosePressed();
  EXPECT_EQ(pressed, 2);
  EXPECT_EQ(closed, 1) << "the handlers are dropped after the first";
  Step();
  EXPECT_FALSE(view);
}

}  // namespace
}  // namespace Velmoor::App::Testing
