// The split-file reader with the merge: the whole of REJOIN on FUZZ.BAS and
// FUZZ.SPL, the merged FUZZ.TRN written in the private folder. The input is
// the source, the separator, then the split file (all source without one).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "harness.h"
#include "merge.h"

namespace {

constexpr std::string_view kSeparator{"\0SPL\0", 5};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::EnterPrivateFolder();
  fuzz::SetArguments({"FUZZ.BAS"});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t separator = input.find(kSeparator);
  const std::string_view source = input.substr(0, separator);
  const std::string_view split =
      separator == std::string_view::npos ? std::string_view() : input.substr(separator + kSeparator.size());
  fuzz::WriteInput("FUZZ.BAS", source);
  fuzz::WriteInput("FUZZ.SPL", split);
  fuzz::RunUntilStop([] { rejoin::RunRejoin(); });
  return 0;
}
