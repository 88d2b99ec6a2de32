#include "frontend/poll/Poll.h"

/// The base of everything that answers a vote.
class VoteListener : public Component {
 protected:
  void Describe(Fields& field) override { field("voteResultReceiver", voteResultReceiver); }

  void OnCreate() override {
    Listen(voteResultReceiver->onVoteSuccesfullyComplete,
           [this](const VoteObject*) { OnVoteSended(); });
  }

 private:
  virtual void OnVoteSended() = 0;

  Ref<VoteResultReceiver> voteResultReceiver;
};

/// Hides its object, the poll's opening button, once the player has voted.
class VoteButtonSelfDisabler final : public VoteListener {
  void OnCreate() override {
    if (VoteResultReceiver::HasVoted()) return Object().SetActive(false);
    VoteListener::OnCreate();
  }

  void OnVoteSended() override { Object().SetActive(false); }
};
REGISTER_TYPE(VoteButtonSelfDisabler);

/// Opens a pop-up after the vote; either of its buttons closes it.
class VoteCompletePopUp final : public VoteListener {
  void Describe(Fields& field) override {
    VoteListener::Describe(field);
    field("popUp", popUp);
    field("closeButton", closeButton);
    field("comfirmButton", comfirmButton);
  }

  void OnCreate() override {
    VoteListener::OnCreate();
    for (const Ref<ui::Button>& button : {closeButton, comfirmButton}) {
      Listen(button->onClick, [this] { Close(); });
    }
  }

  void OnVoteSended() override { Show(); }
  void Show() const { popUp->SetActive(true); }
  void Close() const { popUp->SetActive(false); }

  Ref<SceneObject> popUp;
  Ref<ui::Button> closeButton;
  Ref<ui::Button> comfirmButton;
};
REGISTER_TYPE(VoteCompletePopUp);

/// Thanks the player for a few seconds after the vote.
class GratefullMessageEnabler final : public VoteListener {
  static constexpr float kRealSeconds = 5;

  void Describe(Fields& field) override {
    VoteListener::Describe(field);
    field("gratefullMessage", gratefullMessage);
  }

  void OnVoteSended() override { Start(ShowMessage()); }

  Routine ShowMessage() {
    gratefullMessage->SetActive(true);
    co_await Wait::RealSeconds(kRealSeconds);
    gratefullMessage->SetActive(false);
  }

  Ref<SceneObject> gratefullMessage;
};
REGISTER_TYPE(GratefullMessageEnabler);
