#include "host/console.h"

#include <cstdio>
#include <mutex>

namespace host {
namespace {

std::mutex gMutex;
std::vector<std::string> gLines;
std::vector<ApplicationOutputLine> gAppLines;
bool gEcho = false;
thread_local ConsoleSource* tSource = nullptr;

}  // namespace

void ConsolePrint(const std::string& line) {
  if (tSource != nullptr) tSource->Record(line);
  std::lock_guard lock(gMutex);
  gLines.push_back(line);
  if (gEcho) std::printf("%s\n", line.c_str());
}

void ApplicationOutput(const std::string& line, const char* file, int sourceLine) {
  std::lock_guard lock(gMutex);
  gAppLines.push_back({line, file != nullptr ? file : "", sourceLine});
  if (gEcho) std::printf("%s\n", line.c_str());
}

std::vector<std::string> ConsoleLines() {
  std::lock_guard lock(gMutex);
  return gLines;
}

ConsoleSource::ConsoleSource() : outer_(tSource) { tSource = this; }

ConsoleSource::~ConsoleSource() { tSource = outer_; }

std::vector<ApplicationOutputLine> ApplicationOutputLines() {
  std::lock_guard lock(gMutex);
  return gAppLines;
}

void ClearConsole() {
  std::lock_guard lock(gMutex);
  gLines.clear();
  gAppLines.clear();
}

void SetConsoleEcho(bool on) {
  std::lock_guard lock(gMutex);
  gEcho = on;
}

std::string FloatToString(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%g", value);
  return buffer;
}

std::string IntToString(std::int32_t value) {
  return std::to_string(value);
}

}  // namespace host
