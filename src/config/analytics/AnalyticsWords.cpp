#include "config/analytics/AnalyticsWords.h"

#include <algorithm>

#include "config/analytics/SessionCount.h"
#include "config/views/ViewBases.h"
#include "engine/core/Strings.h"
#include "kit/ads/Manager.h"

namespace ZeltDev::AnalyticsBridge {
namespace {

using Words = AnalyticsDictionaryExtensions;

void AddUnlessPresent(TextMap& data, const std::string& key, const std::string& value) {
  if (std::ranges::count(data, key, &TextMap::value_type::first) == 0) {
    data.emplace_back(key, value);
  }
}

}  // namespace

TextMap& AnalyticsDictionaryExtensions::TryAddWord(TextMap& data, const std::string& key) {
  const auto word = analyticsKeys.find(key);
  if (word != analyticsKeys.end() && !IsBlank(word->second)) {
    AddUnlessPresent(data, key, word->second);
  }
  return data;
}

TextMap& AnalyticsDictionaryExtensions::TryAddWords(TextMap& data,
                                                    const std::vector<std::string>& keys) {
  for (const std::string& key : keys) TryAddWord(data, key);
  return data;
}

REGISTER_TYPE(Parameters);

void Parameters::Pair::Describe(Fields& field) {
  field("Key", Key);
  field("Value", Value);
}

void Parameters::Describe(Fields& field) {
  field("pairs", pairs);
}

void Parameters::SetParameters() const {
  for (const Pair& pair : pairs) Words::SetAnalyticsWord(pair.Key, pair.Value);
}

void Parameters::UnsetParameters() const {
  for (const Pair& pair : pairs) Words::SetAnalyticsWord(pair.Key, "");
}

TextMap& Parameters::AddParams(TextMap& data) const {
  for (const Pair& pair : pairs) AddUnlessPresent(data, pair.Key, pair.Value);
  return data;
}

/// Sets a word when its button is clicked.
class ButtonSetAnalyticsKey : public AbstractButtonView {
 public:
  void Describe(Fields& field) override {
    field("key", word.Key);
    field("value", word.Value);
  }

 protected:
  Parameters::Pair word;

 private:
  void OnButtonClicked() override { Words::SetAnalyticsWord(word.Key, word.Value); }
};
REGISTER_TYPE(ButtonSetAnalyticsKey);

/// The same, with the field names of Parameters.
class ButtonCustomSetAnalyticsKey final : public ButtonSetAnalyticsKey {
 public:
  void Describe(Fields& field) override { word.Describe(field); }
};
REGISTER_TYPE(ButtonCustomSetAnalyticsKey);

/// Sets a word when the banner's close cross is clicked.
class CrossClickedAnalyticsKey : public Component {
 public:
  void Describe(Fields& field) override {
    field("key", key);
    field("value", value);
  }

 protected:
  virtual void CrossButtonClicked() { Words::SetAnalyticsWord(key, value); }

 private:
  void OnStart() override {
    Listen(WibManager::Manager::StandardBannerCloseButtonClicked, [this] { CrossButtonClicked(); });
  }

  std::string key;
  std::string value;
};
REGISTER_TYPE(CrossClickedAnalyticsKey);

}  // namespace ZeltDev::AnalyticsBridge

/// Counts a session each time it is enabled, and makes the count a word.
class SessionCountKeySetter final : public Component {
 public:
  void Describe(Fields& field) override { field("key", key); }

 private:
  void OnEnable() override {
    ZeltDev::AnalyticsBridge::Words::SetAnalyticsWord(key, std::to_string(CountSession()));
  }

  std::string key;
};
REGISTER_TYPE(SessionCountKeySetter);
