#include "file_names.h"
#include "common/text.h"

#include <vector>

namespace basxref {

namespace {

// Where the last component's extension begins (its dot), npos when none.
size_t ExtensionDot(std::string_view name) {
  const size_t component = name.find_last_of("\\/:");
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return dot;
  if (component != std::string_view::npos && dot < component) return std::string_view::npos;
  // "..\PROG" and ".\PROG": the dots are a directory, not an extension.
  const size_t start = component == std::string_view::npos ? 0 : component + 1;
  if (name.substr(start) == "." || name.substr(start) == "..") return std::string_view::npos;
  return dot;
}

}  // namespace

bool HasExtension(std::string_view name) { return ExtensionDot(name) != std::string_view::npos; }

std::string WithDefaultExtension(std::string_view name, std::string_view extension) {
  std::string result(name);
  if (!HasExtension(name)) result += extension;
  return result;
}

std::string ReplaceExtension(std::string_view name, std::string_view extension) {
  std::string result(name.substr(0, std::min(name.size(), ExtensionDot(name))));
  result += extension;
  return result;
}

namespace {
bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// The folders of a name (its last component left out), "." ones dropped.
std::vector<std::string> Folders(std::string_view name) {
  std::vector<std::string> folders;
  std::string part;
  for (const char c : name) {
    if (!IsSeparator(c)) {
      part += c;
      continue;
    }
    if (!part.empty() && part != ".") folders.push_back(part);
    part.clear();
  }
  return folders;
}

std::string LastComponent(std::string_view name) {
  const size_t at = name.find_last_of("/\\");
  return std::string(at == std::string_view::npos ? name : name.substr(at + 1));
}

// The root a rooted name starts with ("/", "C:\\", "C:"), "" for a
// relative one.
std::string_view RootOf(std::string_view name) {
  size_t length = name.size() >= 2 && name[1] == ':' ? 2 : 0;
  if (length < name.size() && IsSeparator(name[length])) ++length;
  return name.substr(0, length);
}

// The module relative to the database's folder, both relative to one
// place; false when their text alone cannot tell.
bool Relative(std::string_view module, std::string_view database, std::string& result) {
  const std::vector<std::string> moduleFolders = Folders(module);
  const std::vector<std::string> databaseFolders = Folders(database);
  size_t common = 0;
  while (common < moduleFolders.size() && common < databaseFolders.size() &&
         dos::UpperCase(moduleFolders[common]) == dos::UpperCase(databaseFolders[common]) &&
         moduleFolders[common] != "..")
    ++common;
  // Going up out of a folder named ".." would need to know where it leads.
  for (size_t i = common; i < databaseFolders.size(); ++i)
    if (databaseFolders[i] == "..") return false;
  // The separator the module's name is written with.
  const char separator = module.find('\\') != std::string_view::npos ? '\\' : '/';
  result.clear();
  for (size_t i = common; i < databaseFolders.size(); ++i) result += std::string("..") + separator;
  for (size_t i = common; i < moduleFolders.size(); ++i) result += moduleFolders[i] + separator;
  result += LastComponent(module);
  return true;
}
}  // namespace

std::string NameBesideDatabase(std::string_view module, std::string_view database) {
  const std::string_view root = RootOf(module);
  // Relative to each other only from one place: both relative, or both
  // from the same root (a drive without a separator is its current folder).
  if (dos::UpperCase(root) != dos::UpperCase(RootOf(database)) || (!root.empty() && !IsSeparator(root.back())))
    return std::string(module);
  std::string result;
  if (!Relative(module.substr(root.size()), database.substr(root.size()), result)) return std::string(module);
  return result;
}

}  // namespace basxref
