/*
 * Runs programs and prepares folders for the tests through the Win32 API. RunInFolder splits the
 * shell-style argument string with ShellWords, quotes each word again with CommandLineWord, and
 * gives the child output files opened by InheritedFile. The child is created suspended, so that a
 * job object can bound its memory before its code runs. A counter shared by calls of
 * MakeScratchFolder helps to keep folder names distinct.
 */
#include <windows.h>

#include <cstdlib>

#include "support/test_system.h"

namespace vxtest {
namespace {

// `word` as one argument of a Windows command line, as the C runtime's parser reads it back: quoted, with
// the backslashes before a quote (and before the closing quote) doubled.
std::string CommandLineWord(const std::string& word) {
  std::string quoted = "\"";
  std::size_t backslashes = 0;
  for (const char c : word) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    // Backslashes are held back until the next character shows their meaning. One backslash before
    // a quote becomes three, so the parser reads back a backslash and a literal quote; before any
    // other character the count is unchanged.
    quoted.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
    backslashes = 0;
    quoted += c;
  }
  // A word ending in one backslash gets two here; otherwise the closing quote would be read as
  // part of the word.
  quoted.append(2 * backslashes, '\\');
  return quoted + "\"";
}

// A file handle the child inherits as its standard output or error.
HANDLE InheritedFile(const std::filesystem::path& path) {
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  return CreateFileA(path.string().c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                     &inherit, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

int ProcessId() { return static_cast<int>(GetCurrentProcessId()); }

// Through the C runtime, whose copy of the environment std::getenv reads; an empty value removes.
void SetEnvironment(const char* name, const char* value) { _putenv_s(name, value); }

void RemoveFromEnvironment(const char* name) { _putenv_s(name, ""); }

std::filesystem::path MakeScratchFolder() {
  static unsigned made = 0;
  const std::filesystem::path base = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    // The process id separates test processes running side by side, and the counter separates
    // calls within one clock tick. CreateDirectoryA fails on an existing name, which leads to
    // another attempt with a new counter value.
    const std::filesystem::path folder = base / ("vxhost-test-" + std::to_string(GetCurrentProcessId()) + "-" +
                                                 std::to_string(GetTickCount64()) + "-" + std::to_string(made++));
    if (CreateDirectoryA(folder.string().c_str(), nullptr)) return folder;
  }
  return {};
}

void LinkOrCopy(const std::filesystem::path& target, const std::filesystem::path& link) {
  std::filesystem::copy(target, link, std::filesystem::copy_options::recursive);
}

bool MakeNamedPipe(const std::filesystem::path&) { return false; }

bool ChildMemoryIsBounded() {
  // Wine's own ntdll tells it apart from Windows by this export.
  const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
  return ntdll == nullptr || GetProcAddress(ntdll, "wine_get_version") == nullptr;
}

int RunInFolder(const std::string& program, const std::string& arguments, const std::filesystem::path& folder,
                const std::filesystem::path& out, const std::filesystem::path& err, std::uint64_t memoryBytes) {
  std::string commandLine = CommandLineWord(program);
  for (const std::string& word : ShellWords(arguments)) commandLine += " " + CommandLineWord(word);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = InheritedFile(out);
  startup.hStdError = InheritedFile(err);
  PROCESS_INFORMATION child{};
  // With no application name given, the first quoted word of the command line names the program.
  const BOOL started = CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE, CREATE_SUSPENDED, nullptr,
                                      folder.string().c_str(), &startup, &child);
  // The child holds its own inherited handles, so the parent's are closed whether or not the start
  // succeeded.
  CloseHandle(startup.hStdOutput);
  CloseHandle(startup.hStdError);
  if (!started) return -1;
  HANDLE job = nullptr;
  if (memoryBytes != 0) {
    job = CreateJobObjectA(nullptr, nullptr);
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limit{};
    limit.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_PROCESS_MEMORY;
    limit.ProcessMemoryLimit = memoryBytes;
    SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limit, sizeof limit);
    AssignProcessToJobObject(job, child.hProcess);
  }
  // The job is in place by now, so no allocation of the program escapes its limit where the system
  // enforces it.
  ResumeThread(child.hThread);
  WaitForSingleObject(child.hProcess, INFINITE);
  DWORD code = 0;
  GetExitCodeProcess(child.hProcess, &code);
  CloseHandle(child.hThread);
  CloseHandle(child.hProcess);
  if (job != nullptr) CloseHandle(job);
  return static_cast<int>(code);
}

}  // namespace vxtest
