// Puts libFuzzer behind one of the targets: switchback-fuzzer --TARGET CORPUS [libFuzzer's flags].
// With the files of failed inputs in place of the corpus, it tries those alone.

#include <fmt/core.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "fuzz/Target.h"

namespace {

std::unique_ptr<fuzz::Target> MakeTarget(const std::string& option) {
  for (const auto& [name, make] : fuzz::Target::All()) {
    if (option == "--" + name) return make();
  }
  fmt::print(stderr, "The targets are:\n");
  for (const auto& [name, make] : fuzz::Target::All()) fmt::print(stderr, "  {}\n", name);
  std::exit(EXIT_FAILURE);
}

void Sow(const std::vector<std::string>& seeds, const std::filesystem::path& corpus) {
  std::filesystem::create_directories(corpus);
  for (size_t i = 0; i < seeds.size(); ++i)
    std::ofstream(corpus / fmt::format("seed-{}", i)) << seeds[i];
}

fuzz::Target* target = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(const int* argc, char*** argv) {
  static const auto made = MakeTarget(*argc > 2 ? (*argv)[1] : "");
  target = made.get();
  if (!std::filesystem::is_regular_file((*argv)[2])) Sow(target->Seeds(), (*argv)[2]);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  target->Try(std::string(data, data + size));
  return 0;
}
