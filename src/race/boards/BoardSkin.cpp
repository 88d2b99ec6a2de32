#include "race/boards/BoardSkin.h"

#include "config/adapter/ConfigItems.h"

/// Handling that can be tuned remotely, in per cent.
class ConfigBoardCharacteristics final : public BoardCharacteristics {
 public:
  void Describe(Fields& field) override {
    field("manevrity", manevrity);
    field("maxSpeed", maxSpeed);
    field("speedUp", speedUp);
    field("stopSpeed", stopSpeed);
  }

  float Manevrity() const override { return manevrity->ValueConfig() / PROCENT_DIVIDER; }
  float MaxSpeed() const override { return maxSpeed->ValueConfig() / PROCENT_DIVIDER; }
  float SpeedUp() const override { return speedUp->ValueConfig() / PROCENT_DIVIDER; }
  float StopSpeed() const override { return stopSpeed->ValueConfig() / PROCENT_DIVIDER; }

 private:
  Asset<AdapterConfigInteger> manevrity;
  Asset<AdapterConfigInteger> maxSpeed;
  Asset<AdapterConfigInteger> speedUp;
  Asset<AdapterConfigInteger> stopSpeed;
};

REGISTER_TYPE(ConfigBoardCharacteristics);
REGISTER_TYPE(BoardSkin);

void BoardSkin::Describe(Fields& field) {
  field("Prefab", Prefab);
  field("BoardPosition", BoardPosition);
  field("BoardRotation", BoardRotation);
  field("boardName", boardName);
  field("characteristics", characteristics);
}
