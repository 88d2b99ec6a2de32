/*
 * Reads each configuration item's value from its provider and keeps it beside a default to fall
 * back on. SetConfigData builds the path from the id and the group's suffix, then calls the
 * ReadConfig of the item's kind, which fetches through ConfigDataParser and stores through
 * SetValueConfig. The JSON kind also keeps the raw node for GetJson, whose callers may have to
 * wait for the container's event.
 */
#include "config/adapter/ConfigItems.h"

#include <fmt/core.h>

#include "config/adapter/ConfigDataContainer.h"
#include "config/adapter/ConfigDataParser.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"

void ReadValue(const Node& node, Json& value, SceneObject*) {
  value = node.IsNull() ? Json() : Json::TryParse(node.Scalar());
  // A null node is a legal way to give no JSON, so only a text that doesn't parse is refused.
  if (!node.IsNull() && value.GetKind() == Json::Kind::None) node.Fail("the text is not JSON");
}

void ShowValue(const Json& value, Node& node) {
  ShowValue(value.Text(), node);
}

namespace ZeltDev::ConfigsAdapter {

REGISTER_TYPE(AdapterConfigBool);
REGISTER_TYPE(AdapterConfigInteger);
REGISTER_TYPE(AdapterConfigFloat);
REGISTER_TYPE(AdapterConfigString);
REGISTER_TYPE(AdapterConfigLocalize);
REGISTER_TYPE(AdapterConfigLocalizeContainer);
REGISTER_TYPE(AdapterConfigJson);

void AbstractConfigDataItem::Describe(Fields& field) {
  field("idConfig", idConfig);
  field.State("configPath", configPath);
  field.State("parsingFailure", parsingFailure);
  field.State("isInited", isInited);
  field.State("conditionSuccess", conditionSuccess);
}

void AbstractConfigDataItem::SetConfigData(const std::string& idProvider,
                                           const ExecuteConditions& executeConditions) {
  // Starts again from the id, so the suffix of an earlier fill isn't kept. The conditions must
  // come before ReadConfig, which reads this path: id "shop/price" with suffix "b" reads
  // "shop/price/b".
  configPath = idConfig;
  if (executeConditions) {
    executeConditions(std::bind_front(&AbstractConfigDataItem::TryChangePath, this));
  }
  ReadConfig(idProvider);
  // Set even after a failed read, when the value is the default; it means that the attempt is
  // over.
  isInited = true;
}

void AbstractConfigDataItem::TryChangePath(const std::string& changedPath, bool executionStatus) {
  // An empty suffix leaves the path at the bare id, as a failure does.
  conditionSuccess = !executionStatus && !changedPath.empty();
  if (conditionSuccess) configPath += "/" + changedPath;
}

std::optional<std::string> AbstractConfigDataItem::GetStringValueInEditor() const {
  if (Device::Current().isEditor) return ValueText();
  Log::Error("Данный метод только для использования в эдиторе!");
  return std::nullopt;
}

void AbstractConfigDataItem::OnLoad() {
  if (Device::Current().isEditor) CheckInvisibleChars();
}

void AbstractConfigDataItem::CheckInvisibleChars() const {
  unsigned previous = 0;
  // Unsigned, since a signed char would make bytes from 0x80 up negative and so below 0x20. A tab
  // (9) is logged as 9 * 65536 + 9 = 589833.
  for (const unsigned char code : idConfig) {
    // In UTF-8 the control characters U+0080 to U+009F are the byte C2 and then their code.
    const bool isControl = code < 0x20 || code == 0x7F || (previous == 0xC2 && code <= 0x9F);
    previous = code;
    if (!isControl) continue;
    Log::Error(
        fmt::format("Необходимо удалить невидимый символ у конфига '{}' c хешкодом: {},откройте "
                    "ассет с помощью textedit и удалите лишнее вхождение",
                    Name(), code << 16 | code));
  }
}

template <class T>
std::optional<std::string> ConfigDataItem<T>::ValueText() const {
  if constexpr (std::is_same_v<T, Json>) {
    if (valueConfig.GetKind() == Json::Kind::None) return std::nullopt;
    return valueConfig.Text();
  } else if constexpr (std::is_same_v<T, bool>) {
    return BoolText(valueConfig);
  } else {
    return fmt::format("{}", valueConfig);
  }
}

// ValueText is defined in this source file and the header declares these instantiations extern, so
// a new value type needs a line in both.
template class ConfigDataItem<bool>;
template class ConfigDataItem<int>;
template class ConfigDataItem<float>;
template class ConfigDataItem<std::string>;
template class ConfigDataItem<Json>;

void AdapterConfigBool::ReadConfig(const std::string& idProvider) {
  // The getter runs before the body of SetValueConfig and sets parsingFailure, by which
  // SetValueConfig picks the value or the default. The integer, float and text kinds rely on the
  // same order.
  SetValueConfig(ConfigDataParser::GetBoolElement(configPath, idProvider, parsingFailure));
}

void AdapterConfigInteger::ReadConfig(const std::string& idProvider) {
  SetValueConfig(ConfigDataParser::GetIntElement(configPath, idProvider, parsingFailure));
}

void AdapterConfigFloat::ReadConfig(const std::string& idProvider) {
  SetValueConfig(ConfigDataParser::GetFloatElement(configPath, idProvider, parsingFailure));
}

void AdapterConfigString::ReadConfig(const std::string& idProvider) {
  SetValueConfig(ConfigDataParser::GetStringElement(configPath, idProvider, parsingFailure));
}

void AdapterConfigLocalize::ReadConfig(const std::string& idProvider) {
  SetValueConfig(ConfigDataParser::GetLocalizeText(configPath, idProvider, parsingFailure));
}

void AdapterConfigLocalizeContainer::Describe(Fields& field) {
  AbstractConfigLocalize::Describe(field);
  field("containerPath", containerPath);
}

void AdapterConfigLocalizeContainer::ReadConfig(const std::string& idProvider) {
  SetValueConfig(ConfigDataParser::GetStringElement(configPath, idProvider, parsingFailure));
  if (IsBlank(ValueConfig())) {
    Log::Error("Path to container is null or empty in SO: " + Name());
    return;
  }
  // After a failed first read the key is the default, which is looked up in the same way: "hello"
  // under "texts" reads "texts/hello". parsingFailure ends up telling of the second read only.
  const std::string textPath = containerPath + "/" + ValueConfig();
  SetValueConfig(ConfigDataParser::GetLocalizeText(textPath, idProvider, parsingFailure));
}

void AdapterConfigJson::GetJson(std::function<void(const Json&)> callback) {
  if (IsInited()) return callback(json);
  // The callback reads `json` when the event comes, not now, and so gets the node that the fill
  // stored.
  waiting.push_back(ConfigDataContainer::onConfigsInited.Subscribe(
      [this, callback = std::move(callback)] { Log::Guard([&] { callback(json); }); }));
}

void AdapterConfigJson::ReadConfig(const std::string& idProvider) {
  try {
    json = ConfigDataParser::GetRawData(configPath, idProvider);
  } catch (const std::exception& error) {
    ConfigDataParser::CatchMessage(configPath, idProvider, error.what());
  }
  // Callers of ValueConfig get the default for an unusable node, while GetJson still hands over
  // the raw one.
  SetValueConfig(ConfigDataParser::IsUsable(json) ? json : DefaultValue());
}

}  // namespace ZeltDev::ConfigsAdapter
