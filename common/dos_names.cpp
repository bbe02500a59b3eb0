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
  int64_t directoryStamp = 0;  // the directory's own modification time then
  int64_t readAt = 0;          // when the listing was read
  bool current = true;         // known to hold since the cache was last dropped
};

// A listing is trusted again after a change elsewhere only when the
// directory's own time is unchanged and lies well before the reading, so
// that a change within one tick of a coarse file-system clock is not missed.
constexpr int64_t kClockSlackNanos = 2'000'000'000;

// Lets the maps be searched with a string_view, without making a string.
struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
template <typename Value>
using TextMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

struct Cache {
  bool on = false;
  std::map<std::string, DirectoryListing> listings;
  TextMap<host::Facts> facts;  // one look per path
  // What a search for a DOS name without wildcards found: the host path, or
  // "" for no file.
  TextMap<std::string> searches;
};
Cache g_cache;

const host::Facts& CachedFacts(const std::string& path) {
  auto found = g_cache.facts.find(path);
  if (found == g_cache.facts.end()) found = g_cache.facts.emplace(path, host::FactsOf(path)).first;
  return found->second;
}

bool ReadListing(const std::string& directory, DirectoryListing& listing) {
  listing.readAt = host::NowNanos();
  listing.directoryStamp = CachedFacts(directory).modifiedNanos;
  listing.exact.clear();
  listing.upper.clear();
  if (!host::ListDirectory(directory, listing.entries)) return false;
  for (size_t i = 0; i < listing.entries.size(); ++i) {
    listing.exact.emplace(listing.entries[i].name, i);
    listing.upper.emplace(UpperCase(listing.entries[i].name), i);
  }
  listing.current = true;
  return true;
}

// The listing of a host directory, from the cache when it is on.
const DirectoryListing* ListingOf(const std::string& directory) {
  static DirectoryListing uncached;
  if (g_cache.on) {
    auto found = g_cache.listings.find(directory);
    if (found == g_cache.listings.end()) {
      DirectoryListing listing;
      if (!ReadListing(directory, listing)) return nullptr;
      found = g_cache.listings.emplace(directory, std::move(listing)).first;
    } else if (!found->second.current) {
      DirectoryListing& listing = found->second;
      const host::Facts& now = CachedFacts(directory);
      if (now.kind == host::PathKind::Directory && now.modifiedNanos == listing.directoryStamp &&
          listing.directoryStamp < listing.readAt - kClockSlackNanos) {
        listing.current = true;
      } else if (!ReadListing(directory, listing)) {
        g_cache.listings.erase(found);
        return nullptr;
      }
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
  bool found = base.empty() || KindOf(base) == host::PathKind::Directory;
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
  for (const char c : dosName)
    if (c == '*' || c == '?') return true;
  return false;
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

namespace {
bool SearchFirstFile(std::string_view dosName, std::string& hostPath);
}  // namespace

bool FindFirstFile(std::string_view dosName, std::string& hostPath) {
  if (!g_cache.on || HasWildcards(dosName)) return SearchFirstFile(dosName, hostPath);
  auto found = g_cache.searches.find(dosName);
  if (found == g_cache.searches.end()) {
    std::string path;
    if (!SearchFirstFile(dosName, path)) path.clear();
    found = g_cache.searches.emplace(std::string(dosName), std::move(path)).first;
  }
  if (found->second.empty()) return false;
  hostPath = found->second;
  return true;
}

namespace {
bool SearchFirstFile(std::string_view dosName, std::string& hostPath) {
  const Resolved resolved = Resolve(dosName);
  if (resolved.kind != Resolved::Kind::Path || !resolved.directoryFound) return false;
  if (!HasWildcards(resolved.lastComponent)) {
    bool isDirectory = false;
    if (g_cache.on) {
      const std::string match = MatchComponent(resolved.directory, resolved.lastComponent, isDirectory);
      if (match.empty() || isDirectory) return false;
      hostPath = Join(resolved.directory, match);
      return KindOf(hostPath) == host::PathKind::File;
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
    if (KindOf(path) != host::PathKind::File) continue;
    hostPath = path;
    return true;
  }
  return false;
}
}  // namespace

void UseCache(bool on) {
  g_cache.on = on;
  g_cache.listings.clear();
  g_cache.facts.clear();
  g_cache.searches.clear();
}

void DropCache() {
  g_cache.facts.clear();
  g_cache.searches.clear();
  for (auto& [directory, listing] : g_cache.listings) listing.current = false;
}

host::PathKind KindOf(const std::string& path) {
  return g_cache.on ? CachedFacts(path).kind : host::KindOf(path);
}

bool ModificationTime(const std::string& path, time_t& seconds) {
  if (!g_cache.on) return host::ModificationTime(path, seconds);
  const host::Facts& facts = CachedFacts(path);
  if (facts.kind == host::PathKind::Missing) return false;
  seconds = facts.modified;
  return true;
}

}  // namespace dos::names
