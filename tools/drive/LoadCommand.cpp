// The command that changes scene the way the game's buttons do.

#include "Driver.h"
#include "services/loading/LoadSceneController.h"

namespace {

void Load(Driver&, const Driver::Arguments& arguments, Node&) {
  ZeltDev::LoadSceneManager::LoadSceneController::LoadLevel(arguments[0]);
}

const bool added = Driver::Add("load NAME", Load);

}  // namespace
