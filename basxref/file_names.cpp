#include "file_names.h"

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

}  // namespace basxref
