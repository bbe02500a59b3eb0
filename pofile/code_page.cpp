// The conversions, through the C library's iconv.
#include "code_page.h"

#include <iconv.h>

#include <cerrno>

namespace pofile {

namespace {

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
