#pragma once

#include "engine/scene/Component.h"
#include "services/statistics/ViewModel.h"

namespace ZeltDev::Mechanics::Statistics {

/// Copies a view model to and from some storage; it loads when it is created.
class ViewModelSaveLoadHandler : public Component {
 public:
  void Describe(Fields& field) override { field("targetViewModel", targetViewModel); }

  virtual void Save() = 0;
  virtual void Load() = 0;

 protected:
  void OnCreate() override { Load(); }

  Asset<ViewModel> targetViewModel;
};

/// Keeps each statistic in the preference store, under its own key.
class PlayerPrefsSaveLoadHandler final : public ViewModelSaveLoadHandler {
 public:
  void Save() override;
  void Load() override;
};

/// The base of components that choose the moment to save.
class ViewModelSaveActivator : public Component {
 public:
  void Describe(Fields& field) override {
    field("viewModelSaveLoadHandler", viewModelSaveLoadHandler);
  }

 protected:
  void Save() { viewModelSaveLoadHandler->Save(); }

 private:
  Ref<ViewModelSaveLoadHandler> viewModelSaveLoadHandler;
};

/// Saves when it is disabled, as it is when its scene is left or the game quits.
class OnDisableViewModelSaveActivator final : public ViewModelSaveActivator {
 private:
  void OnDisable() override { Save(); }
};

}  // namespace ZeltDev::Mechanics::Statistics
