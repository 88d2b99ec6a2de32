#pragma once

#include <any>
#include <map>
#include <string>
#include <vector>

#include "config/analytics/AnaliticsBridge.h"

namespace ZeltDev::AnalyticsBridge {

/// The current value of each analytics parameter; senders attach them to events by key.
class AnalyticsDictionaryExtensions {
 public:
  static void SetAnalyticsWord(const std::string& key, const std::string& word) {
    analyticsKeys[key] = word;
  }
  static const std::string& GetAnalyticsWord(const std::string& key) { return analyticsKeys[key]; }

  /// Adds the key and its word, unless the word is blank.
  static TextMap& TryAddWord(TextMap& data, const std::string& key);
  static TextMap& TryAddWords(TextMap& data, const std::vector<std::string>& keys);

  static std::map<std::string, std::any> DownCast(const TextMap& map) {
    return {map.begin(), map.end()};
  }

 private:
  static inline std::map<std::string, std::string> analyticsKeys = {{"place", "Start"}};
};

/// Words that belong together.
class Parameters final : public DataAsset {
 public:
  struct Pair {
    void Describe(Fields& field);
    std::string Key;
    std::string Value;
  };

  void Describe(Fields& field) override;

  void SetParameters() const;
  void UnsetParameters() const;
  /// Adds the pairs whose keys `data` lacks.
  TextMap& AddParams(TextMap& data) const;

 private:
  std::vector<Pair> pairs;
};

}  // namespace ZeltDev::AnalyticsBridge
