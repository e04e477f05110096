#include "host/registry.h"

#include <algorithm>
#include <atomic>
#include <list>
#include <mutex>

#include "host/bitmap.h"

namespace host {
namespace {

std::mutex gMutex;
std::list<PluginRecord> gPlugins;  // a list keeps found records in place
std::atomic<std::int64_t> gLibraryLookups{0};
std::int32_t gRefusedId = 0;
std::string gRegisteringModule;

bool Add(PluginRecord record) {
  std::lock_guard lock(gMutex);
  if (record.id == gRefusedId && gRefusedId != 0) return false;
  for (const PluginRecord& p : gPlugins) {
    if (p.id == record.id && p.type == record.type) return false;
  }
  record.module = gRegisteringModule;
  gPlugins.push_back(std::move(record));
  return true;
}

}  // namespace

bool RegisterObjectPlugin(std::int32_t id, const std::string& name, std::int32_t info,
                          NodeDataAllocator allocator, const std::string& descriptionName,
                          const BaseBitmap* icon, std::int32_t level) {
  PluginRecord record;
  record.type = HOST_PLUGIN_TYPE_OBJECT;
  record.id = id;
  record.name = name;
  record.info = info;
  record.allocator = allocator;
  record.descriptionName = descriptionName;
  if (icon != nullptr && icon->Loaded()) record.iconPath = icon->Path();
  record.level = level;
  return Add(std::move(record));
}

bool RegisterLibrary(std::int32_t id, void* record) {
  if (record == nullptr) return false;
  PluginRecord r;
  r.type = HOST_PLUGIN_TYPE_LIBRARY;
  r.id = id;
  r.libraryRecord = record;
  return Add(std::move(r));
}

const PluginRecord* FindPlugin(std::int32_t id, std::int32_t type) {
  std::lock_guard lock(gMutex);
  for (const PluginRecord& p : gPlugins) {
    if (p.id == id && (type == HOST_PLUGIN_TYPE_ANY || p.type == type)) return &p;
  }
  return nullptr;
}

void* FindLibrary(std::int32_t id) {
  ++gLibraryLookups;
  const PluginRecord* p = FindPlugin(id, HOST_PLUGIN_TYPE_LIBRARY);
  return p != nullptr ? p->libraryRecord : nullptr;
}

std::int64_t LibraryLookupCount() {
  return gLibraryLookups.load();
}

std::vector<PluginRecord> RegisteredPlugins() {
  std::lock_guard lock(gMutex);
  return {gPlugins.begin(), gPlugins.end()};
}

void ResetRegistry() {
  std::lock_guard lock(gMutex);
  gPlugins.clear();
  gRefusedId = 0;
  gLibraryLookups = 0;
}

void RefuseRegistrationOf(std::int32_t id) {
  std::lock_guard lock(gMutex);
  gRefusedId = id;
}

void UnregisterModule(const std::string& module) {
  std::lock_guard lock(gMutex);
  std::erase_if(gPlugins, [&](const PluginRecord& p) { return p.module == module; });
}

void SetRegisteringModule(const std::string& module) {
  std::lock_guard lock(gMutex);
  gRegisteringModule = module;
}

}  // namespace host
