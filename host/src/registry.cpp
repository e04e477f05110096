/*
 * Keeps one process-wide list of plug-in records behind a mutex. The Register functions fill a
 * record and hand it to Add, which tests it and appends it under a single lock, so two threads
 * cannot both register the same plug-in. Records that leave with a command object are first moved
 * to a local list and destroyed once the lock is dropped. SetRegisteringModule has to be called
 * before a module registers its plug-ins, since Add stamps the current name on each record and
 * UnregisterModule finds them by it.
 */
#include "host/registry.h"

#include <algorithm>
#include <atomic>
#include <list>
#include <mutex>

#include "host/bitmap.h"
#include "host/node_data.h"

namespace host {
namespace {

std::mutex gMutex;
std::list<PluginRecord> gPlugins;  // a list keeps found records in place
std::atomic<std::int64_t> gLibraryLookups{0};
std::vector<std::int32_t> gMissingLibraries;
std::int32_t gRefusedId = 0;
std::string gRegisteringModule;

// Destroys the command objects of the released records, outside the lock: a destructor may call back.
void Release(std::list<PluginRecord>& released) {
  for (PluginRecord& p : released) {
    if (p.instance != nullptr) p.instance->Destroy(HOST_DESTROY_FREE_MEMORY);
  }
}

// The caller holds gMutex. An id is a duplicate only within its own type: an object plug-in and a
// command plug-in may both have id 5, but a second object plug-in with id 5 is refused.
bool Refused(const PluginRecord& record) {
  // Zero means that no id is refused, so a record with id 0 can fail only as a duplicate.
  if (record.id == gRefusedId && gRefusedId != 0) return true;
  for (const PluginRecord& p : gPlugins) {
    if (p.id == record.id && p.type == record.type) return true;
  }
  return false;
}

// Takes over the record's command object whatever the outcome: on refusal it is destroyed before
// false is returned, so the caller must not use it afterwards.
bool Add(PluginRecord record) {
  std::list<PluginRecord> released;
  {
    std::lock_guard lock(gMutex);
    if (!Refused(record)) {
      record.module = gRegisteringModule;
      gPlugins.push_back(std::move(record));
      return true;
    }
  }
  // The record is still whole here, as it is moved from only on the path that returns true.
  released.push_back(std::move(record));
  Release(released);
  return false;
}

// What every kind of plug-in record holds: its kind, id and name.
PluginRecord NewRecord(std::int32_t type, std::int32_t id, const std::string& name) {
  PluginRecord record;
  record.type = type;
  record.id = id;
  record.name = name;
  return record;
}

// What object and command plug-ins have besides: their info bits and their icon, when it loaded.
void SetInfoAndIcon(PluginRecord& record, std::int32_t info, const BaseBitmap* icon) {
  record.info = info;
  if (icon != nullptr && icon->Loaded()) record.iconPath = icon->Path();
}

}  // namespace

bool RegisterObjectPlugin(std::int32_t id, const std::string& name, std::int32_t info, NodeDataAllocator allocator,
                          const std::string& descriptionName, const BaseBitmap* icon, std::int32_t level) {
  PluginRecord record = NewRecord(HOST_PLUGIN_TYPE_OBJECT, id, name);
  SetInfoAndIcon(record, info, icon);
  record.allocator = allocator;
  record.descriptionName = descriptionName;
  record.level = level;
  return Add(std::move(record));
}

bool RegisterLibrary(std::int32_t id, void* record) {
  // A null record is turned away because FindLibrary returns null for a library that is not
  // registered.
  if (record == nullptr) return false;
  PluginRecord r = NewRecord(HOST_PLUGIN_TYPE_LIBRARY, id, {});
  r.libraryRecord = record;
  return Add(std::move(r));
}

bool RegisterCommandPlugin(std::int32_t id, const std::string& name, std::int32_t info, const BaseBitmap* icon,
                           const std::string& help, BaseData* command) {
  PluginRecord record = NewRecord(HOST_PLUGIN_TYPE_COMMAND, id, name);
  SetInfoAndIcon(record, info, icon);
  record.help = help;
  record.instance = command;
  // Returning before Add keeps command records without an object out of the list.
  if (command == nullptr) return false;
  return Add(std::move(record));
}

bool RegisterStandInPlugin(std::int32_t id, const std::string& name) {
  return Add(NewRecord(HOST_PLUGIN_TYPE_STAND_IN, id, name));
}

void UnregisterStandInPlugin(std::int32_t id) {
  std::lock_guard lock(gMutex);
  std::erase_if(gPlugins, [&](const PluginRecord& p) { return p.id == id && p.type == HOST_PLUGIN_TYPE_STAND_IN; });
}

// The pointer is used after the lock is gone. Adding or removing other records leaves it valid,
// but it dangles once its own record is unregistered or the registry is reset.
const PluginRecord* FindPlugin(std::int32_t id, std::int32_t type) {
  std::lock_guard lock(gMutex);
  for (const PluginRecord& p : gPlugins) {
    if (p.id == id && (type == HOST_PLUGIN_TYPE_ANY || p.type == type)) return &p;
  }
  return nullptr;
}

const PluginRecord* FindPluginByName(const std::string& name, std::int32_t type) {
  std::lock_guard lock(gMutex);
  for (const PluginRecord& p : gPlugins) {
    if (p.name == name && (type == HOST_PLUGIN_TYPE_ANY || p.type == type)) return &p;
  }
  return nullptr;
}

void* FindLibrary(std::int32_t id) {
  ++gLibraryLookups;
  // FindPlugin locks gMutex itself, and the mutex is not recursive, so this call has to come
  // before the lock below.
  const PluginRecord* p = FindPlugin(id, HOST_PLUGIN_TYPE_LIBRARY);
  if (p == nullptr) {
    std::lock_guard lock(gMutex);
    // Each missing id is noted once, in order of first lookup, while the lookup counter rises on
    // every call.
    if (std::find(gMissingLibraries.begin(), gMissingLibraries.end(), id) == gMissingLibraries.end()) {
      gMissingLibraries.push_back(id);
    }
  }
  return p != nullptr ? p->libraryRecord : nullptr;
}

std::int64_t LibraryLookupCount() { return gLibraryLookups.load(); }

std::vector<std::int32_t> MissingLibraries() {
  std::lock_guard lock(gMutex);
  return gMissingLibraries;
}

std::vector<PluginRecord> RegisteredPlugins() {
  std::lock_guard lock(gMutex);
  return {gPlugins.begin(), gPlugins.end()};
}

void ResetRegistry() {
  std::list<PluginRecord> released;
  {
    std::lock_guard lock(gMutex);
    released.swap(gPlugins);
    gRefusedId = 0;
    gLibraryLookups = 0;
    gMissingLibraries.clear();
  }
  Release(released);
}

void RefuseRegistrationOf(std::int32_t id) {
  std::lock_guard lock(gMutex);
  gRefusedId = id;
}

void UnregisterModule(const std::string& module) {
  std::list<PluginRecord> released;
  {
    std::lock_guard lock(gMutex);
    for (auto it = gPlugins.begin(); it != gPlugins.end();) {
      // The successor is taken before the splice, which moves the node into the other list;
      // stepping on from it afterwards would walk the released records instead.
      auto next = std::next(it);
      if (it->module == module) released.splice(released.end(), gPlugins, it);
      it = next;
    }
  }
  Release(released);
}

void SetRegisteringModule(const std::string& module) {
  std::lock_guard lock(gMutex);
  gRegisteringModule = module;
}

}  // namespace host
