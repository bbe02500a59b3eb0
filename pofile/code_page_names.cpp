// The code pages by number and name, in every build.
#include <algorithm>
#include <array>

#include "code_page.h"

namespace pofile {

namespace {

// The DOS code pages whose tables the C library has: each byte one
// character, so a text keeps its length in bytes and its quotes.
constexpr std::array kDosCodePages = {437, 737, 775, 850, 852, 855, 857, 858, 860,
                                      861, 862, 863, 864, 865, 866, 869};

}  // namespace

bool IsDosCodePage(int number) {
  return std::find(kDosCodePages.begin(), kDosCodePages.end(), number) != kDosCodePages.end();
}

std::string CodePageName(int number) { return "CP" + std::to_string(number); }

int CodePageNumber(std::string_view name) {
  if (name.size() > 2 && (name[0] | 0x20) == 'c' && (name[1] | 0x20) == 'p') name.remove_prefix(2);
  if (name.empty() || name.size() > 5) return 0;
  int number = 0;
  for (const char c : name) {
    if (c < '0' || c > '9') return 0;
    number = number * 10 + (c - '0');
  }
  return number;
}

std::string DosCodePages() {
  std::string list;
  for (const int number : kDosCodePages) {
    if (!list.empty()) list += ", ";
    list += std::to_string(number);
  }
  return list;
}

}  // namespace pofile
