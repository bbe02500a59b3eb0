#include "tokens.h"

#include "common/text.h"

namespace prjmaint {

std::string NextToken(std::string_view text, int32_t& position, std::string_view delimiters) {
  const size_t length = text.size();
  size_t at = position < 1 ? 0 : static_cast<size_t>(position - 1);
  if (at >= length) {
    position = static_cast<int32_t>(at + 1);
    return {};
  }
  const size_t start = at;
  while (at < length && (text[at] == ' ' || text[at] == '\t' || text[at] == '\0')) ++at;
  if (delimiters.size() == 1) {
    // The common case (blanks, a separator) without a search of the set per byte.
    const char delimiter = delimiters[0];
    while (at < length && text[at] != delimiter) ++at;
  } else {
    // A table of the set, so that each byte costs one look.
    bool isDelimiter[256] = {};
    for (const char c : delimiters) isDelimiter[static_cast<unsigned char>(c)] = true;
    while (at < length && !isDelimiter[static_cast<unsigned char>(text[at])]) ++at;
  }
  std::string token(text.substr(start, at - start));
  position = static_cast<int32_t>(at < length ? at + 2 : length + 1);
  return token;
}

std::string BaseName(std::string_view name) {
  const size_t separator = name.find_last_of(":\\");
  const size_t start = separator == std::string_view::npos ? 0 : separator + 1;
  const size_t dot = name.find('.', start);
  const size_t end = dot == std::string_view::npos ? name.size() : dot;
  return std::string(name.substr(start, end - start));
}

std::string FileExtension(std::string_view name) {
  const size_t last = name.find_last_of(".:\\");
  if (last == std::string_view::npos || name[last] != '.') return {};
  return dos::UpperCase(name.substr(last));
}

std::string& AddDirSeparator(std::string& directory) {
  if (directory.empty() || directory.back() == ':' || directory.back() == '\\' || directory.back() == '/')
    return directory;
  // A directory written the host's way (TMP=/tmp, PATH=/usr/bin) goes on
  // that way, so that the full names handed to host programs work there too.
  const bool hostStyle = directory.find('/') != std::string::npos && directory.find('\\') == std::string::npos;
  directory += hostStyle ? '/' : '\\';
  return directory;
}

}  // namespace prjmaint
