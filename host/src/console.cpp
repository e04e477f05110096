#include "host/console.h"

#include <atomic>
#include <cstdio>
#include <string>
#include <utility>

#include "recorded_list.h"

namespace host {
namespace {

RecordedList<std::string> gLines;
RecordedList<ApplicationOutputLine> gAppLines;
std::atomic<bool> gEcho = false;
thread_local ConsoleSource* tSource = nullptr;
std::function<std::string(const std::string&)> gEchoShown;

void Echo(const std::string& line) {
  if (!gEcho) return;
  std::printf("%s\n", gEchoShown ? gEchoShown(line).c_str() : line.c_str());
}

}  // namespace

void ConsolePrint(const std::string& line) {
  if (tSource != nullptr) tSource->Record(line);
  gLines.Add(line);
  Echo(line);
}

void ApplicationOutput(const std::string& line, const char* file, int sourceLine) {
  gAppLines.Add({line, file != nullptr ? file : "", sourceLine});
  Echo(line);
}

std::vector<std::string> ConsoleLines() { return gLines.Copy(); }

ConsoleSource::ConsoleSource() : outer_(tSource) { tSource = this; }

ConsoleSource::~ConsoleSource() { tSource = outer_; }

std::vector<ApplicationOutputLine> ApplicationOutputLines() { return gAppLines.Copy(); }

void ClearConsole() {
  gLines.Clear();
  gAppLines.Clear();
}

void SetConsoleEcho(bool on) { gEcho = on; }

void SetConsoleEchoShown(std::function<std::string(const std::string&)> shown) { gEchoShown = std::move(shown); }

std::string FloatToString(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%g", value);
  return buffer;
}

std::string IntToString(std::int32_t value) {
  return std::to_string(value);
}

}  // namespace host
