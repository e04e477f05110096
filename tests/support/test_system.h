// What the tests need of the system beyond the C++ library: the process id, a scratch folder, a named
// pipe, and running a program with its output in files. One implementation per system is built.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace vxtest {

int ProcessId();

// Sets the environment variable `name` of this process to `value`, or removes it.
void SetEnvironment(const char* name, const char* value);
void RemoveFromEnvironment(const char* name);

// Creates a fresh, empty folder under the system's temporary folder; an empty path when it cannot.
std::filesystem::path MakeScratchFolder();

// A fresh, empty folder under the system's temporary folder, removed at the end of the test.
class ScratchFolder {
 public:
  ScratchFolder() : path_(MakeScratchFolder()) {}
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Makes `link` show the file or folder `target`: a symbolic link, or on Windows (where links need a
// privilege, and Wine has none) a copy.
void LinkOrCopy(const std::filesystem::path& target, const std::filesystem::path& link);

// Copies the folder `from` with everything below it to `to`, as a plug-in folder is copied while other
// tests run the program on it: a file saved there at the same time (its temporary ".saving-" file,
// renamed over the file it replaces as the copy goes) is left out or taken as it is found, never a failure.
void CopyLiveFolder(const std::filesystem::path& from, const std::filesystem::path& to);

// Creates a named pipe (a FIFO) at `path`; false where the system has none in its file system (Windows).
bool MakeNamedPipe(const std::filesystem::path& path);

// Runs `program` with `arguments` (quoted as for a POSIX shell: words, '...' and "..." strings) in
// `folder`, its standard output and error going to the files `out` and `err`, with at most `memoryBytes`
// of memory when that is not 0 (its address space on POSIX systems, its committed memory on Windows).
// Answers the exit code, or -1 when it did not end by exiting.
int RunInFolder(const std::string& program, const std::string& arguments, const std::filesystem::path& folder,
                const std::filesystem::path& out, const std::filesystem::path& err, std::uint64_t memoryBytes = 0);

// False where RunInFolder's memory bound is not enforced: Wine accepts a job object's memory limit and
// ignores it (Windows itself enforces it), and qemu-user does the same with an address-space limit.
bool ChildMemoryIsBounded();

// The words of `arguments` as a POSIX shell splits them.
std::vector<std::string> ShellWords(const std::string& arguments);

}  // namespace vxtest
