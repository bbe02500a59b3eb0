// PO files through gettext's own library: a template written for the texts
// of a source, a translated file read back. Every entry's msgctxt tells a
// literal from a comment; the header names the source's DOS code page.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pofile {

// False in a build without PO files (Windows): every call below then fails
// and says so.
bool Available();
// What a program says when asked for a PO file in such a build.
std::string_view UnavailableReason();

inline constexpr std::string_view kLiteralContext = "literal";
inline constexpr std::string_view kCommentContext = "comment";
// The header field that names the code page, "X-DOS-Code-Page: CP850".
inline constexpr std::string_view kCodePageField = "X-DOS-Code-Page";

// One entry of a template: a text (UTF-8) and every physical line of the
// source where it stands.
struct TemplateEntry {
  bool comment = false;
  std::string text;
  std::vector<int32_t> lines;
};

struct TemplateHeader {
  std::string project;     // Project-Id-Version: the source's base name
  std::string sourceName;  // the file name the references name
  int codePage = 0;
};

// Writes the template to the host path; "" or why it failed.
std::string WriteTemplate(const std::string& hostPath, const TemplateHeader& header,
                          const std::vector<TemplateEntry>& entries);
// The template's bytes, written by the library into a scratch file beside
// the DOS name (removed again) and read back, so that the program puts them
// in place the way it writes all its files; "" or why it failed.
std::string TemplateBytes(std::string_view besideName, const TemplateHeader& header,
                          const std::vector<TemplateEntry>& entries, std::string& bytes);

// One reference of an entry, "PROG.BAS:12".
struct Reference {
  std::string file;
  int32_t line = 0;
};

// One entry of a translated file, as the file holds it (UTF-8).
struct Translation {
  std::string context;
  std::string msgid;
  std::string msgstr;
  bool fuzzy = false;
  std::vector<Reference> references;
};

struct Catalog {
  std::string codePage;  // the header's X-DOS-Code-Page, "" when it has none
  std::string charset;   // the header's charset, "" when it names none
  // Every entry but the header and the obsolete ones, in file order.
  std::vector<Translation> entries;
};

// Reads a PO file at the host path; "" or why it could not be read.
std::string ReadCatalog(const std::string& hostPath, Catalog& catalog);

}  // namespace pofile
