#include "common/dos_names.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "common/errors.h"
#include "common/host.h"
#include "common/text.h"

namespace dos::names {

namespace {

// Lets the maps be searched with a string_view, without making a string.
struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
template <typename Value>
using TextMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

struct DirectoryListing;
using ListingNode = std::pair<const std::string, DirectoryListing>;

// A directory's entries in byte order, with indexes for the lookups of a
// cached listing: by exact name, and by upper-case name (the first entry).
struct DirectoryListing {
  std::vector<host::Entry> entries;
  TextMap<size_t> exact;
  TextMap<size_t> upper;
  int64_t directoryStamp = 0;  // the directory's own modification time then
  int64_t readAt = 0;          // when the listing was read
  uint64_t heldIn = 0;         // the cache period in which it was last known to hold
  uint32_t reading = 0;        // counts the readings, so that users see a new one
  bool readable = false;
  // The listing that the directory was found in, and its reading then. A
  // directory moved in under the same name may well have the same time: its
  // own time tells nothing unless the entry it was found by is unchanged.
  ListingNode* parent = nullptr;
  uint32_t parentReading = 0;
};

// A listing that a resolution relied on, as it was then.
struct Reliance {
  ListingNode* listing = nullptr;
  uint32_t reading = 0;
};

// What the part of a DOS name before its last component stands for. It
// holds while the listings it was found in hold (durable), or else for the
// cache period in which it was found.
struct Folder {
  std::string base;  // the host directory the name starts from
  std::string path;  // the host directory
  bool found = false;
  bool durable = false;
  std::vector<Reliance> steps;
  ListingNode* foundIn = nullptr;  // the listing its last component was found in
  uint64_t heldIn = 0;
  uint32_t version = 0;  // counts the changes of path or found
};

// What a DOS name without wildcards resolves to in its folder.
struct NameEntry {
  Folder* folder = nullptr;
  uint32_t folderVersion = 0;
  Reliance match;      // the folder's listing, when the last component was looked up in it
  bool durable = false;
  bool maybeFile = false;  // an entry that is no directory: a file when it leads to one
  bool matched = false;    // the last component matched an entry of the listing in match
  bool isFile = false;     // what the look at path in period fileIn told
  std::string path;        // the host path
  size_t lastAt = 0;       // where the last component lies in the DOS name
  size_t lastSize = 0;
  uint64_t heldIn = 0;
  uint64_t usedIn = 0;
  uint64_t fileIn = 0;
};

// A listing is trusted again after a change elsewhere only when the
// directory's own time is unchanged and lies well before the reading, so
// that a change within one tick of a coarse file-system clock is not missed.
constexpr int64_t kClockSlackNanos = 2'000'000'000;

struct Cache {
  bool on = false;
  // Each drop starts a new period: what was looked at before is looked at
  // again, and what relies on listings only holds while they do.
  uint64_t period = 1;
  bool namesUsed = false;  // a name was resolved in this period
  std::map<std::string, DirectoryListing> listings;
  TextMap<host::Facts> facts;  // one look per path
  TextMap<Folder> folders;     // by the DOS text of the folder part
  TextMap<NameEntry> names;    // by the DOS name
  // The name resolved last, which is often asked for again at once.
  TextMap<NameEntry>::iterator lastName = names.end();
  // Where the host matches names itself, what a search for a DOS name
  // without wildcards found in this period: the host path, or "" for none.
  TextMap<std::string> searches;
};
// Never destroyed: a program that ends has no use for freeing thousands of
// names one by one, and handlers that run at exit may still look names up.
Cache& g_cache = *new Cache;

// Names are resolved from kept listings only where matching is ours; where
// the file system ignores case it is asked for each name.
bool KeepsResolutions() { return g_cache.on && !host::kFileSystemIgnoresCase; }

const host::Facts& CachedFacts(const std::string& path) {
  auto found = g_cache.facts.find(path);
  if (found == g_cache.facts.end()) found = g_cache.facts.emplace(path, host::FactsOf(path)).first;
  return found->second;
}

void ReadListing(ListingNode& node, ListingNode* parent) {
  DirectoryListing& listing = node.second;
  listing.parent = parent;
  listing.parentReading = parent == nullptr ? 0 : parent->second.reading;
  listing.readAt = host::NowNanos();
  listing.directoryStamp = CachedFacts(node.first).modifiedNanos;
  listing.exact.clear();
  listing.upper.clear();
  listing.readable = host::ListDirectory(node.first, listing.entries);
  if (!listing.readable) listing.entries.clear();
  for (size_t i = 0; i < listing.entries.size(); ++i) {
    listing.exact.emplace(listing.entries[i].name, i);
    listing.upper.emplace(UpperCase(listing.entries[i].name), i);
  }
  listing.heldIn = g_cache.period;
  ++listing.reading;
}

// Makes the listing hold for this period: kept when its directory is
// unchanged and is still the one found by the same entry, else read again.
// The parent, when known, was made to hold first.
void Refresh(ListingNode& node, ListingNode* parent) {
  DirectoryListing& listing = node.second;
  if (parent == nullptr) parent = listing.parent;
  const bool sameEntry =
      parent == listing.parent && (parent == nullptr || parent->second.reading == listing.parentReading);
  if (listing.heldIn == g_cache.period && sameEntry) return;
  if (sameEntry && listing.readable) {
    const host::Facts& now = CachedFacts(node.first);
    if (now.kind == host::PathKind::Directory && now.modifiedNanos == listing.directoryStamp &&
        listing.directoryStamp < listing.readAt - kClockSlackNanos) {
      listing.heldIn = g_cache.period;
      return;
    }
  }
  ReadListing(node, parent);
}

// The listing of a host directory while the cache is on, found by an entry
// of parent when that is known; null when the directory cannot be listed.
ListingNode* CachedListing(const std::string& directory, ListingNode* parent = nullptr) {
  auto found = g_cache.listings.find(directory);
  if (found == g_cache.listings.end()) {
    found = g_cache.listings.emplace(directory, DirectoryListing{}).first;
    ReadListing(*found, parent);
  } else {
    Refresh(*found, parent);
  }
  return found->second.readable ? &*found : nullptr;
}

bool Holds(const Reliance& reliance) {
  Refresh(*reliance.listing, nullptr);
  return reliance.listing->second.readable && reliance.listing->second.reading == reliance.reading;
}

// The listing of a host directory, from the cache when it is on.
const std::vector<host::Entry>* Listing(const std::string& directory) {
  static std::vector<host::Entry> uncached;
  if (g_cache.on) {
    const ListingNode* node = CachedListing(directory);
    return node == nullptr ? nullptr : &node->second.entries;
  }
  if (!host::ListDirectory(directory, uncached)) return nullptr;
  return &uncached;
}

std::string Join(std::string_view directory, std::string_view name) {
  std::string joined;
  joined.reserve(directory.size() + 1 + name.size());
  joined = directory;
  // "X:" is the current directory of drive X, so "X:NAME" stays relative.
  if (!directory.empty() && directory.back() != '/' && directory.back() != '\\' && directory.back() != ':')
    joined += host::kDirectorySeparator;
  joined += name;
  return joined;
}

// The entry of a kept listing that stands for component: the exact name,
// else the first one equal in upper case. Null when there is none.
const host::Entry* EntryFor(const DirectoryListing& listing, std::string_view component) {
  if (const auto exact = listing.exact.find(component); exact != listing.exact.end())
    return &listing.entries[exact->second];
  if (const auto upper = listing.upper.find(UpperCase(component)); upper != listing.upper.end())
    return &listing.entries[upper->second];
  return nullptr;
}

// The entry of directory that stands for component, without kept
// resolutions: the exact name, else the first one equal in upper case.
// Empty when there is none.
std::string MatchComponent(const std::string& directory, std::string_view component, bool& isDirectory) {
  isDirectory = false;
  if (host::kFileSystemIgnoresCase) {
    // The file system matches names itself: only the spelling is asked for.
    const std::string given = Join(directory, component);
    std::string onDisk;
    if (!host::LinkExists(given)) return {};
    isDirectory = host::KindOf(given) == host::PathKind::Directory;
    return host::NameOnDisk(given, onDisk) ? onDisk : std::string(component);
  }
  if (!g_cache.on) {
    const std::string exact = Join(directory, component);
    if (host::LinkExists(exact)) {
      isDirectory = host::KindOf(exact) == host::PathKind::Directory;
      return std::string(component);
    }
    const std::vector<host::Entry>* entries = Listing(directory);
    if (entries == nullptr) return {};
    const std::string wanted = UpperCase(component);
    for (const host::Entry& entry : *entries)
      if (UpperCase(entry.name) == wanted) {
        isDirectory = entry.isDirectory;
        return entry.name;
      }
    return {};
  }
  const ListingNode* node = CachedListing(directory);
  if (node == nullptr) return {};
  const host::Entry* entry = EntryFor(node->second, component);
  if (entry == nullptr) return {};
  isDirectory = entry->isDirectory;
  return entry->name;
}

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool IsNullDevice(std::string_view component) {
  if (!component.empty() && component.back() == ':') component.remove_suffix(1);
  const std::string_view stem = component.substr(0, component.find('.'));
  return stem.size() == 3 && UpperChar(stem[0]) == 'N' && UpperChar(stem[1]) == 'U' && UpperChar(stem[2]) == 'L';
}

bool IsDotName(std::string_view component) { return component == "." || component == ".."; }

// "PROG." is DOS's way to write PROG without an extension.
std::string_view WithoutTrailingDot(std::string_view component) {
  if (component.back() == '.' && component.find_first_not_of('.') != std::string_view::npos)
    component.remove_suffix(1);
  return component;
}

// Calls take(component) for each component of a folder part, in order.
template <typename Take>
void ForEachComponent(std::string_view text, Take take) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = start;
    while (end < text.size() && !IsSeparator(text[end])) ++end;
    if (end > start) take(WithoutTrailingDot(text.substr(start, end - start)));
    start = end + 1;
  }
}

bool HasDrive(std::string_view dosName) {
  return dosName.size() >= 2 && dosName[1] == ':' && IsLetter(dosName[0]);
}

// A DOS name taken apart.
struct NameParts {
  std::string base;              // the host directory it starts from; "" is the current one
  std::string_view folderText;   // the name up to its last component, drive included
  std::string_view folderRest;   // the same after the drive
  std::string_view last;         // the last component
};

// False, with result telling why, for a name that is no path.
bool TakeApart(std::string_view dosName, NameParts& parts, Resolved& result) {
  std::string_view rest = dosName;
  if (HasDrive(rest)) {
    const char letter = static_cast<char>(rest[0] & ~0x20);
    std::string root;
    const bool mapped = host::GetEnvironment(std::string("DOS_DRIVE_") + letter, root) && !root.empty();
    if (!mapped && !host::NativeDrive(letter, root)) {
      result.raw = kRawNoSuchDrive;
      return false;
    }
    parts.base = std::move(root);
    rest.remove_prefix(2);
  }
  if (!rest.empty() && IsSeparator(rest[0])) {
    if (parts.base.empty() || parts.base.back() == ':') parts.base += host::kDirectorySeparator;
  }
  size_t end = rest.size();
  while (end > 0 && IsSeparator(rest[end - 1])) --end;
  if (end == 0) {
    result.raw = kRawNoSuchPath;
    return false;
  }
  size_t start = end;
  while (start > 0 && !IsSeparator(rest[start - 1])) --start;
  parts.last = WithoutTrailingDot(rest.substr(start, end - start));
  parts.folderRest = rest.substr(0, start);
  parts.folderText = dosName.substr(0, dosName.size() - rest.size() + start);
  if (IsNullDevice(parts.last)) {
    result.kind = Resolved::Kind::NullDevice;
    result.lastComponent = parts.last;
    return false;
  }
  return true;
}

// Resolves a folder part from kept listings, noting each listing it relied on.
void FindFolder(Folder& folder, const NameParts& parts) {
  std::string path = parts.base;
  std::vector<Reliance> steps;
  // A drive whose directory is missing has no directories either.
  bool found = parts.base.empty() || KindOf(parts.base) == host::PathKind::Directory;
  // Whether the drive's directory is a directory is known from its listing
  // only when the first step is taken there.
  bool durable = parts.base.empty();
  bool atBase = true;
  ListingNode* parent = nullptr;  // where the last component was found
  ForEachComponent(parts.folderRest, [&](std::string_view component) {
    std::string_view name = component;
    ListingNode* foundIn = nullptr;
    if (found && !IsDotName(component)) {
      ListingNode* node = CachedListing(path, parent);
      const host::Entry* entry = node == nullptr ? nullptr : EntryFor(node->second, component);
      if (node == nullptr) {
        durable = false;
      } else {
        steps.push_back({node, node->second.reading});
        if (atBase) durable = true;
      }
      if (entry == nullptr || !entry->isDirectory) {
        found = false;
      } else {
        name = entry->name;
        foundIn = node;
      }
    }
    path = Join(path, name);
    parent = foundIn;
    atBase = false;
  });
  if (path != folder.path || found != folder.found) {
    folder.path = std::move(path);
    folder.found = found;
    ++folder.version;
  }
  folder.base = parts.base;
  folder.foundIn = parent;
  folder.steps = std::move(steps);
  folder.durable = durable;
  folder.heldIn = g_cache.period;
}

// The folder, made to hold for this period.
Folder& HeldFolder(Folder& folder, const NameParts& parts) {
  if (folder.base != parts.base) {
    FindFolder(folder, parts);
  } else if (folder.heldIn != g_cache.period) {
    bool holds = folder.durable;
    for (const Reliance& step : folder.steps) holds = holds && Holds(step);
    if (holds) {
      folder.heldIn = g_cache.period;
    } else {
      FindFolder(folder, parts);
    }
  }
  return folder;
}

Folder& FolderOf(const NameParts& parts) {
  auto found = g_cache.folders.find(parts.folderText);
  if (found == g_cache.folders.end()) {
    found = g_cache.folders.emplace(std::string(parts.folderText), Folder{}).first;
    FindFolder(found->second, parts);
    return found->second;
  }
  return HeldFolder(found->second, parts);
}

bool EntryHolds(const NameEntry& entry) {
  if (entry.folderVersion != entry.folder->version) return false;
  if (entry.heldIn != g_cache.period && !entry.durable) return false;
  return entry.match.listing == nullptr || Holds(entry.match);
}

// What a DOS name that is a path resolves to, from kept listings.
NameEntry& NameOf(std::string_view dosName, const NameParts& parts) {
  auto found = g_cache.lastName;
  if (found == g_cache.names.end() || found->first != dosName) {
    found = g_cache.names.find(dosName);
    if (found == g_cache.names.end()) found = g_cache.names.emplace(std::string(dosName), NameEntry{}).first;
    g_cache.lastName = found;
  }
  NameEntry& entry = found->second;
  // A name known before leads to its folder without looking that up.
  Folder& folder = entry.folder != nullptr ? HeldFolder(*entry.folder, parts) : FolderOf(parts);
  if (entry.folder != nullptr && EntryHolds(entry)) {
    entry.heldIn = entry.usedIn = g_cache.period;
    g_cache.namesUsed = true;
    return entry;
  }
  entry.folder = &folder;
  entry.folderVersion = folder.version;
  entry.match = {};
  entry.durable = true;
  entry.maybeFile = false;
  entry.matched = false;
  std::string_view name = parts.last;
  if (folder.found && !IsDotName(parts.last)) {
    ListingNode* node = CachedListing(folder.path, folder.foundIn);
    if (node == nullptr) {
      entry.durable = false;
    } else {
      entry.match = {node, node->second.reading};
      if (const host::Entry* match = EntryFor(node->second, parts.last)) {
        name = match->name;
        entry.maybeFile = !match->isDirectory;
        entry.matched = true;
      }
    }
  }
  entry.path = Join(folder.path, name);
  entry.lastAt = static_cast<size_t>(parts.last.data() - dosName.data());
  entry.lastSize = parts.last.size();
  entry.fileIn = 0;
  entry.heldIn = entry.usedIn = g_cache.period;
  g_cache.namesUsed = true;
  return entry;
}

// A name already resolved in this period, found again as it is; null when
// there is none. A drive's directory comes from the environment, so a name
// with a drive is taken apart each time.
NameEntry* HeldName(std::string_view dosName) {
  if (HasDrive(dosName)) return nullptr;
  auto found = g_cache.lastName;
  if (found == g_cache.names.end() || found->first != dosName) {
    found = g_cache.names.find(dosName);
    if (found == g_cache.names.end()) return nullptr;
    g_cache.lastName = found;  // what follows finds it again at once
  }
  NameEntry& entry = found->second;
  if (entry.heldIn != g_cache.period) return nullptr;
  entry.usedIn = g_cache.period;
  g_cache.namesUsed = true;
  return &entry;
}

// What a DOS name that is a path resolves to, from kept listings; null for
// a name that is no path, with result telling why.
NameEntry* KeptName(std::string_view dosName, Resolved& result) {
  if (NameEntry* held = HeldName(dosName)) return held;
  NameParts parts;
  if (!TakeApart(dosName, parts, result)) return nullptr;
  return &NameOf(dosName, parts);
}

// Resolution without kept listings: each component matched anew.
void ResolveAnew(const NameParts& parts, Resolved& result) {
  std::string path = parts.base;
  bool found = parts.base.empty() || KindOf(parts.base) == host::PathKind::Directory;
  ForEachComponent(parts.folderRest, [&](std::string_view component) {
    std::string name;
    if (found && !IsDotName(component)) {
      bool isDirectory = false;
      name = MatchComponent(path, component, isDirectory);
      if (name.empty() || !isDirectory) found = false;
    }
    path = Join(path, found && !name.empty() ? std::string_view(name) : component);
  });
  result.directoryFound = found;
  std::string last(parts.last);
  if (found && !IsDotName(parts.last)) {
    bool isDirectory = false;
    std::string match = MatchComponent(path, parts.last, isDirectory);
    if (!match.empty()) last = std::move(match);
  }
  result.path = Join(path, last);
  result.directory = std::move(path);
  result.kind = Resolved::Kind::Path;
}

}  // namespace

Resolved Resolve(std::string_view dosName) {
  Resolved result;
  if (KeepsResolutions()) {
    const NameEntry* entry = KeptName(dosName, result);
    if (entry == nullptr) return result;
    result.kind = Resolved::Kind::Path;
    result.directoryFound = entry->folder->found;
    result.directory = entry->folder->path;
    result.path = entry->path;
    result.lastComponent = dosName.substr(entry->lastAt, entry->lastSize);
    result.absentFromListing = entry->match.listing != nullptr && !entry->matched;
    return result;
  }
  NameParts parts;
  if (!TakeApart(dosName, parts, result)) return result;
  result.lastComponent = parts.last;
  ResolveAnew(parts, result);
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
  return dosName.find('*') != std::string_view::npos || dosName.find('?') != std::string_view::npos;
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
  if (KeepsResolutions()) {
    Resolved failed;
    NameEntry* entry = KeptName(dosName, failed);
    if (entry == nullptr || !entry->maybeFile) return false;
    // The entry may have become a link to nowhere since: looked at once a period.
    if (entry->fileIn != g_cache.period) {
      entry->isFile = CachedFacts(entry->path).kind == host::PathKind::File;
      entry->fileIn = g_cache.period;
    }
    if (!entry->isFile) return false;
    hostPath = entry->path;
    return true;
  }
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
  g_cache.names.clear();
  g_cache.lastName = g_cache.names.end();
  g_cache.folders.clear();
  g_cache.listings.clear();
  g_cache.facts.clear();
  g_cache.searches.clear();
  g_cache.namesUsed = false;
  ++g_cache.period;
}

void DropCache() {
  g_cache.facts.clear();
  g_cache.searches.clear();
  // A name not resolved in the period that ends is forgotten, so that what
  // is kept follows what is in use rather than everything ever named.
  if (g_cache.namesUsed) {
    std::erase_if(g_cache.names, [](const auto& item) { return item.second.usedIn != g_cache.period; });
    g_cache.lastName = g_cache.names.end();
    g_cache.namesUsed = false;
  }
  ++g_cache.period;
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
