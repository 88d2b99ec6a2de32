#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

/// One option of the poll, on the object of its toggle.
class VoteObject final : public Component {
 public:
  void Describe(Fields& field) override;

  const std::string& AnalyticsValue() const { return analitycsValue; }
  bool IsSelected() const { return isSelected; }

 private:
  void OnCreate() override;

  std::string analitycsValue;
  bool isSelected = false;
};

/// The poll, which is offered once per installation.
class VoteResultReceiver final : public Component {
 public:
  static constexpr auto VOTED_KEY = "isVoted";

  static bool HasVoted();

  void Describe(Fields& field) override;
  void Comfirm();

  /// Raised with the chosen option; null when none was chosen.
  Event<const VoteObject*> onVoteSuccesfullyComplete;

 private:
  void OnCreate() override;
  const VoteObject* FindSelected() const;
  static void SetVotedState();

  Ref<ui::Button> comfirmButton;
  Ref<SceneObject> voteWindow;
  std::vector<Ref<VoteObject>> voteObjects;
};
