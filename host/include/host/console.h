// The host console and the application-output channel. Every line is captured so tests and the host
// program can read back what the modules printed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace host {

// One console line.
void ConsolePrint(const std::string& line);
// The application-output channel: the line plus the source position of the call that printed it.
void ApplicationOutput(const std::string& line, const char* file, int sourceLine);

struct ApplicationOutputLine {
  std::string text;
  std::string file;
  int line = 0;
};

std::vector<std::string> ConsoleLines();
std::vector<ApplicationOutputLine> ApplicationOutputLines();
void ClearConsole();
// When on, console and application-output lines are also written to stdout as they arrive.
void SetConsoleEcho(bool on);

// The host's decimal conversions. A double is written with up to 6 significant digits ("%g" style),
// the host's default setting; an int32 in plain decimal.
std::string FloatToString(double value);
std::string IntToString(std::int32_t value);

}  // namespace host
