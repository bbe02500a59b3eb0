#include "code_page.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace pofile {

namespace {

// The DOS code pages whose tables the C library has: each byte one
// character, so a text keeps its length in bytes and its quotes.
constexpr std::array kDosCodePages = {437, 737, 775, 850, 852, 855, 857, 858, 860,
                                      861, 862, 863, 864, 865, 866, 869};

const iconv_t kNoConversion = reinterpret_cast<iconv_t>(-1);

iconv_t Descriptor(void* handle) { return static_cast<iconv_t>(handle); }

// The whole text through one descriptor; false at the first byte or
// character it cannot convert.
bool Convert(void* handle, std::string_view from, std::string& to) {
  to.clear();
  iconv_t descriptor = Descriptor(handle);
  iconv(descriptor, nullptr, nullptr, nullptr, nullptr);  // a fresh state for every text
  char* in = const_cast<char*>(from.data());
  size_t inLeft = from.size();
  char buffer[1024];
  while (inLeft > 0) {
    char* out = buffer;
    size_t outLeft = sizeof buffer;
    const size_t result = iconv(descriptor, &in, &inLeft, &out, &outLeft);
    to.append(buffer, out);
    if (result == static_cast<size_t>(-1) && errno != E2BIG) return false;
  }
  // A code page with a shift state would finish it here; these have none.
  char* out = buffer;
  size_t outLeft = sizeof buffer;
  if (iconv(descriptor, nullptr, nullptr, &out, &outLeft) == static_cast<size_t>(-1)) return false;
  to.append(buffer, out);
  return true;
}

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
  for (const int number : kDosCodePages) list += (list.empty() ? "" : ", ") + std::to_string(number);
  return list;
}

CodePage::~CodePage() {
  if (toUtf8_ != nullptr) iconv_close(Descriptor(toUtf8_));
  if (fromUtf8_ != nullptr) iconv_close(Descriptor(fromUtf8_));
}

bool CodePage::Open(int number) {
  if (!IsDosCodePage(number)) return false;
  const std::string name = CodePageName(number);
  const iconv_t to = iconv_open("UTF-8", name.c_str());
  if (to == kNoConversion) return false;
  const iconv_t from = iconv_open(name.c_str(), "UTF-8");
  if (from == kNoConversion) {
    iconv_close(to);
    return false;
  }
  if (toUtf8_ != nullptr) iconv_close(Descriptor(toUtf8_));
  if (fromUtf8_ != nullptr) iconv_close(Descriptor(fromUtf8_));
  toUtf8_ = to;
  fromUtf8_ = from;
  number_ = number;
  return true;
}

bool CodePage::ToUtf8(std::string_view bytes, std::string& utf8) { return Convert(toUtf8_, bytes, utf8); }

bool CodePage::FromUtf8(std::string_view utf8, std::string& bytes) {
  return Convert(fromUtf8_, utf8, bytes);
}

}  // namespace pofile
