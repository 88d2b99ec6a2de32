/*
 * Fills groups of configuration items, with or without conditions that choose a path suffix. A
 * conditional group runs its conditions, and the success that completes the count calls
 * FillWithSuffix, which passes each item a callback for the chosen suffix. The count isn't reset,
 * so the flow relies on one fill per run.
 */
#include "config/adapter/ConfigGroups.h"

#include "config/adapter/ConfigDataParser.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace ZeltDev::ConfigsAdapter {

REGISTER_TYPE(BaseGroupConfig);
REGISTER_TYPE(ResourcesGroupConfig);
REGISTER_TYPE(ConditionBaseGroupConfig);
REGISTER_TYPE(ConditionResourcesGroupConfig);

std::string GroupZubTypeExtensions::ToProviderString(GroupZubType type) {
  std::string name = EnumName(type);
  // The enumerator's name is itself the provider, so renaming one changes what is read. A number
  // outside the enum has no name that parses back, and throws.
  if (!ParseEnum<GroupZubType>(name)) throw std::logic_error("Не нужно просто так расширять Enum!");
  return name;
}

Asset<AbstractConfigDataItem> AbstractAdapterGroupConfig::FindConfig(
    const std::string& idConfig) const {
  for (const auto& item : configs) {
    if (item->IdConfig() == idConfig) return item;
  }
  return {};
}

void AbstractAdapterGroupConfig::InitConfigs(const ExecuteConditions& callback) {
  for (const auto& item : configs) item->SetConfigData(provider(), callback);
}

void AbstractConditionGroupConfig::Describe(Fields& field) {
  field("configConditions", configConditions);
  field.State("conditionFailure", conditionFailure);
  field.State("changedPath", changedPath);
}

void AbstractConditionGroupConfig::SetConfigsData() {
  if (configConditions.empty()) FillWithSuffix();
  for (const auto& condition : configConditions) {
    condition->Execute([this](const std::string& suffix) { SuccessCondition(suffix); },
                       [this](bool notExecuted) { FailureCondition(notExecuted); });
  }
}

void AbstractConditionGroupConfig::SuccessCondition(const std::string& suffix) {
  changedPath = suffix;
  // Three conditions answering "a", "b" and "c" fill the group at the third call, with "c". If one
  // of them fails or finds nothing, the count stops at two and the items stay unread.
  if (++conditionsCount != configConditions.size()) return;
  if (conditionFailure) {
    Log::Error("Conditions wasn't inited due to errors.");
  } else {
    FillWithSuffix();
  }
}

void AbstractConditionGroupConfig::FillWithSuffix() {
  InitConfigs([this](const PathCallback& callback) { ChangeCurrentPath(callback); });
}

namespace Extensions::Template {

/// The items of the offer templates, or of those for one place.
class TemplateResourcesGroupConfig final : public AbstractConditionGroupConfig {
 public:
  void Describe(Fields& field) override {
    AbstractConditionGroupConfig::Describe(field);
    field("place", place);
    field.State("path", path);
    field.State("configs", configs);
  }
  std::string provider() const override { return ConfigDataParser::TIVOLAN_PLANTAIN; }

 private:
  void InitConfigs(const ExecuteConditions& callback) override {
    // Place "shop" gives Configs/OffersTemplates/shop. `path` itself is extended, so this step
    // counts on running once.
    if (!IsBlank(place)) path += "/" + place;
    // The base method walks `configs`, so the list must be loaded first.
    configs = Asset<AbstractConfigDataItem>::LoadAll(path);
    AbstractConditionGroupConfig::InitConfigs(callback);
  }

  // Blank means the whole templates folder.
  std::string place;
  std::string path = "Configs/OffersTemplates";
};
REGISTER_TYPE(TemplateResourcesGroupConfig);

}  // namespace Extensions::Template
}  // namespace ZeltDev::ConfigsAdapter
