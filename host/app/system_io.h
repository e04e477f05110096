// The system's calls for files, the process and its console that the host program needs beyond the C++
// library: POSIX calls, or their Windows counterparts. One implementation is built, chosen by the build for
// the target system. Failures set errno, so that messages give the system's reason the same way on both.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace vxhost {

enum class FileKind { kRegular, kFolder, kOther };

// Opens `path` for reading without waiting for a writer when it is a pipe; -1 on failure.
int OpenFileToRead(const std::string& path);
// Creates or empties `path` for writing; -1 on failure. While open, the file can still be removed.
int OpenFileToWrite(const std::string& path);
// What the open file is and its size in bytes; false on failure.
bool DescribeOpenFile(int file, FileKind& r_kind, std::int64_t& r_bytes);
// Reads or writes up to `bytes`: answers the bytes moved (0 at the end of a file), -1 on failure.
std::int64_t ReadFromFile(int file, char* r_data, std::size_t bytes);
std::int64_t WriteToFile(int file, const char* data, std::size_t bytes);
// Closes the file; false when what was written could not be stored.
bool CloseFile(int file);
// The file cache of written output counts as memory of the writer's memory control group until the
// system writes it out and drops it. StartWritingOut starts writing the `bytes` from `from` of the open file
// out to its disk without waiting; DropWrittenOut waits until they are written and lets the system drop
// them from its cache. Neither fails: a system that cannot keeps them cached as before.
void StartWritingOut(int file, std::int64_t from, std::int64_t bytes);
void DropWrittenOut(int file, std::int64_t from, std::int64_t bytes);
// Writing a large file through the file cache costs the writer the file system's block allocation for
// every page written; ReserveFileSpace gives the open file its disk blocks for the `bytes` from `from`
// beforehand, in one call, without changing its size, and GiveBackFileSpace gives back whatever of those
// lies beyond its end once written. Neither fails: a system that cannot reserves nothing.
void ReserveFileSpace(int file, std::int64_t from, std::int64_t bytes);
void GiveBackFileSpace(int file);

// Which file a path names whatever its spelling (links, "..", hard links): its device and its number there.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t file = 0;
  auto operator<=>(const FileIdentity&) const = default;
};
// The identity of the file at `path` (links followed) or of an open file; false when there is none.
bool IdentifyFile(const std::string& path, FileIdentity& r_identity);
bool IdentifyOpenFile(int file, FileIdentity& r_identity);

// A run's lock on a folder, from LockFolder until UnlockFolder or the process's end however it ends:
// LockFolder waits while another process holds the folder's lock. kNoFolderLock where it cannot be
// taken (no such folder, a file system that keeps no locks).
using FolderLockHandle = std::intptr_t;
inline constexpr FolderLockHandle kNoFolderLock = -1;
FolderLockHandle LockFolder(const std::string& path);
void UnlockFolder(FolderLockHandle lock);

// Safe to call from an interrupt handler: they take no lock and allocate nothing.
void RemoveFileNow(const char* path);
void RemoveFolderNow(const char* path);  // only when it is empty
// Removes the folder and everything in it, never following a link out of it.
void RemoveFolderTreeNow(const char* path);
void WriteToStandardError(const char* text);

// The bytes the process may still take once `threads` more threads run: the memory the system has
// available for new work, or less where the process's address-space limit leaves less (there each thread
// also reserves address space for its stack) or its memory control groups leave less; 0 when the system
// does not tell.
std::uint64_t MemoryLeftForTheProcess(unsigned threads);
// The process's address-space limit in bytes; 0 when it has none.
std::uint64_t AddressSpaceLimit();
// The bytes the process's memory control groups leave its anonymous memory (MemoryGroupRoom of
// memory_group.h, for this process now); nullopt when none limits memory or the system has none.
std::optional<std::uint64_t> RoomInTheMemoryGroups();
// The cores the process may run on (its affinity); 0 when the system does not tell.
unsigned CoresTheProcessMayRunOn();
// The cores its control group's CPU limit allows, the least over the groups it is in and their parents;
// 0 when none is set.
unsigned CoresOfCpuLimit();

// Takes the place of a standard stream the program was started without (`>&-`) with one that fails every
// use as a closed one does: otherwise the next file the run opens gets its number, and text meant for the
// stream (a summary, a console line) would be written into an output file.
void HoldClosedStandardStreams();

// Makes a write past the process's file-size limit (`ulimit -f`, `prlimit --fsize`) fail with its
// error (EFBIG), as a full disk does, instead of ending the process with SIGXFSZ: the run then says so and
// removes what it wrote. Stays so for a new run of the program.
void FailWritesPastTheFileSizeLimit();

// Where the process's soft CPU time limit is its hard one (`ulimit -t` sets both), lowers the soft one by a
// second: the hard limit kills outright (SIGKILL), which nothing can handle, while the soft one's SIGXCPU
// ends the run as an interrupt does, removing what it made.
void SignalBeforeTheHardCpuLimit();

// Replaces the process with a new run of this program given `arguments` (argv, ending in nullptr);
// returns only when it cannot.
void RunProgramAgain(char* const* arguments);

int ProcessId();
// Whether stderr is a terminal that takes the control codes that redraw a line in place: not where TERM
// is "dumb" or unset (an editor's shell, a terminal that prints every byte it gets).
bool StandardErrorRedrawsLines();

// The standard input as a file to read (ReadFromFile), its bytes as they come.
int StandardInput();
// Makes reading the open file wait for data that has not come yet (a pipe whose writer is still at work)
// instead of failing; false on failure.
bool WaitForDataWhenReading(int file);

}  // namespace vxhost
