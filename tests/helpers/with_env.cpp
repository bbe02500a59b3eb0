// Windows only: starts the rest of its own command line, exactly as written,
// after setting the variables that Wine sets for every program itself
// (COMSPEC, TMP, TEMP, HOME). The golden runner hands them over as
// QBENV_SET_<NAME>=value, and QBENV_UNSET=NAME;NAME for those to remove. The
// result is the program's exit code.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

int main() {
  std::vector<std::string> settings;
  char* block = GetEnvironmentStringsA();
  for (const char* entry = block; *entry != '\0'; entry += std::strlen(entry) + 1) settings.emplace_back(entry);
  FreeEnvironmentStringsA(block);
  const std::string prefix = "QBENV_SET_";
  for (const std::string& entry : settings) {
    const size_t equals = entry.find('=', 1);
    if (equals == std::string::npos) continue;
    const std::string name = entry.substr(0, equals);
    if (name.compare(0, prefix.size(), prefix) == 0) {
      SetEnvironmentVariableA(name.substr(prefix.size()).c_str(), entry.c_str() + equals + 1);
      SetEnvironmentVariableA(name.c_str(), nullptr);
    } else if (name == "QBENV_UNSET") {
      std::string names = entry.substr(equals + 1) + ";";
      for (size_t from = 0, end; (end = names.find(';', from)) != std::string::npos; from = end + 1)
        if (end > from) SetEnvironmentVariableA(names.substr(from, end - from).c_str(), nullptr);
      SetEnvironmentVariableA(name.c_str(), nullptr);
    }
  }
  // Our own name is the first word: up to a blank outside double quotes.
  const char* rest = GetCommandLineA();
  bool quoted = false;
  for (; *rest != '\0'; ++rest) {
    if (*rest == '"') quoted = !quoted;
    else if ((*rest == ' ' || *rest == '\t') && !quoted) break;
  }
  while (*rest == ' ' || *rest == '\t') ++rest;
  std::string commandLine = rest;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  // Wine under load now and then fails to start a process with an internal
  // error; another try starts it.
  BOOL started = FALSE;
  for (int attempt = 0; attempt < 5 && !started; ++attempt) {
    started = CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                             &process);
    if (!started && GetLastError() != ERROR_INTERNAL_ERROR) break;
    if (!started) Sleep(200);
  }
  if (!started) {
    std::fprintf(stderr, "with_env: cannot start %s (error %lu)\n", commandLine.c_str(), GetLastError());
    return 126;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 1;
  GetExitCodeProcess(process.hProcess, &code);
  return static_cast<int>(code);
}
