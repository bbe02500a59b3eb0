#include "common/dos_names.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <vector>

#include "common/errors.h"
#include "common/host.h"
#include "common/text.h"

namespace dos::names {

namespace {

// A directory's entries in byte order, with indexes for the lookups of a
// cached listing: by exact name, and by upper-case name (the first entry).
struct DirectoryListing {
  std::vector<host::Entry> entries;
  std::unordered_map<std::string, size_t> exact;
  std::unordered_map<std::string, size_t> upper;
};

struct Cache {
  bool on = false;
  std::map<std::string, DirectoryListing> listings;
};
Cache g_cache;

// The listing of a host directory, from the cache when it is on.
const DirectoryListing* ListingOf(const std::string& directory) {
  static DirectoryListing uncached;
  if (g_cache.on) {
    auto found = g_cache.listings.find(directory);
    if (found == g_cache.listings.end()) {
      DirectoryListing listing;
      if (!host::ListDirectory(directory, listing.entries)) return nullptr;
      for (size_t i = 0; i < listing.entries.size(); ++i) {
        listing.exact.emplace(listing.entries[i].name, i);
        listing.upper.emplace(UpperCase(listing.entries[i].name), i);
      }
      found = g_cache.listings.emplace(directory, std::move(listing)).first;
    }
    return &found->second;
  }
  if (!host::ListDirectory(directory, uncached.entries)) return nullptr;
  return &uncached;
}

const std::vector<host::Entry>* Listing(const std::string& directory) {
  const DirectoryListing* listing = ListingOf(directory);
  return listing == nullptr ? nullptr : &listing->entries;
}

std::string Join(const std::string& directory, const std::string& name) {
  if (directory.empty()) return name;
  // "X:" is the current directory of drive X, so "X:NAME" stays relative.
  if (directory.back() == '/' || directory.back() == '\\' || directory.back() == ':') return directory + name;
  return directory + host::kDirectorySeparator + name;
}

// The entry of directory that stands for component: the exact name, else the
// first one equal in upper case. Empty when there is none.
std::string MatchComponent(const std::string& directory, const std::string& component,
                           bool& isDirectory) {
  isDirectory = false;
  if (host::kFileSystemIgnoresCase) {
    // The file system matches names itself: only the spelling is asked for.
    const std::string given = Join(directory, component);
    std::string onDisk;
    if (!host::LinkExists(given)) return {};
    isDirectory = host::KindOf(given) == host::PathKind::Directory;
    return host::NameOnDisk(given, onDisk) ? onDisk : component;
  }
  if (!g_cache.on) {
    const std::string exact = Join(directory, component);
    if (host::LinkExists(exact)) {
      isDirectory = host::KindOf(exact) == host::PathKind::Directory;
      return component;
    }
  }
  const DirectoryListing* listing = ListingOf(directory);
  if (listing == nullptr) return {};
  if (g_cache.on) {
    size_t index = 0;
    if (const auto exact = listing->exact.find(component); exact != listing->exact.end()) {
      index = exact->second;
    } else if (const auto upper = listing->upper.find(UpperCase(component)); upper != listing->upper.end()) {
      index = upper->second;
    } else {
      return {};
    }
    const host::Entry& entry = listing->entries[index];
    isDirectory = entry.isDirectory;
    return entry.name;
  }
  const std::string wanted = UpperCase(component);
  for (const host::Entry& entry : listing->entries)
    if (UpperCase(entry.name) == wanted) {
      isDirectory = entry.isDirectory;
      return entry.name;
    }
  return {};
}

bool IsNullDevice(std::string component) {
  if (!component.empty() && component.back() == ':') component.pop_back();
  const size_t dot = component.find('.');
  return UpperCase(component.substr(0, dot)) == "NUL";
}

// "PROG." is DOS's way to write PROG without an extension.
std::string WithoutTrailingDot(std::string component) {
  if (component.back() == '.' && component.find_first_not_of('.') != std::string::npos) component.pop_back();
  return component;
}

}  // namespace

Resolved Resolve(std::string_view dosName) {
  Resolved result;
  std::string_view rest = dosName;
  std::string base;  // host directory the name starts from; "" is the current one
  if (rest.size() >= 2 && rest[1] == ':' &&
      ((rest[0] >= 'A' && rest[0] <= 'Z') || (rest[0] >= 'a' && rest[0] <= 'z'))) {
    const char letter = static_cast<char>(rest[0] & ~0x20);
    std::string root;
    const bool mapped = host::GetEnvironment(std::string("DOS_DRIVE_") + letter, root) && !root.empty();
    if (!mapped && !host::NativeDrive(letter, root)) {
      result.raw = kRawNoSuchDrive;
      return result;
    }
    base = root;
    rest.remove_prefix(2);
  }
  if (!rest.empty() && (rest[0] == '\\' || rest[0] == '/')) {
    if (base.empty() || base.back() == ':') base += host::kDirectorySeparator;
  }

  std::vector<std::string> components;
  std::string current;
  for (char c : rest) {
    if (c == '\\' || c == '/') {
      if (!current.empty()) components.push_back(WithoutTrailingDot(current));
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) components.push_back(WithoutTrailingDot(current));
  if (components.empty()) {
    result.raw = kRawNoSuchPath;
    return result;
  }
  result.lastComponent = components.back();
  if (IsNullDevice(components.back())) {
    result.kind = Resolved::Kind::NullDevice;
    return result;
  }

  std::string path = base;
  // A drive whose directory is missing has no directories either.
  bool found = base.empty() || host::KindOf(base) == host::PathKind::Directory;
  for (size_t i = 0; i + 1 < components.size(); ++i) {
    const std::string& component = components[i];
    std::string name = component;
    if (found && component != "." && component != "..") {
      bool isDirectory = false;
      name = MatchComponent(path, component, isDirectory);
      if (name.empty() || !isDirectory) {
        found = false;
        name = component;
      }
    }
    path = Join(path, name);
  }
  result.directoryFound = found;
  result.directory = path;
  std::string last = components.back();
  if (found && last != "." && last != "..") {
    bool isDirectory = false;
    const std::string match = MatchComponent(path, last, isDirectory);
    if (!match.empty()) last = match;
  }
  result.path = Join(path, last);
  result.kind = Resolved::Kind::Path;
  return result;
}

std::string JoinPath(const std::string& directory, const std::string& name) { return Join(directory, name); }

void SplitPath(const std::string& path, std::string& folder, std::string& leaf) {
  const size_t cut = path.find_last_of(host::kDirectorySeparator == '/' ? "/" : "/\\:");
  if (cut == std::string::npos) {
    folder.clear();
    leaf = path;
    return;
  }
  leaf = path.substr(cut + 1);
  folder = path.substr(0, cut);
  if (folder.empty() || folder.back() == ':' || path[cut] == ':') folder = path.substr(0, cut + 1);
}

bool HasWildcards(std::string_view dosName) {
  return dosName.find_first_of("*?") != std::string_view::npos;
}

bool MatchesWildcard(std::string_view pattern, std::string_view name) {
  const std::string p = UpperCase(pattern);
  const std::string n = UpperCase(name);
  // "NAME.*" also finds NAME without an extension, as DOS does.
  if (p.size() >= 2 && p.compare(p.size() - 2, 2, ".*") == 0 && n.find('.') == std::string::npos &&
      MatchesWildcard(p.substr(0, p.size() - 2), n))
    return true;
  size_t pi = 0, ni = 0, starP = std::string::npos, starN = 0;
  while (ni < n.size()) {
    if (pi < p.size() && (p[pi] == '?' || p[pi] == n[ni])) {
      ++pi;
      ++ni;
    } else if (pi < p.size() && p[pi] == '*') {
      starP = pi++;
      starN = ni;
    } else if (starP != std::string::npos) {
      pi = starP + 1;
      ni = ++starN;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi] == '*') ++pi;
  return pi == p.size();
}

bool FindFirstFile(std::string_view dosName, std::string& hostPath) {
  const Resolved resolved = Resolve(dosName);
  if (resolved.kind != Resolved::Kind::Path || !resolved.directoryFound) return false;
  if (!HasWildcards(resolved.lastComponent)) {
    bool isDirectory = false;
    if (g_cache.on) {
      const std::string match = MatchComponent(resolved.directory, resolved.lastComponent, isDirectory);
      if (match.empty() || isDirectory) return false;
      hostPath = Join(resolved.directory, match);
      return host::KindOf(hostPath) == host::PathKind::File;
    }
    if (host::KindOf(resolved.path) != host::PathKind::File) return false;
    hostPath = resolved.path;
    return true;
  }
  const std::vector<host::Entry>* entries = Listing(resolved.directory);
  if (entries == nullptr) return false;
  for (const host::Entry& entry : *entries) {
    if (entry.isDirectory || !MatchesWildcard(resolved.lastComponent, entry.name)) continue;
    // A link to nowhere is no file, as it is not for a name without wildcards.
    const std::string path = Join(resolved.directory, entry.name);
    if (host::KindOf(path) != host::PathKind::File) continue;
    hostPath = path;
    return true;
  }
  return false;
}

void UseCache(bool on) {
  g_cache.on = on;
  g_cache.listings.clear();
}

void DropCache() { g_cache.listings.clear(); }

}  // namespace dos::names
