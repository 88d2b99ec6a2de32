/*
 * Lists the fuzz targets and runs one input through a target. The constructor starts recording log
 * levels, Try clears them before Check, and any exception entry that Check has not taken fails the
 * input.
 */
#include "fuzz/Target.h"

#include <stdexcept>

#include "app/BuildInfo.h"
#include "engine/scene/AssetFiles.h"

namespace fuzz {

const Target::Makers& Target::All() {
  static const Makers makers = {
      {"configuration", MakeConfigurationAnswer},
      {"time", MakeTimeAnswer},
      {"strings", MakeStringTable},
      {"markup", MakeMarkup},
      {"format", MakeFormat},
      {"entry", MakeScrambledEntry},
  };
  return makers;
}

Target::Target() {
  AssetFiles::SetFolders({BuildInfo::kSourceAssets});
  logging =
      Log::onEntry.Subscribe([this](const Log::Entry& entry) { logged.push_back(entry.level); });
}

void Target::Try(const std::string& input) {
  logged.clear();
  Check(input);
  Require(TakeCount(Log::Level::Exception) == 0, "no further exception is logged");
}

// Removes what it counts, so a second call returns zero until more is logged; other levels stay.
int Target::TakeCount(Log::Level level) {
  return static_cast<int>(std::erase(logged, level));
}

void Require(bool holds, const char* claim) {
  if (!holds) throw std::logic_error(std::string("It is not true that ") + claim);
}

}  // namespace fuzz
