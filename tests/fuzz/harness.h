// What every fuzz target shares: a private folder to work in, the input
// written to a file there, and a way to run the program's code so that its
// stops come back to the target instead of ending the process.
//
// The stop: the fuzz build defines QB_STOP_THROWS, so dos::EndProgram
// flushes the files as always and then throws dos::ProgramStop instead of
// exiting. RunUntilStop catches it and closes every file, so the next input
// starts with an empty file table, as a fresh process would.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/files.h"
#include "common/system.h"

namespace fuzz {

// Once per process: a fresh temporary folder becomes the current directory
// (removed at exit), and standard input reads the null device (a prompt
// gets an empty answer). libFuzzer's own paths must therefore be absolute.
void EnterPrivateFolder();

// The program's arguments, as dos::CommandTail will give them.
void SetArguments(std::initializer_list<std::string_view> arguments);

// The file (a DOS name in the private folder) holds exactly these bytes.
void WriteInput(std::string_view name, std::string_view bytes);

// The file's whole content, "" when it cannot be read.
std::string ReadOutput(std::string_view name);

// Runs the step; the exit code when the program stopped, -1 when the step
// returned. Either way every file is closed afterwards.
constexpr int kReturned = -1;
template <typename Step>
int RunUntilStop(Step&& step) {
  int result = kReturned;
  try {
    step();
  } catch (const dos::ProgramStop& stop) {
    result = stop.exitCode;
  }
  dos::CloseFile();
  return result;
}

}  // namespace fuzz
