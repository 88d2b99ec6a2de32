/*
 * Takes the player's vote in a poll and remembers that it was cast. Each option mirrors its
 * toggle, and confirming looks for the selected one, marks the poll as voted, tells the listeners
 * and closes the window.
 */
#include "frontend/poll/Poll.h"

#include "engine/platform/Settings.h"
#include "engine/ui/Toggle.h"

REGISTER_TYPE(VoteObject);
REGISTER_TYPE(VoteResultReceiver);

void VoteObject::Describe(Fields& field) {
  field("analitycsValue", analitycsValue);
  field.State("isSelected", isSelected);
}

void VoteObject::OnCreate() {
  auto& toggle = GetComponent<ui::Toggle>();
  // The event reports changes alone, so the initial state is read here.
  isSelected = toggle.IsOn();
  Listen(toggle.onValueChanged, [this](bool on) { isSelected = on; });
}

bool VoteResultReceiver::HasVoted() {
  return Settings::GetInt(VOTED_KEY, 0) == 1;
}

void VoteResultReceiver::Describe(Fields& field) {
  field("comfirmButton", comfirmButton);
  field("voteWindow", voteWindow);
  field("voteObjects", voteObjects);
}

void VoteResultReceiver::OnCreate() {
  Listen(comfirmButton->onClick, [this] { Comfirm(); });
}

void VoteResultReceiver::Comfirm() {
  const VoteObject* selected = FindSelected();
  // Set before the event, so that a listener asking HasVoted gets true.
  SetVotedState();
  onVoteSuccesfullyComplete.Raise(selected);
  voteWindow->SetActive(false);
}

const VoteObject* VoteResultReceiver::FindSelected() const {
  for (const Ref<VoteObject>& option : voteObjects) {
    // If several are selected, the first in the list wins.
    if (option->IsSelected()) return option.Get();
  }
  return nullptr;
}

void VoteResultReceiver::SetVotedState() {
  Settings::SetInt(VOTED_KEY, 1);
  Settings::Save();
}
