// LITMOVER's scanner with the object module writer: the whole program on
// FUZZ.BAS, its three outputs written in the private folder. The first two
// bytes of the input give MinLength and MaxLiterals (0 leaves the default,
// which allows the second pass), the rest is the source. A module written by
// a run that ended well must read back as a sound object module.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "driver.h"
#include "harness.h"
#include "omf_reader.h"

namespace {

constexpr std::string_view kSource = "FUZZ.BAS";
constexpr std::string_view kObject = "FUZZ.OB$";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::EnterPrivateFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const int minLength = static_cast<uint8_t>(input[0]);
  const int maxLiterals = static_cast<uint8_t>(input[1]);
  fuzz::WriteInput(kSource, input.substr(2));
  // A module left by the previous input must not pass for this one's.
  if (dos::FileExists(kObject)) dos::DeleteFile(kObject);
  const std::string tail = "FUZZ.BAS,FUZZ.BA$," + std::string(kObject) + ",FUZZ.BI$," +
                           std::to_string(minLength) + "," + std::to_string(maxLiterals) + ";";
  fuzz::SetArguments({tail});
  litmover::State state;
  const int exitCode = fuzz::RunUntilStop([&] { litmover::Run(state); });
  if (exitCode == 0) {
    omftest::Module module;
    const std::string fault = omftest::ReadModule(fuzz::ReadOutput(kObject), module);
    if (!fault.empty()) {
      std::fprintf(stderr, "fuzz: unsound object module: %s\n", fault.c_str());
      std::abort();
    }
  }
  return 0;
}
