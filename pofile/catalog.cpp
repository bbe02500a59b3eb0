// PO files through libgettextpo.
//   WriteTemplate  a template for the texts of a source
//   TemplateBytes  the same as bytes, made in a scratch file and read back
//   ReadCatalog    the entries of a translated file
#include "catalog.h"

#include <gettext-po.h>

#include <csetjmp>
#include <cstdlib>
#include <cstring>

#include "common/errors.h"
#include "common/files.h"

namespace pofile {

namespace {

// The library reports through a handler, and a fatal report must not come
// back to it: the handler jumps back to the call that was made, with the
// first message kept.
struct Reports {
  // The first report above a warning; still empty at the end, it means success to WriteTemplate
  // and ReadCatalog.
  std::string first;
  std::jmp_buf fatal;
};
// The library's handlers take no pointer of the caller's, so they reach the Reports of the call
// under way through this one. It points to a local of WriteTemplate or ReadCatalog and is null
// between calls, so only one call may be under way at a time.
Reports* reports = nullptr;

void Note(int severity, const char* message, const char* filename, size_t line) {
  if (reports->first.empty() && severity != PO_SEVERITY_WARNING) {
    if (filename != nullptr && line != static_cast<size_t>(-1)) reports->first = "line " + std::to_string(line) + ": ";
    reports->first += message != nullptr ? message : "an error";
  }
}

// The string work is done inside Note, which has returned before the jump: longjmp runs no
// destructors, so this frame must hold nothing that needs one.
void OnError(int severity, po_message_t, const char* filename, size_t line, size_t, int, const char* message) {
  Note(severity, message, filename, line);
  if (severity == PO_SEVERITY_FATAL_ERROR) std::longjmp(reports->fatal, 1);
}

// The form for a report about two messages; only the place and text of the first are kept.
void OnError2(int severity, po_message_t, const char* filename, size_t line, size_t, int, const char* message,
              po_message_t, const char*, size_t, size_t, int, const char*) {
  Note(severity, message, filename, line);
  if (severity == PO_SEVERITY_FATAL_ERROR) std::longjmp(reports->fatal, 1);
}

const po_xerror_handler kHandler = {OnError, OnError2};

// A header field; "" when the header lacks it.
std::string Field(const char* header, const char* name) {
  // The library returns an allocated string that the caller must free, hence the copy before
  // std::free.
  if (header == nullptr) return {};
  char* value = po_header_field(header, name);
  if (value == nullptr) return {};
  std::string field(value);
  std::free(value);
  return field;
}

// For code page 850 the last line reads "X-DOS-Code-Page: CP850"; ReadEntries gives it back as
// "CP850", prefix included.
std::string HeaderText(const TemplateHeader& header) {
  return "Project-Id-Version: " + header.project +
         "\n"
         "Report-Msgid-Bugs-To: \n"
         "PO-Revision-Date: YEAR-MO-DA HO:MI+ZONE\n"
         "Last-Translator: FULL NAME <EMAIL@ADDRESS>\n"
         "Language-Team: LANGUAGE <LL@li.org>\n"
         "Language: \n"
         "MIME-Version: 1.0\n"
         "Content-Type: text/plain; charset=UTF-8\n"
         "Content-Transfer-Encoding: 8bit\n" +
         std::string(kCodePageField) + ": CP" + std::to_string(header.codePage) + "\n";
}

// A null context leaves msgctxt unset, which is not the same as an empty one: the header is the
// entry with an empty msgid and no context at all.
po_message_t NewMessage(const char* context, const std::string& msgid, const std::string& msgstr) {
  po_message_t message = po_message_create();
  if (context != nullptr) po_message_set_msgctxt(message, context);
  po_message_set_msgid(message, msgid.c_str());
  po_message_set_msgstr(message, msgstr.c_str());
  return message;
}

// The iterator moves past each message it inserts, so the header comes first and the entries
// follow in the order given. Inserted messages belong to the file and go with po_file_free; only
// the iterator is freed here.
void FillTemplate(po_file_t file, const TemplateHeader& header, const std::vector<TemplateEntry>& entries) {
  po_message_iterator_t at = po_message_iterator(file, nullptr);
  po_message_t head = NewMessage(nullptr, "", HeaderText(header));
  po_message_set_comments(head, ("Texts of " + header.sourceName + " to translate.\n"
                                 "Literals have the context \"literal\", comments \"comment\": a comment's\n"
                                 "text follows its ' or REM, which stays.\n").c_str());
  po_message_set_fuzzy(head, 1);
  po_message_insert(at, head);
  const std::string literal(kLiteralContext);
  const std::string comment(kCommentContext);
  for (const TemplateEntry& entry : entries) {
    // An entry is identified by context and msgid together, so a literal and a comment with the
    // same text stay two entries.
    po_message_t message = NewMessage((entry.comment ? comment : literal).c_str(), entry.text, "");
    for (const int32_t line : entry.lines)
      po_message_add_filepos(message, header.sourceName.c_str(), static_cast<size_t>(line));
    po_message_insert(at, message);
  }
  po_message_iterator_free(at);
}

// "charset=UTF-8" of a Content-Type.
std::string Charset(const std::string& contentType) {
  // Takes what follows "charset=" (8 characters) up to a blank, a semicolon or the end:
  // "text/plain; charset=UTF-8" gives "UTF-8".
  const size_t at = contentType.find("charset=");
  if (at == std::string::npos) return {};
  const size_t from = at + 8;
  const size_t end = contentType.find_first_of(" ;", from);
  return contentType.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

void ReadEntries(po_file_t file, Catalog& catalog) {
  const char* header = po_file_domain_header(file, nullptr);
  catalog.codePage = Field(header, std::string(kCodePageField).c_str());
  catalog.charset = Charset(Field(header, "Content-Type"));
  // The list of domains ends with a null pointer. Entries of every domain go into the one catalog,
  // without the domain's name.
  for (const char* const* domain = po_file_domains(file); *domain != nullptr; ++domain) {
    po_message_iterator_t at = po_message_iterator(file, *domain);
    while (po_message_t message = po_next_message(at)) {
      const char* context = po_message_msgctxt(message);
      const char* msgid = po_message_msgid(message);
      // An empty msgid that has a context is an entry like the others and is kept; without one it
      // is the header, already read above.
      if (po_message_is_obsolete(message) || (context == nullptr && *msgid == '\0')) continue;
      Translation entry;
      entry.context = context != nullptr ? context : "";
      entry.msgid = msgid;
      entry.msgstr = po_message_msgstr(message);
      entry.fuzzy = po_message_is_fuzzy(message) != 0;
      // A null place marks the end of the references. One without a line number comes as -1.
      for (int i = 0; po_filepos_t place = po_message_filepos(message, i); ++i)
        entry.references.push_back({po_filepos_file(place), static_cast<int32_t>(po_filepos_start_line(place))});
      catalog.entries.push_back(std::move(entry));
    }
    po_message_iterator_free(at);
  }
}

}  // namespace

// libgettextpo 0.21 never frees a message's msgctxt (po_file_free leaves
// it): under LeakSanitizer that is the library's leak, not ours.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QB_LEAK_CHECKS 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(QB_LEAK_CHECKS)
extern "C" const char* __lsan_default_suppressions() { return "leak:libgettextpo.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

bool Available() { return true; }

std::string_view UnavailableReason() { return {}; }

std::string WriteTemplate(const std::string& hostPath, const TemplateHeader& header,
                          const std::vector<TemplateEntry>& entries) {
  Reports seen;
  reports = &seen;
  po_file_t file = po_file_create();
  FillTemplate(file, header, entries);
  // A fatal report comes back here with a value other than 0: the write is not tried again, and
  // the file is still freed below. A lesser error lets the write go on but is returned all the
  // same.
  if (setjmp(seen.fatal) == 0) po_file_write(file, hostPath.c_str(), &kHandler);
  po_file_free(file);
  reports = nullptr;
  return seen.first;
}

std::string TemplateBytes(std::string_view besideName, const TemplateHeader& header,
                          const std::vector<TemplateEntry>& entries, std::string& bytes) {
  // A scratch name that nothing else uses; one that a killed run left is
  // passed over.
  std::string scratch;
  // Tries the endings .~po1 to .~po9. Any failure to create moves on to the next number, and the
  // error of the ninth is the one returned, with bytes untouched.
  for (int n = 1;; ++n) {
    scratch = std::string(besideName) + ".~po" + std::to_string(n);
    if (dos::CreateNewFile(scratch)) break;
    if (n == 9) return dos::ErrorMessage(dos::LastError());
  }
  const std::string path = dos::HostPathOf(scratch);
  std::string problem =
      path.empty() ? std::string("cannot name the scratch file") : WriteTemplate(path, header, entries);
  if (problem.empty()) {
    const int number = dos::FreeFileNumber();
    dos::OpenFile(scratch, number, dos::OpenMode::Binary);
    if (dos::LastError() == 0) {
      bytes.assign(static_cast<size_t>(dos::FileLength(number)), '\0');
      dos::ReadBytesAt(number, 1, bytes);
    }
    // One check serves both the open and the read, made before the file is closed and deleted.
    // When it finds an error, bytes may already have been resized and is not to be used.
    if (dos::LastError() != 0) problem = dos::ErrorMessage(dos::LastError());
    dos::CloseFile({number});
  }
  dos::DeleteFile(scratch);
  return problem;
}

std::string ReadCatalog(const std::string& hostPath, Catalog& catalog) {
  Reports seen;
  reports = &seen;
  // Kept volatile so that its value holds across the longjmp: a fatal report cuts po_file_read
  // short before the assignment, and the tests below must then find null.
  po_file_t volatile file = nullptr;
  if (setjmp(seen.fatal) == 0) file = po_file_read(hostPath.c_str(), &kHandler);
  // An error that was not fatal can still leave a file behind; it is freed, but none of its
  // entries reach the catalog.
  if (file != nullptr && seen.first.empty()) ReadEntries(file, catalog);
  if (file != nullptr) po_file_free(file);
  reports = nullptr;
  // The library can return null without calling the handler, as for a file it cannot open; an
  // empty result would then pass for success.
  if (file == nullptr && seen.first.empty()) return "gettext's library could not read it";
  return seen.first;
}

}  // namespace pofile
