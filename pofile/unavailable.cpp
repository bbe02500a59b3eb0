// A build without gettext's library (Windows): PO files are not available.
#include "catalog.h"
#include "code_page.h"

namespace pofile {

bool Available() { return false; }

// The view is of a string literal, so it stays valid for the whole run.
std::string_view UnavailableReason() {
  return "PO files are not available in this build: it was made without gettext's libgettextpo";
}

std::string WriteTemplate(const std::string&, const TemplateHeader&, const std::vector<TemplateEntry>&) {
  return std::string(UnavailableReason());
}

// Nothing is built: the output string is left as the caller passed it.
std::string TemplateBytes(std::string_view, const TemplateHeader&, const std::vector<TemplateEntry>&,
                          std::string&) {
  return std::string(UnavailableReason());
}

std::string ReadCatalog(const std::string&, Catalog&) { return std::string(UnavailableReason()); }

// Open takes no descriptor here, so both pointers stay null and there is nothing to close;
// Number() stays 0.
CodePage::~CodePage() = default;
bool CodePage::Open(int) { return false; }
bool CodePage::ToUtf8(std::string_view, std::string&) { return false; }
bool CodePage::FromUtf8(std::string_view, std::string&) { return false; }

}  // namespace pofile
