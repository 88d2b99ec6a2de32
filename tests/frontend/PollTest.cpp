/*
 * Plays a poll from the choice of an option to the thanks, and records what the receiver
 * announces. LoadPoll builds the scene and subscribes to the vote; a tap on Confirm then closes
 * the window, hides the object that offers the poll and shows the pop-up. The fact that a vote was
 * given outlasts the scene.
 */
#include "engine/core/Clock.h"
#include "frontend/poll/Poll.h"
#include "support/WidgetTest.h"

using testing::ElementsAre;

namespace {

class PollTest : public WidgetTest {
 protected:
  void LoadPoll() {
    LoadWidgets(R"(
- name: Poll
  components:
    VoteResultReceiver: {comfirmButton: //Confirm, voteWindow: Window, voteObjects: [//Yes, //No]}
    VoteCompletePopUp: {voteResultReceiver: ., popUp: PopUp, closeButton: //Close, comfirmButton: //Okay}
    GratefullMessageEnabler: {voteResultReceiver: ., gratefullMessage: Thanks}
  children:
    - {name: Open, components: {VoteButtonSelfDisabler: {voteResultReceiver: ..}}}
    - {name: Thanks, active: false}
    - name: Window
      components: {HorizontalLayout: {expandWidth: true, expandHeight: true}}
      children:
        - {name: "Yes", components: {Rect: ~, Toggle: ~, VoteObject: {analitycsValue: "yes"}}}
        - {name: "No", components: {Rect: ~, Toggle: {isOn: true}, VoteObject: {analitycsValue: "no"}}}
        - {name: Confirm, components: {Rect: ~, Button: ~}}
    - name: PopUp
      active: false
      children: [{name: Close, components: {Button: ~}}, {name: Okay, components: {Button: ~}}])");
    listening = Get<VoteResultReceiver>("//Poll").onVoteSuccesfullyComplete.Subscribe(
        [this](const VoteObject* vote) {
          // The vote is null when no option is switched on.
          votes.push_back(vote ? vote->AnalyticsValue() : "none");
        });
  }

  std::vector<std::string> votes;
  // Declared after votes and so destroyed before it, which keeps the callback from outliving the
  // vector it fills.
  Subscription listening;
};

TEST_F(PollTest, TheFirstChosenOptionIsReportedAndThePollIsNotOfferedAgain) {
  Clock::SetScale(0);
  LoadPoll();
  EXPECT_TRUE(ObjectAt("//Open").IsActive());
  // No is already on in the scene and the toggles have no group here, so both are on now. Yes is
  // reported as the first in voteObjects.
  Tap("//Yes");
  Tap("//Confirm");
  EXPECT_THAT(votes, ElementsAre("yes"));
  EXPECT_FALSE(ObjectAt("//Window").IsActive());
  EXPECT_FALSE(ObjectAt("//Open").IsActive());
  EXPECT_TRUE(ObjectAt("//PopUp").IsActive());

  Tap("//Okay");
  EXPECT_FALSE(ObjectAt("//PopUp").IsActive());
  // The thanks are still up 4.8 s after the tap and gone at 5.1 s. With the time scale at zero,
  // this must be real time.
  RunSeconds(4.8);
  EXPECT_TRUE(ObjectAt("//Thanks").IsActive());
  RunSeconds(0.3);
  EXPECT_FALSE(ObjectAt("//Thanks").IsActive());

  LoadPoll();
  EXPECT_FALSE(ObjectAt("//Open").IsActive());
}

TEST_F(PollTest, AVoteWithoutAnOptionStillCounts) {
  LoadPoll();
  // No starts switched on, so this tap turns it off and leaves nothing chosen.
  Tap("//No");
  Tap("//Confirm");
  EXPECT_THAT(votes, ElementsAre("none"));
  EXPECT_TRUE(VoteResultReceiver::HasVoted());
}

}  // namespace
