#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/platform/Json.h"
#include "engine/scene/Asset.h"

/// A file writes a JSON value as a text that holds it.
void ReadValue(const Node& node, Json& value, SceneObject* holder);
void ShowValue(const Json& value, Node& node);

namespace ZeltDev::ConfigsAdapter {

/// Receives the suffix that a group's conditions have chosen, and whether one of them failed.
using PathCallback = std::function<void(const std::string& suffix, bool failure)>;
using ExecuteConditions = std::function<void(const PathCallback&)>;

/// One value of the remote configuration, which its group fills once per run.
class AbstractConfigDataItem : public DataAsset {
 public:
  void Describe(Fields& field) override;

  /// Reads the value under a provider; `executeConditions` may be empty.
  void SetConfigData(const std::string& idProvider, const ExecuteConditions& executeConditions);
  void TryChangePath(const std::string& changedPath, bool executionStatus);

  /// Outside the editor this is an error and answers nothing.
  std::optional<std::string> GetStringValueInEditor() const;

  const std::string& IdConfig() const { return idConfig; }
  bool ParsingFailure() const { return parsingFailure; }
  bool IsInited() const { return isInited; }
  void SetIsInited(bool value) { isInited = value; }

 protected:
  void OnLoad() override;

  virtual void ReadConfig(const std::string& idProvider) = 0;
  virtual std::optional<std::string> ValueText() const = 0;

  /// The path that is read: the id, and the conditions' suffix when there is one.
  std::string configPath;
  bool parsingFailure = false;

 private:
  void CheckInvisibleChars() const;

  std::string idConfig;
  bool isInited = false;
  bool conditionSuccess = false;
};

template <class T>
class ConfigDataItem : public AbstractConfigDataItem {
 public:
  void Describe(Fields& field) override {
    AbstractConfigDataItem::Describe(field);
    field("valueConfig", valueConfig);
    field("defautValue", defautValue);
  }

  /// Until the item is filled, the value that its file gives.
  const T& ValueConfig() const { return valueConfig; }
  /// Stores the default instead when the last read has failed.
  void SetValueConfig(T value) { valueConfig = parsingFailure ? defautValue : std::move(value); }
  const T& DefaultValue() const { return defautValue; }

 private:
  std::optional<std::string> ValueText() const override;

  T valueConfig{};
  T defautValue{};
};

extern template class ConfigDataItem<bool>;
extern template class ConfigDataItem<int>;
extern template class ConfigDataItem<float>;
extern template class ConfigDataItem<std::string>;
extern template class ConfigDataItem<Json>;

class AdapterConfigBool final : public ConfigDataItem<bool> {
  void ReadConfig(const std::string& idProvider) override;
};

class AdapterConfigInteger final : public ConfigDataItem<int> {
  void ReadConfig(const std::string& idProvider) override;
};

class AdapterConfigFloat final : public ConfigDataItem<float> {
  void ReadConfig(const std::string& idProvider) override;
};

class AdapterConfigString final : public ConfigDataItem<std::string> {
  void ReadConfig(const std::string& idProvider) override;
};

/// A text in the current language. Its default is a key of the localizer.
class AbstractConfigLocalize : public ConfigDataItem<std::string> {};

class AdapterConfigLocalize final : public AbstractConfigLocalize {
  void ReadConfig(const std::string& idProvider) override;
};

/// Reads a key at its path, and then that key's text under `containerPath`.
class AdapterConfigLocalizeContainer final : public AbstractConfigLocalize {
 public:
  void Describe(Fields& field) override;

 private:
  void ReadConfig(const std::string& idProvider) override;

  std::string containerPath;
};

/// A whole node, with no language fallback.
class AdapterConfigJson final : public ConfigDataItem<Json> {
 public:
  /// Hands over the node as it was read, absent or not: now, or once the configuration is filled.
  void GetJson(std::function<void(const Json&)> callback);

 private:
  void ReadConfig(const std::string& idProvider) override;

  Json json;
  std::vector<Subscription> waiting;
};

}  // namespace ZeltDev::ConfigsAdapter

using ZeltDev::ConfigsAdapter::AdapterConfigInteger;
using ZeltDev::ConfigsAdapter::AdapterConfigString;
