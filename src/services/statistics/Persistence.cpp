/*
 * Moves statistics between a view model and the preference store as pairs of key and text. Loading
 * asks for the model's own keys, and SetRawData then checks each text against the type of its
 * record.
 */
#include "services/statistics/Persistence.h"

#include "config/prefs/PlayerPrefsHelper.h"
#include "engine/core/Log.h"

namespace ZeltDev::Mechanics::Statistics {

REGISTER_TYPE(PlayerPrefsSaveLoadHandler);
REGISTER_TYPE(OnDisableViewModelSaveActivator);

void PlayerPrefsSaveLoadHandler::Save() {
  for (const auto& [key, text] : targetViewModel->GetRawData()) {
    PlayerPrefsHelper::SetString(key, text);
  }
}

void PlayerPrefsSaveLoadHandler::Load() {
  ViewModel::RawData stored;
  for (const auto& record : targetViewModel->GetRawData()) {
    const std::string& key = record.first;
    // A statistic that was not stored is left out and so keeps the value it has in the model.
    if (!PlayerPrefsHelper::HasKey(key)) continue;
    Log::Guard([&] { stored.emplace_back(key, PlayerPrefsHelper::GetString(key, "")); });
  }
  targetViewModel->SetRawData(stored);
}

}  // namespace ZeltDev::Mechanics::Statistics
