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
std::atomic<PassLines> gPassLines = PassLines::kEchoed;
thread_local ConsoleSource* tSource = nullptr;
std::function<std::string(const std::string&)> gEchoShown;

// Console lines are diagnostics, not results: they go to stderr, where they cannot mix with what a
// front end prints for its user to read or a script to parse.
void Echo(const std::string& line) {
  if (!gEcho) return;
  std::fprintf(stderr, "%s\n", gEchoShown ? gEchoShown(line).c_str() : line.c_str());
}

bool HoldsPassLines() { return gPassLines == PassLines::kReportedByTheFrontEnd; }

}  // namespace

void ConsolePrint(const std::string& line) {
  gLines.Add(line);
  if (tSource != nullptr) {
    tSource->Record(line);
    if (HoldsPassLines()) return;
  }
  Echo(line);
}

void ApplicationOutput(const std::string& line, const char* file, int sourceLine) {
  gAppLines.Add({line, file != nullptr ? file : "", sourceLine});
  Echo(line);
}

std::vector<std::string> ConsoleLines() { return gLines.Copy(); }

ConsoleSource::ConsoleSource() : outer_(tSource) { tSource = this; }

ConsoleSource::~ConsoleSource() {
  tSource = outer_;
  // Lines held back for a front end that nobody took (the pass ended by an exception) are shown now.
  if (HoldsPassLines()) {
    for (const std::string& line : lines_) Echo(line);
  }
}

std::vector<std::string> ConsoleSource::Take() { return std::exchange(lines_, {}); }

std::vector<ApplicationOutputLine> ApplicationOutputLines() { return gAppLines.Copy(); }

void ClearConsole() {
  gLines.Clear();
  gAppLines.Clear();
}

void SetConsoleEcho(bool on, PassLines passLines) {
  gEcho = on;
  gPassLines = passLines;
}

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
