#pragma once

#include <functional>
#include <string>
#include <vector>

#include "config/adapter/ConfigItems.h"

namespace ZeltDev::ConfigsAdapter {

enum class GroupZubType { offers, balance, tivolan_behaviour };

namespace GroupZubTypeExtensions {
std::string ToProviderString(GroupZubType type);
}

/// Configuration items that are read under one provider.
class AbstractAdapterGroupConfig : public DataAsset {
 public:
  using Items = std::vector<Asset<AbstractConfigDataItem>>;

  virtual std::string provider() const = 0;
  virtual void SetConfigsData() { InitConfigs(nullptr); }

  const Items& Configs() const { return configs; }
  /// The first item with that id; empty when there is none.
  Asset<AbstractConfigDataItem> FindConfig(const std::string& idConfig) const;

 protected:
  /// Fills every item.
  virtual void InitConfigs(const ExecuteConditions& callback);

  Items configs;
};

/// Chooses a suffix for the paths of a group's items.
class AbstractConfigCondition : public DataAsset {
 public:
  using Success = std::function<void(const std::string& suffix)>;
  /// True: running the condition failed. False: it ran and found nothing.
  using Failure = std::function<void(bool notExecuted)>;

  /// Calls exactly one of the two before it returns.
  virtual void Execute(const Success& success, const Failure& failure) = 0;
};

/// A group that is filled only when all its conditions succeed, with the last one's suffix.
class AbstractConditionGroupConfig : public AbstractAdapterGroupConfig {
 public:
  void Describe(Fields& field) override;
  void SetConfigsData() override;

  void ChangeCurrentPath(const PathCallback& callback) const {
    callback(changedPath, conditionFailure);
  }
  void SuccessCondition(const std::string& suffix);
  void FailureCondition(bool notExecuted) { conditionFailure |= notExecuted; }
  const auto& ConfigConditions() const { return configConditions; }

 private:
  void FillWithSuffix();

  std::vector<Asset<AbstractConfigCondition>> configConditions;
  bool conditionFailure = false;
  size_t conditionsCount = 0;
  std::string changedPath;
};

/// Gives a kind of group one of the fixed providers.
template <class Group>
class WithZubProvider : public Group {
 public:
  void Describe(Fields& field) override {
    Group::Describe(field);
    field("groupZubType", groupZubType);
  }
  std::string provider() const override {
    return GroupZubTypeExtensions::ToProviderString(groupZubType);
  }

 private:
  GroupZubType groupZubType = GroupZubType::offers;
};

/// Gives a kind of group a provider of any name.
template <class Group>
class WithCustomProvider : public Group {
 public:
  void Describe(Fields& field) override {
    Group::Describe(field);
    field("providerGroup", providerGroup);
  }
  std::string provider() const override { return providerGroup; }

 private:
  std::string providerGroup;
};

using AdapterZubGroup = WithZubProvider<AbstractAdapterGroupConfig>;
using ConditionAdapterZubGroup = WithZubProvider<AbstractConditionGroupConfig>;
using AdapterCustomGroup = WithCustomProvider<AbstractAdapterGroupConfig>;
using AdapterConditionCustomGroup = WithCustomProvider<AbstractConditionGroupConfig>;

/// A group whose file lists its items.
template <class Group>
class WithListedItems final : public Group {
 public:
  void Describe(Fields& field) override {
    Group::Describe(field);
    field("configs", this->configs);
  }
};

/// A group of all the items in a resource folder.
template <class Group>
class WithFolderItems final : public Group {
 public:
  void Describe(Fields& field) override {
    Group::Describe(field);
    field("path", path);
    field.State("configs", this->configs);
  }

 private:
  void InitConfigs(const ExecuteConditions& callback) override {
    this->configs = Asset<AbstractConfigDataItem>::LoadAll(path);
    Group::InitConfigs(callback);
  }

  std::string path;
};

using BaseGroupConfig = WithListedItems<AdapterZubGroup>;
using ResourcesGroupConfig = WithFolderItems<AdapterZubGroup>;
using ConditionBaseGroupConfig = WithListedItems<ConditionAdapterZubGroup>;
using ConditionResourcesGroupConfig = WithFolderItems<ConditionAdapterZubGroup>;

}  // namespace ZeltDev::ConfigsAdapter
