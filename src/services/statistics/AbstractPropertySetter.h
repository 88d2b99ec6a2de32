#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "services/statistics/ViewModel.h"

namespace ZeltDev::Mechanics::Statistics {

/// The base of components that write one statistic.
template <class T>
class AbstractPropertySetter : public Component {
 public:
  void Describe(Fields& field) override {
    field("viewModel", viewModel);
    field("propertyKey", propertyKey);
  }

  /// The statistic; fails when there is none.
  virtual Statistics::Property<T>& Property() = 0;

  void SetPropertyValue(T value) { Property().SetValue(value); }

 protected:
  Asset<ViewModel> viewModel;
  std::string propertyKey;
};

}  // namespace ZeltDev::Mechanics::Statistics
