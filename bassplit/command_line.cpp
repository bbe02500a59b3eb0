#include "command_line.h"

#include <charconv>
#include <vector>

#include "common/text.h"

namespace bassplit {

namespace {

std::vector<std::string_view> Words(std::string_view tail) {
  std::vector<std::string_view> words;
  size_t at = 0;
  while (at < tail.size()) {
    while (at < tail.size() && (tail[at] == ' ' || tail[at] == '\t')) ++at;
    const size_t from = at;
    while (at < tail.size() && tail[at] != ' ' && tail[at] != '\t') ++at;
    if (at > from) words.push_back(tail.substr(from, at - from));
  }
  return words;
}

// A switch is "/" and one letter; "/M" takes ":n". A longer word starting
// with "/" is a name (a host path such as /home/me/PROG).
enum class Switch { None, List, Literals, Comments, MinLength, Force, Po, CodePage, Bad };

bool IsPoSwitch(std::string_view word) {
  return word.size() == 3 && word[0] == '/' && (word[1] & ~0x20) == 'P' && (word[2] & ~0x20) == 'O';
}

bool IsCodePageSwitch(std::string_view word) {
  return word.size() > 4 && word[0] == '/' && (word[1] & ~0x20) == 'C' && (word[2] & ~0x20) == 'P' &&
         word[3] == ':';
}

Switch SwitchOf(std::string_view word) {
  // /F also in the host's forms, as a user of this host types it.
  if (word == "-f" || word == "--force") return Switch::Force;
  if (word == "--po" || IsPoSwitch(word)) return Switch::Po;
  if (IsCodePageSwitch(word)) return Switch::CodePage;
  if (word.size() < 2 || word[0] != '/') return Switch::None;
  const char letter = dos::UpperChar(word[1]);
  if (word.size() == 2) {
    switch (letter) {
      case 'L': return Switch::List;
      case 'S': return Switch::Literals;
      case 'C': return Switch::Comments;
      case 'F': return Switch::Force;
      default: return Switch::Bad;  // "/M" without its length, or no switch at all
    }
  }
  if (letter == 'M' && word[2] == ':') return Switch::MinLength;
  return Switch::None;
}

bool ParseLength(std::string_view digits, int32_t& length) {
  if (digits.empty()) return false;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), length);
  return error == std::errc() && end == digits.data() + digits.size() && length >= 0;
}

}  // namespace

namespace {
bool ParseWords(const std::vector<std::string_view>& words, SplitOptions& options, std::string& name,
                std::string& problem) {
  bool literals = false;
  bool comments = false;
  std::string_view codePageWord;
  name.clear();
  for (const std::string_view word : words) {
    switch (SwitchOf(word)) {
      case Switch::List:
        options.listLeftOut = true;
        continue;
      case Switch::Literals:
        literals = true;
        continue;
      case Switch::Comments:
        comments = true;
        continue;
      case Switch::Force:
        options.force = true;
        continue;
      case Switch::Po:
        options.po = true;
        continue;
      case Switch::CodePage:
        codePageWord = word;
        if (!ParseLength(word.substr(4), options.codePage) || options.codePage == 0) {
          problem = word;
          return false;
        }
        continue;
      case Switch::MinLength:
        if (!ParseLength(word.substr(3), options.minLength)) {
          problem = word;
          return false;
        }
        continue;
      case Switch::Bad:
        problem = word;
        return false;
      case Switch::None:
        break;
    }
    if (!name.empty()) {
      problem = word;
      return false;
    }
    name = word;
  }
  // A code page is for the template's texts only.
  if (options.codePage != 0 && !options.po) {
    problem = codePageWord;
    return false;
  }
  if (literals || comments) {
    options.literals = literals;
    options.comments = comments;
  }
  return true;
}

}  // namespace

bool ParseArguments(const std::vector<std::string>& arguments, SplitOptions& options, std::string& name,
                    std::string& problem) {
  return ParseWords(std::vector<std::string_view>(arguments.begin(), arguments.end()), options, name, problem);
}

bool ParseCommandTail(std::string_view tail, SplitOptions& options, std::string& name,
                      std::string& problem) {
  return ParseWords(Words(tail), options, name, problem);
}

void MakeFileNames(std::string_view name, std::string& sourceName, std::string& splitName) {
  // The extension is looked for in the last component only, so that a
  // directory such as ..\ or SRC.OLD\ keeps its dots; within the component
  // the first "." counts.
  const size_t last = name.find_last_of("\\/:");
  const size_t dot = name.find('.', last == std::string_view::npos ? 0 : last + 1);
  if (dot != std::string_view::npos) {
    sourceName = name;
    splitName = std::string(name.substr(0, dot + 1)) + "SPL";
  } else {
    sourceName = std::string(name) + ".BAS";
    splitName = std::string(name) + ".SPL";
  }
}

}  // namespace bassplit
