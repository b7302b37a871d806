// The login window against the loopback server: the panes each sign method goes through, the
// repeat of a sign-up as a sign-in, the resend wait, the error keys, a server that is down, and
// the presenter's choice of view.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "framework/core/services/ServiceContainer.h"
#include "framework/storage/localization/LocalizedRichText.h"
#include "framework/widgets/ui/AdvancedButton.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/controls/RichTextInputField.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/app/Config.h"
#include "shell/app/EnvSpecificConfig.h"
#include "shell/app/ui/orientation/UiOrientationService.h"
#include "shell/backend/login/LoginAccountV3WindowContext.h"
#include "shell/backend/login/LoginAccountV3WindowController.h"
#include "shell/backend/login/LoginViewHierarchy.h"
#include "shell/backend/login/LoginViewPresenter.h"
#include "shell/backend/login/RequestAnswerButtonController.h"
#include "shell/backend/login/SendAnswerViewController.h"
#include "shell/backend/login/SignViewController.h"
#include "tests/shell/backend/parents/ParentsTest.h"
#include "tests/support/LoopbackServer.h"

namespace Velmoor::Rarerar::Testing {
namespace {

using Account::LoginAccountV3WindowController;
using Account::LoginViewPresenter;
using Account::SignMethodType;
using Platform::Testing::ScriptedReply;

// Both the sign-up and the sign-in endpoint answer with this body, so the code pane opens the same
// way whichever of them was asked.
constexpr const char* kChallenge = R"({"email_challenge_session":"s2","user_name":"u2"})";

// The base SetUp calls AddServices before it loads the entry, so the backend address and the
// remote service are in place when the services start. Tokens and scripted replies follow, because
// AuthInfoProvider can only be looked up once the entry is loaded. The last reply scripted for a
// path takes over from an earlier one, which is how a test turns a default success into an error.
class LoginWindowTest : public ParentsTest {
 protected:
  // The server is a member and so exists before SetUp runs, which lets its address be read here.
  // With serverDown set, the address points at a loopback port where the test expects nobody to
  // listen.
  void AddServices() override {
    std::string backend = server.BaseUrl() + "/api/";
    if (serverDown) backend = "http://127.0.0.1:1/api/";
    App::Config::Instance()->EnvConfig()->UseBackend(backend);
    auto layer = Quarn::Service::ServiceContainer::PermanentServices();
    remote = std::make_shared<TestRemoteService>();
    layer->Add<Remote::RemoteService>(remote);
  }
  void SetUp() override {
    ParentsTest::SetUp();
    authInfo = Quarn::Service::IService::GetOrNull<Account::AuthInfoProvider>();
    // The tokens go in before the three processing calls below, so that the remote service has
    // them when its queues start.
    authInfo->SetAccessTokens(Account::AccessTokensCollection{"access-1", "id-1", 3600});
    remote->ProcessAccessTokenAsync();
    remote->ProcessCommandQueueV3Async();
    remote->ProcessDelayedCommandsAsync();
    // These replies are the defaults for a login that succeeds. One scripted answer serves
    // repeated requests: the two rounds of the first test both get theirs from the single entry
    // here.
    server.Script("POST", "/auth/v3/existing_user_email_sign_up",
                  {ScriptedReply::Answer(200, kChallenge)});
    server.Script("POST", "/auth/v3/email_sign_in", {ScriptedReply::Answer(200, kChallenge)});
    server.Script("POST", "/auth/v3/answer_email_challenge",
                  {ScriptedReply::Answer(200, TokenReply("3", "parent@example.com"))});
    server.Script("POST", "/auth/auto_sign_up",
                  {ScriptedReply::Answer(200, TokenReply("4", "parent@example.com"))});
    server.Script("POST", "/auth/v5/account/resolve_subscriptions",
                  {ScriptedReply::Answer(200, R"({"parameters":{"plan":"free"}})")});
  }

  // Signed out with no challenge pending, tokens kept for the command queue.
  void SignOut() {
    authInfo->ResetAccountAuthInfo();
    // Set after the reset, so that the reset cannot take these tokens away again.
    authInfo->SetAccessTokens(Account::AccessTokensCollection{"access-1", "id-1", 3600});
  }
  // Returns the window the presenter tracks, which is not always a new one: while a window is open
  // a further Show is ignored, so the earlier window comes back and the new reference is dropped.
  // A loop therefore has to close its window before it opens the next.
  std::shared_ptr<LoginAccountV3WindowController> Open(const std::string& reference = "Menu") {
    presenter.Show(reference, [this] { journal.push_back("closed"); });
    return presenter.Window();
  }
  // Reads the pane's own active flag, not whether its parents are active too.
  static bool Shown(const Platform::Ref<Platform::MonoBehaviour>& pane) {
    return pane->GameObject()->ActiveSelf();
  }
  // Names the pane on show, so that a failed comparison prints where the window went. The closed
  // check comes first because the rest reads the view through the informer, and StepUntil calls
  // this on frames where the window may just have closed. The first active pane wins, in the order
  // sign, code, loading.
  std::string Pane(const LoginAccountV3WindowController& window) {
    if (window.IsClosed()) return "closed";
    const auto& informer = *window.Informer();
    if (Shown(informer.SignViewHierarchy)) return "sign";
    if (Shown(informer.SendAnswerViewHierarchy)) return "code";
    if (informer.LoadingAccountDataPanel->ActiveSelf()) return "loading";
    return "none";
  }
  // Setting the text also runs the field's edit handling at once: the tests read the buttons and
  // the error look right afterwards, without a frame in between.
  static void Type(const Platform::Ref<Platform::RichTextInputField>& field, const char* text) {
    field->SetText(text);
  }
  // Counts over everything the server has received since the fixture was built, and compares the
  // path only, not the verb. A test that loops over methods has to take the count beforehand and
  // compare the difference.
  std::size_t RequestsTo(const std::string& path) const {
    std::size_t count = 0;
    for (const auto& request : server.Requests()) count += request.path == path ? 1 : 0;
    return count;
  }

  // Has to be set before AddServices reads it. Changing it in a test body is too late, since the
  // backend address is chosen during SetUp.
  bool serverDown = false;
  Platform::Testing::LoopbackServer server;
  std::shared_ptr<TestRemoteService> remote;
  std::shared_ptr<Account::AuthInfoProvider> authInfo;
  LoginViewPresenter presenter;
};

// Both rounds run in one fixture, so each starts by clearing the journal and signing out. The two
// buttons must leave the same journal: the click is recorded as EnterToExistingAccountOrCreateNew,
// and the lines after the code request say CreateNewAccount.
TEST_F(LoginWindowTest, BothButtonsAskForTheMailedCodeBeforeSigningIn) {
  for (const char* buttonName : {"SignIn", "SignUp"}) {
    journal.clear();
    SignOut();
    auto window = Open();
    ASSERT_TRUE(window);
    auto sign = window->Informer()->SignViewHierarchy;
    EXPECT_EQ(Pane(*window), "sign");
    EXPECT_FALSE(sign->SignInButton->Interactable()) << "an empty field locks the buttons";
    Type(sign->EmailInputField, "parent@example.com");
    EXPECT_TRUE(sign->SignInButton->Interactable());
    (std::string(buttonName) == "SignIn" ? sign->SignInButton : sign->SignUpButton)
        ->OnClick()
        .Invoke();
    // Read straight after the click with no frame stepped, so the lock has to be in place before a
    // second press could get through.
    EXPECT_TRUE(sign->ProcessingPanel->ActiveSelf());
    EXPECT_FALSE(sign->EmailInputField->Interactable());
    // Waits for the sign pane to go rather than for the code pane to come. A wrong destination
    // then fails on the next line with its name instead of running into the time limit.
    ASSERT_TRUE(StepUntil([&] { return Pane(*window) != "sign"; })) << buttonName;
    EXPECT_EQ(Pane(*window), "code") << "typing an address alone signs nobody in";
    EXPECT_NE(authInfo->AccountEmail(), "parent@example.com");
    auto code = window->Informer()->SendAnswerViewHierarchy;
    Type(code->AnswerInputField, "123456");
    code->SendAnswerButton->OnClick().Invoke();
    // StepUntil stops on the first frame after the code pane has gone, which is what makes the
    // short-lived loading pane visible to the check below.
    ASSERT_TRUE(StepUntil([&] { return Pane(*window) != "code"; }));
    EXPECT_EQ(Pane(*window), "loading");
    ASSERT_TRUE(StepUntil([&] { return window->IsClosed(); }));
    // The whole list is compared, so an extra, missing or swapped event fails. The first entry
    // ends in a space because the recorder writes its separator even before an empty option.
    EXPECT_EQ(
        journal,
        (Journal{"login_ab ", "login_shown Menu",
                 "login_clicked Menu EnterToExistingAccountOrCreateNew",
                 "email_collected account_window_SignUp", "code_clicked Menu CreateNewAccount",
                 "logged_in Menu CreateNewAccount", "login_closed Menu LoggedIn", "closed"}));
    EXPECT_EQ(authInfo->AccountEmail(), "parent@example.com");
    EXPECT_EQ(authInfo->LastEmailChallengeSessionEmail(), "parent@example.com");
  }
  EXPECT_EQ(RequestsTo("/auth/auto_sign_up"), 0u);
  // Both rounds are counted together: one answer request for each button makes two.
  EXPECT_EQ(RequestsTo("/auth/v3/answer_email_challenge"), 2u);
}

// Each method runs from the sign pane to the closed window. SignUp and SignUpIn share a path, so
// the count is compared with the one taken before the round: the third round starts at 1 and has
// to reach 2.
TEST_F(LoginWindowTest, TheMethodsWithACodeGoFromSignToCodeToLoading) {
  struct Case {
    SignMethodType method;
    const char* path;
  };
  for (const Case& c : {Case{SignMethodType::SignUp, "/auth/v3/existing_user_email_sign_up"},
                        Case{SignMethodType::SignIn, "/auth/v3/email_sign_in"},
                        Case{SignMethodType::SignUpIn, "/auth/v3/existing_user_email_sign_up"}}) {
    const std::size_t before = RequestsTo(c.path);
    SignOut();
    auto window = Open();
    Type(window->Informer()->SignViewHierarchy->EmailInputField, "parent@example.com");
    window->SignView()->StartSign(c.method);
    ASSERT_TRUE(StepUntil([&] { return Pane(*window) == "code"; }));
    EXPECT_EQ(RequestsTo(c.path), before + 1);
    auto code = window->Informer()->SendAnswerViewHierarchy;
    // The field is still empty here. The refusal is expected within the click itself, so the pane
    // and the error are checked without stepping a frame.
    code->SendAnswerButton->OnClick().Invoke();
    EXPECT_EQ(Pane(*window), "code") << "an empty code is refused";
    EXPECT_TRUE(window->SendAnswerView()->ErrorMessageToken());
    Type(code->AnswerInputField, "123456");
    // Cleared just before the code is sent, so the check after the window has closed covers the
    // sending, the reply and the loading of the account.
    ClearLog();
    code->SendAnswerButton->OnClick().Invoke();
    ASSERT_TRUE(StepUntil([&] { return Pane(*window) != "code"; }));
    EXPECT_EQ(Pane(*window), "loading");
    ASSERT_TRUE(StepUntil([&] { return window->IsClosed(); }));
    EXPECT_EQ(CountLog("123456"), 0) << "no confirmation code in the log";
  }
}

// The gate is raised twice, first closed unsolved and then solved. The count from before the first
// press keeps the test independent of pages that were opened earlier in the process.
TEST_F(LoginWindowTest, ThePolicyPageOpensOnlyOnceTheGateIsSolved) {
  auto window = Open();
  ASSERT_TRUE(window);
  const auto policy = window->Informer()->SignViewHierarchy->PolicyButton;
  ASSERT_TRUE(policy);
  const auto& opened = Platform::Application::OpenedUrls();
  const std::size_t before = opened.size();
  policy->OnClick().Invoke();
  callParents->CloseParentalGate();
  // One frame runs after the close, so that a page opened with a frame's delay would be caught
  // too.
  Step();
  EXPECT_EQ(opened.size(), before) << "a gate closed unsolved opens nothing";
  policy->OnClick().Invoke();
  EXPECT_EQ(opened.size(), before) << "the gate comes first";
  SolveGate();
  ASSERT_EQ(opened.size(), before + 1);
  // This is the address ParentsAccount::PrivacyPolicyUrl returns, so the button has to take it
  // from the account.
  EXPECT_EQ(opened.back(), "https://funvale.invalid/privacy");
}

// Only the sign-up endpoint is scripted to refuse; the sign-in one keeps its default success from
// SetUp. One StartSign therefore makes two requests, and the wait for the code pane spans both.
TEST_F(LoginWindowTest, ASignUpOfAnAddressThatExistsIsRepeatedAsASignIn) {
  server.Script("POST", "/auth/v3/existing_user_email_sign_up",
                {ScriptedReply::Answer(400, R"({"message":"EmailAlreadyExistsParamError"})")});
  auto window = Open();
  Type(window->Informer()->SignViewHierarchy->EmailInputField, "parent@example.com");
  ClearLog();
  window->SignView()->StartSign(SignMethodType::SignUpIn);
  ASSERT_TRUE(StepUntil([&] { return Pane(*window) == "code"; }));
  EXPECT_EQ(RequestsTo("/auth/v3/email_sign_in"), 1u);
  // The context has to take over the method that worked, not the one the window was started with.
  EXPECT_EQ(window->Context()->SignMethod, SignMethodType::SignIn);
  EXPECT_EQ(CountLog("SignUpError: 400 | EmailAlreadyExistsParamError"), 1);
  EXPECT_EQ(CountLog("parent@example.com"), 0) << "no address in the log";
}

// The wait lasts 60 s. After 59.2 s about 0.8 s is left, which the counter rounds up to 00:01, and
// one more second brings the total to 60.2 s and unlocks the button.
TEST_F(LoginWindowTest, TheResendButtonCountsDownThenUnlocksAndAsksForANewCode) {
  auto window = Open();
  Type(window->Informer()->SignViewHierarchy->EmailInputField, "parent@example.com");
  window->SignView()->StartSign(SignMethodType::SignIn);
  ASSERT_TRUE(StepUntil([&] { return Pane(*window) == "code"; }));
  auto resend = window->Informer()->SendAnswerViewHierarchy->RequestAnswerButtonHierarchy;
  // The counter's text is written by a frame update, so one frame has to pass before it is read.
  Step();
  EXPECT_EQ(resend->Counter->Text(), "00:60");
  EXPECT_TRUE(resend->BackgroundDisabled->ActiveSelf());
  EXPECT_FALSE(resend->BackgroundEnabled->ActiveSelf());
  resend->Button->OnClick().Invoke();
  StepSeconds(59.2f);
  EXPECT_EQ(resend->Counter->Text(), "00:01");
  EXPECT_EQ(RequestsTo("/auth/v3/email_sign_in"), 1u) << "a press before the end does nothing";
  StepSeconds(1.0f);
  EXPECT_TRUE(resend->BackgroundEnabled->ActiveSelf());
  EXPECT_FALSE(resend->BackgroundDisabled->ActiveSelf());
  auto answer = window->Informer()->SendAnswerViewHierarchy->AnswerInputField;
  // Leftover text, there to show that a new request empties the field.
  Type(answer, "99");
  resend->Button->OnClick().Invoke();
  EXPECT_FALSE(answer->Interactable());
  // Both conditions are needed. The server counts the request before the client has handled the
  // reply, so on the count alone the field could still be locked.
  ASSERT_TRUE(StepUntil(
      [&] { return RequestsTo("/auth/v3/email_sign_in") == 2u && answer->Interactable(); }));
  EXPECT_EQ(answer->Text(), "");
  Step();
  EXPECT_EQ(resend->Counter->Text(), "00:60") << "the new request restarts the wait";
}

TEST_F(LoginWindowTest, AFailedResendUnlocksTheFieldAndShowsItsError) {
  auto window = Open();
  Type(window->Informer()->SignViewHierarchy->EmailInputField, "parent@example.com");
  window->SignView()->StartSign(SignMethodType::SignIn);
  ASSERT_TRUE(StepUntil([&] { return Pane(*window) == "code"; }));
  // Scripted only now, because the first request has to succeed for the code pane to open at all.
  // The 61 s below then outlast the 60 s wait, so the press is accepted.
  server.Script("POST", "/auth/v3/email_sign_in",
                {ScriptedReply::Answer(400, R"({"message":"EmailNotFoundError"})")});
  StepSeconds(61.0f);
  auto answer = window->Informer()->SendAnswerViewHierarchy->AnswerInputField;
  window->Informer()
      ->SendAnswerViewHierarchy->RequestAnswerButtonHierarchy->Button->OnClick()
      .Invoke();
  ASSERT_TRUE(StepUntil([&] { return answer->Interactable(); }));
  EXPECT_TRUE(window->SendAnswerView()->ErrorMessageToken());
}

// Every round sends the same error twice, first as the reply to the code request and then as the
// reply to the code itself. The two confirmation-code errors have no text of their own in the sign
// pane and show the unknown-error key there.
TEST_F(LoginWindowTest, ErrorTextsShowTheirKeysInEachPane) {
  struct Case {
    const char* error;
    const char* signKey;
    const char* codeKey;
  };
  for (const Case& c :
       {Case{"WrongClientParamError", "Account_Login_WrongClientParamError",
             "Account_Login_WrongClientParamError"},
        Case{"EmailAlreadyExistsParamError", "Account_Login_EmailAlreadyExistsParamError",
             "Account_Login_EmailAlreadyExistsParamError"},
        Case{"EmailNotFoundError", "Account_Login_EmailNotFoundError",
             "Account_Login_EmailNotFoundError"},
        Case{"EmailEmptyError", "login_RequiredFieldError", "login_RequiredFieldError"},
        Case{"WrongConfirmationCodeError", "Account_Login_UnknownError",
             "Account_Login_WrongCodeError"},
        Case{"ExpireConfirmationCodeError", "Account_Login_UnknownError",
             "Account_Login_ExpireCodeError"},
        Case{"SomethingElse", "Account_Login_UnknownError", "Account_Login_UnknownError"}}) {
    // Plain joining is enough because the error names hold no character that JSON would need
    // escaped.
    const std::string reply = std::string(R"({"message":")") + c.error + "\"}";
    // Needed in each round, since the second half of the round before left this endpoint answering
    // with success.
    server.Script("POST", "/auth/v3/email_sign_in", {ScriptedReply::Answer(400, reply)});
    // Drops the challenge that the previous round left pending. Without this the window would open
    // on the code pane instead of the sign pane.
    SignOut();
    auto window = Open();
    auto sign = window->Informer()->SignViewHierarchy;
    Type(sign->EmailInputField, "parent@example.com");
    window->SignView()->StartSign(SignMethodType::SignIn);
    ASSERT_TRUE(StepUntil([&] { return !sign->ProcessingPanel->ActiveSelf(); }));
    EXPECT_EQ(sign->ErrorText->Key(), c.signKey) << c.error;
    EXPECT_TRUE(sign->ErrorText->GameObject()->ActiveSelf());
    EXPECT_TRUE(sign->EmailInputField->Interactable());

    // From here sign-in succeeds and the answer endpoint carries the error. The same window is
    // used again, and the address is still in its field.
    server.Script("POST", "/auth/v3/email_sign_in", {ScriptedReply::Answer(200, kChallenge)});
    server.Script("POST", "/auth/v3/answer_email_challenge", {ScriptedReply::Answer(400, reply)});
    window->SignView()->StartSign(SignMethodType::SignIn);
    ASSERT_TRUE(StepUntil([&] { return Pane(*window) == "code"; }));
    auto code = window->Informer()->SendAnswerViewHierarchy;
    Type(code->AnswerInputField, "1");
    code->SendAnswerButton->OnClick().Invoke();
    ASSERT_TRUE(StepUntil([&] { return !code->ProcessingPanel->ActiveSelf(); }));
    EXPECT_TRUE(window->SendAnswerView()->ErrorMessageToken());
    // An error name the client knows is reported as it is, while an unknown one becomes
    // ServerMessage: SomethingElse gives "code_error Menu EnterToExistingAccount ServerMessage".
    EXPECT_EQ(journal.back(),
              std::string("code_error Menu EnterToExistingAccount ") +
                  (std::string(c.error) == "SomethingElse" ? "ServerMessage" : c.error));
    // While this window stayed open, the next round's Open would return it instead of a new one.
    window->CommandClose();
  }
}

TEST_F(LoginWindowTest, AnEmptyOrMalformedAddressShowsTheWrongLookUntilTheNextEdit) {
  auto window = Open();
  auto sign = window->Informer()->SignViewHierarchy;
  // Taken before the first mistake, as the look each edit has to bring back.
  const Platform::Color frame = sign->WrongEmailInputImage->Color();
  // A leading space, a missing domain and a trailing space. The spaces count as mistakes, so the
  // address is not trimmed before it is checked.
  for (const char* typed : {" parent@example.com", "parent@", "parent@example.com "}) {
    Type(sign->EmailInputField, typed);
    sign->SignInButton->OnClick().Invoke();
    EXPECT_EQ(sign->ErrorText->Key(), "Account_Login_WrongClientParamError") << typed;
    EXPECT_EQ(sign->WrongEmailInputImage->Color(), sign->WrongEmailInputSpriteColor);
    EXPECT_FALSE(sign->SignInButton->Interactable());
    // One letter is no valid address either, but an edit is enough to clear the error; the check
    // itself waits for the next press.
    Type(sign->EmailInputField, "p");
    EXPECT_EQ(sign->WrongEmailInputImage->Color(), frame) << "the next edit restores the look";
    EXPECT_FALSE(sign->ErrorText->GameObject()->ActiveSelf());
  }
  EXPECT_EQ(RequestsTo("/auth/auto_sign_up"), 0u);
}

// Sets the flag before handing over to the base version, which reads it while choosing the backend
// address.
class LoginWithServerDownTest : public LoginWindowTest {
 protected:
  void AddServices() override {
    serverDown = true;
    LoginWindowTest::AddServices();
  }
};

// A connection that fails must end like an error the client doesn't know: the window stays on the
// sign pane and the field opens again, so the user can retry.
TEST_F(LoginWithServerDownTest, TheSignPaneShowsTheUnknownErrorAndUnlocksTheField) {
  auto window = Open();
  auto sign = window->Informer()->SignViewHierarchy;
  Type(sign->EmailInputField, "parent@example.com");
  sign->SignInButton->OnClick().Invoke();
  ASSERT_TRUE(StepUntil([&] { return !sign->ProcessingPanel->ActiveSelf(); }));
  EXPECT_EQ(sign->ErrorText->Key(), "Account_Login_UnknownError");
  EXPECT_TRUE(sign->EmailInputField->Interactable());
  EXPECT_EQ(Pane(*window), "sign");
}

// The presenter tracks one window at a time. The second Show leaves the first reference, Menu, in
// the context, and Close both closes the window and drops the presenter's pointer, while the
// test's own pointer still lets it ask IsClosed.
TEST_F(LoginWindowTest, ASecondShowDoesNothingAndCloseForgetsTheWindow) {
  auto first = Open("Menu");
  auto second = Open("Settings");
  EXPECT_EQ(first, second);
  EXPECT_EQ(first->Context()->Reference, "Menu");
  presenter.Close();
  EXPECT_TRUE(first->IsClosed());
  EXPECT_FALSE(presenter.Window());
  EXPECT_EQ(journal.back(), "closed");
}

// The flag picks landscape or portrait. Preland has a portrait view only, so in landscape it falls
// back to the fullscreen one, as an unknown id does in portrait. The Show call then takes the same
// fallback with the shell's own orientation, which is landscape here.
TEST_F(LoginWindowTest, AViewIdMissingForTheOrientationOpensTheStandardView) {
  EXPECT_EQ(LoginViewPresenter::ViewPath("Preland", true),
            "Prefabs/UI/Account/AccountLoginViewLandscapeFullscreen");
  EXPECT_EQ(LoginViewPresenter::ViewPath("Preland", false),
            "Prefabs/UI/Account/AccountLoginViewPortraitPreland");
  EXPECT_EQ(LoginViewPresenter::ViewPath("Nonsense", false),
            "Prefabs/UI/Account/AccountLoginViewPortraitFullscreen");
  presenter.Show("Menu", "Preland", {});
  EXPECT_EQ(presenter.Window()->Informer()->GameObject()->Name(),
            "AccountLoginViewLandscapeFullscreen");
}

TEST_F(LoginWindowTest, AChallengeRequestedEarlierInTheRunOpensOnTheCodePane) {
  auto window = Open();
  Type(window->Informer()->SignViewHierarchy->EmailInputField, "parent@example.com");
  window->SignView()->StartSign(SignMethodType::SignIn);
  ASSERT_TRUE(StepUntil([&] { return Pane(*window) == "code"; }));
  // Closed without an answer and without SignOut, so the challenge stays pending and the next
  // window picks it up together with its address.
  window->CommandClose();
  auto again = Open();
  EXPECT_EQ(Pane(*again), "code");
  EXPECT_EQ(again->Context()->EMail, "parent@example.com");
  again->Informer()->SendAnswerViewHierarchy->ReturnButton->OnClick().Invoke();
  EXPECT_EQ(Pane(*again), "sign");
  EXPECT_EQ(again->Informer()->SignViewHierarchy->EmailInputField->Text(), "parent@example.com");
}

}  // namespace
}  // namespace Velmoor::Rarerar::Testing
