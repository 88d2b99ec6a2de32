// The commands that let time pass and look into the running game.

#include <fmt/core.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>

#include "Driver.h"
#include "engine/scene/Application.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

namespace {

void Run(Driver& driver, const Driver::Arguments& arguments, Node&) {
  driver.RunFor(ReadNumber(arguments[0]));
}

void UntilScene(Driver& driver, const Driver::Arguments& arguments, Node&) {
  // The name is tested before each frame, so a scene that is already active costs no time, and 0
  // seconds fails at once for another one. At 60 frames a second, 2 s allows 120 frames, and a
  // change during the last of them still counts.
  for (int left = driver.FramesIn(ReadNumber(arguments[1]));
       Scenes::ActiveName() != arguments[0];) {
    if (left-- == 0) {
      throw std::runtime_error(
          fmt::format("the scene is still '{}' after {} s", Scenes::ActiveName(), arguments[1]));
    }
    driver.RunFrame();
  }
}

void AddObject(Node& objects, const std::string& path, bool isActive, const Vec3& position,
               const Described& described) {
  Node& entry = objects.Add("", Node::Kind::Map);
  ShowValue(path, entry.Add("path"));
  ShowValue(isActive, entry.Add("active"));
  ShowValue(position, entry.Add("position"));
  ShowValue(described, entry.Add("fields"));
}

void Find(Driver&, const Driver::Arguments& arguments, Node& answer) {
  const std::string& type = arguments[0];
  // Fails instead of giving an empty list, so that a misspelt class is not mistaken for one
  // without objects.
  if (!Registry::Knows(type)) throw std::runtime_error("unknown class: " + type);

  Node& objects = answer.Add("objects", Node::Kind::List);
  for (const Component* component : Scenes::FindAll<Component>()) {
    if (component->TypeName() != type) continue;
    AddObject(objects, component->Object().Path(), component->IsActiveAndEnabled(),
              component->GetTransform().Position(), *component);
  }
  for (const auto& asset : Assets::LoadedData()) {
    // Data assets have no transform and no active state, so they are listed as active and at the
    // origin.
    if (asset->TypeName() == type) AddObject(objects, asset->Path(), true, Vec3(0), *asset);
  }
}

void Focus(Driver&, const Driver::Arguments& arguments, Node&) {
  Application::SetFocus(ReadSwitch(arguments[0]));
}

double Percentile(const std::vector<double>& sorted, double share) {
  // Takes the nearest rank: of 5 times, a share of 0.5 gives ceil(2.5) - 1 = 2, the middle one,
  // and 0.99 gives ceil(4.95) - 1 = 4, the last. The share must be above 0, or the index would
  // fall below the first element.
  return sorted.empty() ? 0 : sorted[static_cast<size_t>(std::ceil(share * sorted.size())) - 1];
}

void Stats(Driver& driver, const Driver::Arguments&, Node& answer) {
  // Taking the times empties the driver's record, so these figures cover the frames since the
  // previous stats command.
  std::vector<double> times = driver.TakeFrameTimes();
  std::ranges::sort(times);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);

  ShowValue(static_cast<int>(times.size()), answer.Add("frames"));
  ShowValue(Percentile(times, 0.5), answer.Add("median_ms"));
  ShowValue(Percentile(times, 0.99), answer.Add("p99_ms"));
  ShowValue(Percentile(times, 1), answer.Add("max_ms"));
  // Linux gives ru_maxrss in KiB, so one division by 1024 makes MiB.
  ShowValue(static_cast<double>(usage.ru_maxrss) / 1024, answer.Add("peak_rss_mib"));
  // Unlike the resident size, this stays put while freed memory waits to be reused.
  const struct mallinfo2 heap = mallinfo2();
  // Large blocks that malloc maps on their own are counted in hblkhd and not in uordblks, hence
  // the sum.
  ShowValue(static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20), answer.Add("heap_mib"));
}

void Quit(Driver&, const Driver::Arguments&, Node&) {
  Application::Quit();
}

const bool added[] = {
    Driver::Add("run SECONDS", Run), Driver::Add("until-scene NAME SECONDS", UntilScene),
    Driver::Add("find CLASS", Find), Driver::Add("focus on|off", Focus),
    Driver::Add("stats", Stats),     Driver::Add("quit", Quit),
};

}  // namespace
