"""The English hub's conversations, written by make_english_content.py (documents(kit)).

A conversation is a ConversationDescription document whose Steps list its step documents, item 0
being the entry; each step is a document of its own beside it
("Wordvale/Conversations/<conversation>/<step>.asset") and links to the steps that follow by
reference, so a prompt after a silence can lead back to the listening step. The hub plays: the
first start (greets the child and listens for "hello"), the welcomes (two, rotated by a balanced
random bag), the remark after a game, the start of a game, the coming-soon tile and the debug
menu's test word (its answers are given by the code that starts it)."""

NS = "Velmoor.App.Wordvale."
FOLDER = "Wordvale/Conversations/"
WELCOME_BAG = "welcome:2"

# The robot's English phrases of the conversations, (tid, text); the general prompts the
# description names (Say_General_*) are the generator's own.
PHRASES = [
    ("Say_FirstStart_Greeting", "Hello! I am your robot friend."),
    ("Say_FirstStart_SayHello", "Let us say hello. Say:"),
    ("Say_Welcome_Hi", "Hi! I missed you."),
    ("Say_Welcome_Back", "You are back! Let us play."),
    ("Say_AfterGame_WellDone", "Well done! What next?"),
    ("Say_StartGame_LetsGo", "Let's go!"),
    ("Say_ComingSoon", "This game is coming soon."),
    ("Say_TestWord_SayIt", "Say it:"),
    ("Say_General_Bye", "Never mind. Let us play!"),
]


class Conversation:
    """Steps of one conversation by name; links are references, so a step may name one that
    is written later."""

    def __init__(self, kit, name):
        self.kit = kit
        self.name = name
        self.steps = []

    def path(self, step):
        return "%s%s/%s.asset" % (FOLDER, self.name, step)

    def link(self, step):
        return self.kit.reference(self.path(step))

    def step(self, name, kind, **fields):
        self.steps.append((name, {"type": NS + kind, "fields": fields}))
        return self.link(name)

    def documents(self):
        documents = {self.path(name): document for name, document in self.steps}
        documents[FOLDER + self.name + ".asset"] = {
            "type": NS + "ConversationDescription",
            "fields": {"Steps": {"_items": [self.kit.asset(self.path(name))
                                            for name, _document in self.steps]}}}
        return documents

    def asset(self):
        return self.kit.asset(FOLDER + self.name + ".asset")


def say(conversation, name, tid, next_step, native=False):
    return conversation.step(name, "ConversationSayStep", _nativeLanguage=native, _phraseTid=tid,
                             _nextStep=conversation.link(next_step))


def animation(conversation, name, action, next_step, delay=0.4):
    return conversation.step(name, "ConversationPlayAvatarAnimationStep", _avatarAction=action,
                             DelaySec=delay, NextStep=conversation.link(next_step))


def complete(conversation, name, success):
    return conversation.step(name, "ConversationCompeteStep", _succesfull=success)


def listening(conversation, name, answered, first_silence, silence, no_voice, error, max_errors,
              max_errors_step):
    link = conversation.link
    return conversation.step(
        name, "ConversationListeningStep", AnsweredStep=link(answered),
        OnFirstSilence=link(first_silence), OnSilence=link(silence),
        OnNoVoiceByService=link(no_voice), OnError=link(error), _maxErrors=max_errors,
        OnMaxErrorsReached=link(max_errors_step))


def ask_for_word(conversation, answers):
    """The question, the listening, and its outcomes: right, a prompt after a silence or a
    wrong answer and back to listening, and a gentle end after three misses. `answers` gives
    the init-answers step's tids, or None when the starter sets the answers itself."""
    if answers is not None:
        conversation.step("Answers", "ConversationInitAnswersStep", _exactEntryOnly=True,
                          _answerTids=answers, _nextStep=conversation.link("Ask"))
    conversation.step("Ask", "ConversationSaySequenceAdvancedStep", _phrases=[
        {"IsNative": False, "Tid": "Say_FirstStart_SayHello" if answers else
         "Say_TestWord_SayIt"},
        {"IsNative": False, "Tid": "{AnswerTid}"}], _nextStep=conversation.link("Listen"))
    listening(conversation, "Listen", answered="Right", first_silence="CantHearYou",
              silence="SpeakLoudly", no_voice="SpeakLoudly", error="Wrong", max_errors=3,
              max_errors_step="Sad")
    animation(conversation, "Right", "RightAnswer1", "SayRight")
    say(conversation, "SayRight", "Say_General_Right", "Done")
    complete(conversation, "Done", True)
    say(conversation, "CantHearYou", "Say_General_CantHearYou", "Listen")
    say(conversation, "SpeakLoudly", "Say_General_TrySpeakLoudly", "Listen")
    animation(conversation, "Wrong", "WrongAnswer", "TryAgain")
    say(conversation, "TryAgain", "Say_General_TryAgain", "Listen")
    animation(conversation, "Sad", "Sad", "Bye")
    say(conversation, "Bye", "Say_General_Bye", "Failed")
    complete(conversation, "Failed", False)


def first_start(kit):
    conversation = Conversation(kit, "FirstStart")
    animation(conversation, "Hello", "Hello", "Greeting")
    say(conversation, "Greeting", "Say_FirstStart_Greeting", "Answers")
    ask_for_word(conversation, ["Word_Hello"])
    return conversation


def test_word(kit):
    conversation = Conversation(kit, "TestWord")
    ask_for_word(conversation, None)
    # The entry is the question: its answers come from the code that starts it.
    return conversation


def short(kit, name, tids, action="Hello"):
    """An animation, one phrase (one of several at random) and the end."""
    conversation = Conversation(kit, name)
    animation(conversation, "Animation", action, "Say")
    if len(tids) == 1:
        say(conversation, "Say", tids[0], "Done")
    else:
        conversation.step("Say", "ConversationSayRandomStep", _nativeLanguage=False,
                          _phraseTids=tids, _nextStep=conversation.link("Done"))
    complete(conversation, "Done", True)
    return conversation


def with_conditions(kit, name, conversation, conditions):
    """A ConversationWithConditionDescription and its condition documents."""
    documents = {}
    items = []
    for index, (kind, fields) in enumerate(conditions):
        path = "%s%s.Condition%d.asset" % (FOLDER, name, index)
        documents[path] = {"type": NS + kind, "fields": fields}
        items.append(kit.asset(path))
    path = FOLDER + name + ".asset"
    documents[path] = {"type": NS + "ConversationWithConditionDescription",
                       "fields": {"_conditions": {"_items": items},
                                  "_conversation": conversation.asset()}}
    return documents, kit.asset(path)


def documents(kit):
    bundle = {}
    conversations = [
        first_start(kit),
        short(kit, "WelcomeHi", ["Say_Welcome_Hi"]),
        short(kit, "WelcomeBack", ["Say_Welcome_Back"]),
        short(kit, "AfterGame", ["Say_AfterGame_WellDone"], action="RightAnswer2"),
        short(kit, "StartGame", ["Say_StartGame_LetsGo"]),
        short(kit, "ComingSoon", ["Say_ComingSoon"], action="Sad"),
        test_word(kit),
    ]
    for conversation in conversations:
        bundle.update(conversation.documents())
    named = {conversation.name: conversation for conversation in conversations}

    welcomes = []
    for value, name in enumerate(["WelcomeHi", "WelcomeBack"], start=1):
        made, asset = with_conditions(kit, name + "Entry", named[name], [
            ("BalancedRandomCondition", {"_randomName": WELCOME_BAG, "_expectedValue": value})])
        bundle.update(made)
        welcomes.append(asset)
    start_game, start_game_asset = with_conditions(kit, "StartGameEntry", named["StartGame"], [])
    bundle.update(start_game)
    coming_soon, coming_soon_asset = with_conditions(kit, "ComingSoonEntry", named["ComingSoon"],
                                                     [])
    bundle.update(coming_soon)
    del start_game_asset  # listed by the mini-games' entries once they are authored
    # The hub greets a child for the first time with the first of these whose conditions pass.
    first_entry, first_start_asset = with_conditions(kit, "FirstStartEntry", named["FirstStart"],
                                                     [])
    bundle.update(first_entry)

    bundle[kit.GENERAL + "Description/Welcome.asset"] = {
        "type": NS + "WelcomeDescription",
        "fields": {
            "WelcomeConversations": welcomes,
            "FirstStartConversation": named["FirstStart"].asset(),
            "FirstStartConversations": [first_start_asset],
            "AfterStartConversations": [],
            "AfterGameConversations": [named["AfterGame"].asset()],
            "LockedGameConversation": None,
            "ComingSoonGameConversation": coming_soon_asset,
            "TestWordConversation": named["TestWord"].asset(),
            "WelcomeQuestionTimeoutSec": 300}}
    return {kit.BUNDLE: bundle}
