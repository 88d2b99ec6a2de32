/*
 * Puts a price in energy on a start button. SetView reads the price from the configuration and
 * stores it, and a click offers that stored amount to the energy manager before the IStart found
 * in OnCreate may run.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frontend/energy/EnergyManager.h"
#include "frontend/start/IStart.h"

/// Shows the energy price of a start; a click asks for the energy and runs its object's IStart.
class StartGameButton final : public BaseCheckViewConfig<AdapterConfigString> {
 public:
  void Describe(Fields& field) override {
    BaseCheckViewConfig::Describe(field);
    field("energyManager", energyManager);
    field("energyPriceText", energyPriceText);
    field("energyPriceKey", energyPriceKey);
    field.State("energyPrice", energyPrice);
  }

 private:
  void OnCreate() override {
    // The start action is looked up by interface, so this button works with whichever IStart its
    // object carries.
    startGame = FindComponent<IStart>();
    Listen(GetComponent<ui::Button>().onClick, [this] { OnButtonClicked(); });
  }

  void SetView() override {
    // Kept in a field so that a click charges the same figure that the text shows, without reading
    // the configuration again.
    energyPrice = energyPriceKey->ValueConfig();
    energyPriceText->SetText(std::to_string(energyPrice));
  }

  void OnButtonClicked() const {
    // The energy is asked for first; a refusal ends the expression, and the start action does not
    // run.
    if (energyManager->DecrementEnergy(energyPrice) && startGame) startGame->StartGame();
  }

  Ref<EnergyManager> energyManager;
  Ref<ui::Text> energyPriceText;
  Asset<AdapterConfigInteger> energyPriceKey;
  int energyPrice = 0;
  Ref<IStart> startGame;
};
REGISTER_TYPE(StartGameButton);
