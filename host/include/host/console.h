// The host console and the application-output channel. Every line is captured so tests and the host
// program can read back what the modules printed.
#pragma once

#include <cstdint>
#include <functional>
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

// Collects the console lines printed on the calling thread during its lifetime (they are printed as
// always). The evaluation opens one around every output pass and keeps what the pass printed with the
// object (BaseObject::BuildMessages), so that a front end can tell which object printed what while passes
// run on several threads. Scopes nest; the innermost collects the lines.
class ConsoleSource {
 public:
  ConsoleSource();
  ~ConsoleSource();
  ConsoleSource(const ConsoleSource&) = delete;
  ConsoleSource& operator=(const ConsoleSource&) = delete;

  // The console lines printed on this thread since the scope began, in order.
  const std::vector<std::string>& Lines() const { return lines_; }
  // The lines, for the caller to keep with the object: an echo that holds them back for the front end
  // (PassLines::kReportedByTheFrontEnd) then leaves them to it. Lines not taken are echoed when the scope
  // ends.
  std::vector<std::string> Take();

 private:
  friend void ConsolePrint(const std::string& line);
  void Record(const std::string& line) { lines_.push_back(line); }

  std::vector<std::string> lines_;
  ConsoleSource* outer_;
};
std::vector<ApplicationOutputLine> ApplicationOutputLines();
void ClearConsole();
enum class PassLines {
  kEchoed,                // echoed as they arrive, like every other line
  kReportedByTheFrontEnd  // kept with their object only (BuildMessages): the front end reports them
};
// When on, console and application-output lines are also written to stderr as they arrive, except, with
// PassLines::kReportedByTheFrontEnd, the lines an output pass prints: a front end that reports them
// with their object (a generator that built nothing and why) shows each once.
void SetConsoleEcho(bool on, PassLines passLines = PassLines::kEchoed);
// The echo writes what `shown` makes of each line (none: the line as it is): a front end that runs the
// modules from a copy of their folder names the folder its user gave. Set it before modules print.
void SetConsoleEchoShown(std::function<std::string(const std::string&)> shown);

// The host's decimal conversions. A double is written with up to 6 significant digits ("%g" style),
// the host's default setting; an int32 in plain decimal.
std::string FloatToString(double value);
std::string IntToString(std::int32_t value);

}  // namespace host
