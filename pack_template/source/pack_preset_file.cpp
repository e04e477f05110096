#include "pack_preset_file.h"

#include <memory>

#include "host/console.h"
#include "host/description_limits.h"
#include "host/events.h"
#include "host/messages.h"
#include "host/plugin_objects.h"
#include "host/status_bar.h"
#include "pack_paths.h"

namespace sylvanset {
namespace {

constexpr std::uint32_t kTypeCode = host::FourCharCode("C4DC");
constexpr std::uint32_t kCreatorCode = host::FourCharCode("C4D1");
constexpr const char* kSaveTitle = "Save Preset";
constexpr const char* kLoadTitle = "My_Preset_";
constexpr const char* kLoadProposal = "Select Your Preset";

host::Filename UserPresetFolder(const PresetFormat& format) {
  host::Filename folder = PresetsFolder();
  return format.userFolder.empty() ? folder : folder + format.userFolder;
}

bool WriteValue(host::BaseFile& file, const host::BaseContainer& data, const PresetOrderEntry& entry) {
  switch (entry.type) {
    case PresetValueType::kBool: return file.WriteBool(data.GetBool(entry.id, false));
    case PresetValueType::kInt32: return file.WriteInt32(data.GetInt32(entry.id, 0));
    case PresetValueType::kFloat32: return file.WriteFloat32(static_cast<float>(data.GetFloat(entry.id, 0.0)));
  }
  return false;
}

bool ReadValue(host::BaseFile& file, host::BaseContainer& data, const PresetOrderEntry& entry) {
  switch (entry.type) {
    case PresetValueType::kBool: {
      bool value = false;
      if (!file.ReadBool(value)) return false;
      data.SetBool(entry.id, value);
      return true;
    }
    case PresetValueType::kInt32: {
      std::int32_t value = 0;
      if (!file.ReadInt32(value)) return false;
      data.SetInt32(entry.id, value);
      return true;
    }
    case PresetValueType::kFloat32: {
      float value = 0.0f;
      if (!file.ReadFloat32(value)) return false;
      data.SetFloat(entry.id, static_cast<double>(value));
      return true;
    }
  }
  return false;
}

std::unique_ptr<host::BaseFile> Open(const host::Filename& path) {
  std::unique_ptr<host::BaseFile> file = host::BaseFile::Alloc();
  if (!file || !file->Open(path, host::HOST_FILE_READ, host::HOST_FILE_ERROR_DIALOG_NOT_OPEN,
                           host::HOST_BYTE_ORDER_INTEL, kTypeCode, kCreatorCode)) {
    return nullptr;
  }
  return file;
}

// The status bar and the console say why the preset file at `path` is not loaded.
void Refuse(const host::Filename& path, const std::string& why) {
  const std::string refusal = "The preset file \"" + path.GetString() + "\" " + why + ". Nothing was loaded.";
  host::SetStatusText(refusal);
  host::ConsolePrint(refusal);
}

// True when the open file holds the whole order; otherwise the status bar and the console say why nothing
// is loaded.
bool HoldsTheOrder(const PresetFormat& format, const host::BaseFile& file, const host::Filename& path) {
  const std::int64_t needed = PresetFileSize(format.order);
  if (file.GetLength() >= needed) return true;
  Refuse(path,
         "is " + std::to_string(file.GetLength()) + " bytes long; a preset needs " + std::to_string(needed) + " bytes");
  return false;
}

float RoundToFloat32(double value) { return static_cast<float>(value); }
double Float32Rounded(double value) { return static_cast<double>(RoundToFloat32(value)); }

// Reads the whole order into `values`. False when a read fails.
bool ReadValues(const PresetFormat& format, host::BaseFile& file, host::BaseContainer& values) {
  for (const PresetOrderEntry& entry : format.order) {
    if (!ReadValue(file, values, entry)) return false;
  }
  return true;
}

// The file's values meet the holds a scene's values meet before any builder sees them: a number at all,
// within the limits the generator's description declares, one of a cycle's entries. A float is compared
// with limits rounded to single precision, as the file stores them, so a saved limit reads back as itself.
// True when every value holds; otherwise the status bar and the console name the setting and its value.
bool ValuesHold(const PresetFormat& format, const host::BaseContainer& values, const host::Description& description,
                const host::Filename& path) {
  for (const PresetOrderEntry& entry : format.order) {
    if (entry.type == PresetValueType::kBool) continue;
    const host::DescEntry* described = description.Find(entry.id);
    if (described == nullptr) continue;
    const bool isFloat = entry.type == PresetValueType::kFloat32;
    const double value = isFloat ? values.GetFloat(entry.id) : double(values.GetInt32(entry.id));
    const std::optional<std::string> refusal = host::HoldRefusal(*described, value, isFloat ? Float32Rounded : nullptr);
    if (!refusal) continue;
    Refuse(path, "holds " + host::ShownNumber(value) + " for " + std::string(entry.name) + ", which " + *refusal);
    return false;
  }
  return true;
}

// Reads and holds the file's values, for an object described by `description`: kNotLoaded when a read fails,
// kRefused (with the reason told) when a value does not hold.
PresetLoad ReadHeldValues(const PresetFormat& format, host::BaseFile& file, const host::Description& description,
                          const host::Filename& path, host::BaseContainer& values) {
  if (!ReadValues(format, file, values)) return PresetLoad::kNotLoaded;
  return ValuesHold(format, values, description, path) ? PresetLoad::kLoaded : PresetLoad::kRefused;
}

// Reads the values in order and stores them once all are read and hold (after the user load's seed, when
// `seeded`); renames the object after the file and tells it and the editor. False, with the object
// unchanged, when a read fails (kNotLoaded) or a value does not hold (kRefused).
PresetLoad ReadInto(host::BaseObject& object, const PresetFormat& format, host::BaseFile& file,
                    const host::Filename& path, bool seeded = false) {
  host::Description description;
  host::LoadObjectDescription(object, description);
  host::BaseContainer values;
  if (const PresetLoad read = ReadHeldValues(format, file, description, path, values); read != PresetLoad::kLoaded) {
    return read;
  }
  file.Close();
  if (seeded && format.userLoadSeedId) object.Data().SetInt32(*format.userLoadSeedId, format.userLoadSeedValue);
  for (const PresetOrderEntry& entry : format.order) values.CopyEntryTo(entry.id, object.Data(), entry.id);
  object.SetName(path.GetFile());
  host::SendObjectMessage(object, host::HOST_MSG_UPDATE);
  host::PostUpdateEvent();
  return PresetLoad::kLoaded;
}

}  // namespace

std::int64_t PresetFileSize(std::span<const PresetOrderEntry> order) {
  std::int64_t size = 0;
  for (const PresetOrderEntry& entry : order) size += PresetValueBytes(entry.type);
  return size;
}

std::string SingleComponent(const std::string& name) {
  const std::size_t slash = name.find_last_of("/\\");
  std::string last = slash == std::string::npos ? name : name.substr(slash + 1);
  if (last == "." || last == "..") last.clear();
  return last;
}

bool SavePresetFile(host::BaseObject& object, const PresetFormat& format) {
  host::Filename path = UserPresetFolder(format) + SingleComponent(object.GetName());
  if (!host::FileSelect(path, host::HOST_FILE_DIALOG_SAVE, kSaveTitle)) return false;
  std::unique_ptr<host::BaseFile> file = host::BaseFile::Alloc();
  if (!file || !file->Open(path, host::HOST_FILE_WRITE, host::HOST_FILE_ERROR_DIALOG, host::HOST_BYTE_ORDER_INTEL,
                           kTypeCode, kCreatorCode)) {
    return false;
  }
  bool written = true;
  for (const PresetOrderEntry& entry : format.order) written = WriteValue(*file, object.Data(), entry) && written;
  return file->Close() && written;
}

PresetLoad LoadUserPresetFile(host::BaseObject& object, const PresetFormat& format) {
  host::Filename path = UserPresetFolder(format) + kLoadProposal;
  if (!host::FileSelect(path, host::HOST_FILE_DIALOG_LOAD, kLoadTitle)) return PresetLoad::kNotLoaded;
  std::unique_ptr<host::BaseFile> file = Open(path);
  if (!file) return PresetLoad::kNotLoaded;
  if (!HoldsTheOrder(format, *file, path)) return PresetLoad::kTooShort;
  return ReadInto(object, format, *file, path, true);
}

bool LoadPresetFile(host::BaseObject& object, const PresetFormat& format, const host::Filename& path) {
  std::unique_ptr<host::BaseFile> file = Open(path);
  if (!file || !HoldsTheOrder(format, *file, path)) return false;
  return ReadInto(object, format, *file, path) == PresetLoad::kLoaded;
}

bool PresetFileIsUsable(const PresetFormat& format, const host::Filename& path, std::int32_t generatorType) {
  std::unique_ptr<host::BaseFile> file = host::BaseFile::Alloc();
  if (!file) {
    Refuse(path, "cannot be opened: the host has no memory for it");
    return false;
  }
  if (!file->Open(path, host::HOST_FILE_READ, host::HOST_FILE_ERROR_DIALOG_NOT_OPEN, host::HOST_BYTE_ORDER_INTEL,
                  kTypeCode, kCreatorCode)) {
    Refuse(path, "cannot be opened: " + file->OpenFailure());
    return false;
  }
  if (!HoldsTheOrder(format, *file, path)) return false;
  host::Description description;
  const std::unique_ptr<host::BaseObject> fresh = host::AllocObject(generatorType);
  if (fresh) host::LoadObjectDescription(*fresh, description);
  host::BaseContainer values;
  return ReadHeldValues(format, *file, description, path, values) == PresetLoad::kLoaded;
}

}  // namespace sylvanset
