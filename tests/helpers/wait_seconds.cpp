// Waits the number of seconds its argument gives (60 if none), then ends
// with 0: a host program that Ctrl-C ends, for the tests of what a run does
// when a program between its DOS commands is interrupted. On Windows it
// ends as Windows ends a program by Ctrl-C (Wine's own handling would end
// it with 0).
#include <chrono>
#include <cstdlib>
#include <thread>
#ifdef _WIN32
#include <windows.h>

static BOOL WINAPI EndByCtrlC(DWORD) { ExitProcess(0xC000013AUL); }
#endif

int main(int argc, char** argv) {
#ifdef _WIN32
  SetConsoleCtrlHandler(EndByCtrlC, TRUE);
#endif
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 60;
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  return 0;
}
