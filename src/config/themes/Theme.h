#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ZeltDev::ConfigsAdapterExtenxions::ThemeCustomization {

/// The id of the theme in force.
class ThemeScriptableObject final : public DataAsset {
 public:
  void Describe(Fields& field) override { field("ThemeID", ThemeID); }

  std::string ThemeID;
};

}  // namespace ZeltDev::ConfigsAdapterExtenxions::ThemeCustomization
