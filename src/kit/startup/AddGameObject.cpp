#include "engine/scene/Application.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"

namespace CustomCode::AddGameObject {
namespace {

constexpr const char* kRootName = "MavoResourcesManager";

/// Sees to it that the kit's root exists, whichever scene the game starts with.
void OnRuntimeMethodLoad() {
  if (!Scenes::FindActive(kRootName)) Asset<Template>::Load(kRootName)->Instantiate();
}

[[maybe_unused]] const bool hooked = Application::RunOnLoad(&OnRuntimeMethodLoad);

}  // namespace
}  // namespace CustomCode::AddGameObject
