/*
 * Builds the text for a board's bonuses, one line for each positive value, and shows the border
 * only when there is at least one line. The board is read anew on every call, so nothing has to be
 * reset between boards.
 */
#include "frontend/customization/CharacteristicsView.h"

#include "config/localization/Localizator.h"
#include "engine/core/Strings.h"
#include "engine/platform/CompositeFormat.h"

REGISTER_TYPE(CharacteristicsView);
REGISTER_TYPE(ChooseCharacteristics);

namespace {

constexpr auto NEXT_LINE = "\n";
constexpr float PROCENT_MULTIPLYER = 100;

void AddLine(std::vector<std::string>& lines, const char* formatKey, float bonus) {
  // Bonuses are fractions: 0.15 becomes 15, while zero and negative ones get no line.
  const float percent = bonus * PROCENT_MULTIPLYER;
  if (percent <= 0) return;
  std::string line = CompositeFormat(Localizator::GetString(formatKey), {percent});
  // A text that comes out empty is dropped, so it cannot leave a blank line or keep the border
  // visible.
  if (!line.empty()) lines.push_back(std::move(line));
}

}  // namespace

void CharacteristicsView::Describe(Fields& field) {
  field("board", board);
  field("border", border);
  field("characteristicsView", characteristicsView);
}

void CharacteristicsView::SetCharacteristics() {
  const BoardCharacteristics& bonus = board->Characteristics();
  std::vector<std::string> lines;
  AddLine(lines, SPEED_UP_LOC, bonus.SpeedUp());
  AddLine(lines, MAX_SPEED_LOC, bonus.MaxSpeed());
  AddLine(lines, STOP_SPEED_LOC, bonus.StopSpeed());
  AddLine(lines, MANEVRITY_LOC, bonus.Manevrity());

  border->SetActive(!lines.empty());
  if (!lines.empty()) characteristicsView->SetText(Join(lines, NEXT_LINE));
}

void ChooseCharacteristics::Describe(Fields& field) {
  PageListener::Describe(field);
  field("characteristicsView", characteristicsView);
  field("boardSkins", boardSkins);
}
