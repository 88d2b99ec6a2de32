#include <cmath>
#include <map>

#include "config/admin/ZubParse.h"
#include "config/localization/Localizator.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Culture.h"
#include "engine/platform/Device.h"
#include "engine/scene/BoundEvent.h"
#include "engine/scene/ObjectLists.h"
#include "engine/ui/Text.h"

namespace ZeltDev::Extensions::ZubInspectorParse {

/// Applies one value under "offers". It does not wait for the configuration, so it belongs in a
/// scene that loads after the kit is ready.
class ZubBaseBehaviour : public Component {
 public:
  void Describe(Fields& field) override {
    field("zubDataKey", zubDataKey);
    field("ActivateOnEnable", ActivateOnEnable);
    field.Operation("Activate", [this] { Activate(); });
  }

  void Activate() {
    Log::Guard([this] { SetValue(zubDataKey); });
  }

 protected:
  virtual void SetValue(const std::string& zubKey) = 0;

 private:
  void OnEnable() override {
    if (ActivateOnEnable) Activate();
  }

  std::string zubDataKey = "ShowObject";
  bool ActivateOnEnable = true;
};

/// Shows its objects when the value is true.
class ZubBoolEnable final : public ZubBaseBehaviour {
 public:
  void Describe(Fields& field) override {
    ZubBaseBehaviour::Describe(field);
    field("obj", obj);
  }

 private:
  void SetValue(const std::string& zubKey) override {
    SetAllActive(obj, ZubParseData::GetElementData(zubKey).AsBool());
  }

  std::vector<Ref<SceneObject>> obj;
};
REGISTER_TYPE(ZubBoolEnable);

/// Shows the objects whose key is the value and hides the others.
class ZubEnableObject final : public ZubBaseBehaviour {
 public:
  struct ObjectKey {
    void Describe(Fields& field) {
      field("object", object);
      field("Key", Key);
    }
    Ref<SceneObject> object;
    std::string Key;
  };

  void Describe(Fields& field) override {
    ZubBaseBehaviour::Describe(field);
    field("objectKeys", objectKeys);
  }

 private:
  void SetValue(const std::string& zubKey) override {
    const std::string value = Culture::FoldCase(ZubParseData::GetElement(zubKey));
    for (const ObjectKey& entry : objectKeys) {
      if (entry.object) entry.object->SetActive(Culture::FoldCase(entry.Key) == value);
    }
  }

  std::vector<ObjectKey> objectKeys = {{nullptr, "Cross"}, {nullptr, "text"}};
};
REGISTER_TYPE(ZubEnableObject);

/// Hands the value to an event.
class ZubCustomDataSet final : public ZubBaseBehaviour {
 public:
  using SetStringEvent = BoundEvent<std::string>;

  void Describe(Fields& field) override {
    ZubBaseBehaviour::Describe(field);
    field("OnSetStringEvent", OnSetStringEvent);
  }

 private:
  void SetValue(const std::string& zubKey) override {
    OnSetStringEvent.Raise(ZubParseData::GetElement(zubKey));
  }

  SetStringEvent OnSetStringEvent;
};
REGISTER_TYPE(ZubCustomDataSet);

/// Shows the member for the device's language of an object with one text per language.
class ZubTextChanger final : public ZubBaseBehaviour {
 public:
  void Describe(Fields& field) override {
    ZubBaseBehaviour::Describe(field);
    field("toUpper", toUpper);
  }

 private:
  static constexpr const char* DEFAULT_LANG = "EN";

  /// These keys are not those of the configuration items.
  static const char* LanguageKey() {
    using enum SystemLanguage;
    static const std::map<SystemLanguage, const char*> languages = {
        {German, "DE"},  {Italian, "IT"},  {Spanish, "ES"}, {Portuguese, "PT"}, {French, "FR"},
        {Chinese, "ZH"}, {Japanese, "JA"}, {Russian, "RU"}, {Korean, "KO"}};
    const auto found =
        languages.find(::Localizator::SafeConvertLanguage(Device::Current().language));
    return found == languages.end() ? DEFAULT_LANG : found->second;
  }

  void SetValue(const std::string& zubKey) override {
    const Json node = ZubParseData::GetElementData(zubKey);
    if (node.IsAbsent() || node == "" || node == "null") return;
    const Json texts = node[LanguageKey()];
    if (texts.GetKind() == Json::Kind::None) {
      throw std::runtime_error("The value at '" + zubKey + "' has no texts by language");
    }
    const std::string value = texts.Value();
    GetComponent<ui::Text>().SetText(toUpper ? Culture::ToUpper(value) : value);
  }

  bool toUpper = false;
};
REGISTER_TYPE(ZubTextChanger);

/// Shows its objects after as many whole seconds of real time as the value says.
class ZubTimer final : public ZubBaseBehaviour {
 public:
  void Describe(Fields& field) override {
    ZubBaseBehaviour::Describe(field);
    field("obj", obj);
  }

 private:
  void SetValue(const std::string& zubKey) override {
    const float seconds =
        ParseNumber<float>(ZubParseData::GetElementData(zubKey).Value()).value_or(0);
    Start(ActiveObject(std::isfinite(seconds) ? std::trunc(seconds) : 0));
  }

  Routine ActiveObject(float seconds) {
    co_await Wait::RealSeconds(seconds);
    SetAllActive(obj, true);
  }

  std::vector<Ref<SceneObject>> obj;
};
REGISTER_TYPE(ZubTimer);

}  // namespace ZeltDev::Extensions::ZubInspectorParse
