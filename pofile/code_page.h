// The DOS code page of a source, and its texts to and from UTF-8, the one
// encoding of the PO files written here.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace pofile {

// The code page a source is read in when none is named.
constexpr int kDefaultCodePage = 437;

// True for the DOS code pages this build converts (437, 850, 852, ...).
bool IsDosCodePage(int number);
// "CP850" for 850.
std::string CodePageName(int number);
// The number in "CP850", "cp850" or "850"; 0 for anything else.
int CodePageNumber(std::string_view name);
// The code pages this build converts, as "437, 737, ...", for messages.
std::string DosCodePages();

// One code page's conversions. Opened once, then used for every text.
class CodePage {
 public:
  CodePage() = default;
  CodePage(const CodePage&) = delete;
  CodePage& operator=(const CodePage&) = delete;
  ~CodePage();

  // False when the number is no DOS code page or this build cannot convert it.
  bool Open(int number);
  int Number() const { return number_; }

  // False when a byte stands for no character in the code page (utf8 then
  // holds the text up to it).
  bool ToUtf8(std::string_view bytes, std::string& utf8);
  // False when the text is no valid UTF-8 or holds a character that the
  // code page has no byte for.
  bool FromUtf8(std::string_view utf8, std::string& bytes);

 private:
  int number_ = 0;
  void* toUtf8_ = nullptr;    // iconv descriptors
  void* fromUtf8_ = nullptr;
};

}  // namespace pofile
