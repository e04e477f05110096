#include "pack_preset_file.h"

#include <memory>

#include "host/console.h"
#include "host/events.h"
#include "host/messages.h"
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
  Refuse(path, "is " + std::to_string(file.GetLength()) + " bytes long; a preset needs " + std::to_string(needed) +
                   " bytes");
  return false;
}

// Reads the values in order, each stored as soon as it is read; renames the object after the file and
// tells it and the editor. False when a read fails (the values before it are stored).
bool ReadInto(host::BaseObject& object, const PresetFormat& format, host::BaseFile& file, const host::Filename& path) {
  for (const PresetOrderEntry& entry : format.order) {
    if (!ReadValue(file, object.Data(), entry)) return false;
  }
  file.Close();
  object.SetName(path.GetFile());
  host::SendObjectMessage(object, host::HOST_MSG_UPDATE);
  host::PostUpdateEvent();
  return true;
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
  if (format.userLoadSeedId) object.Data().SetInt32(*format.userLoadSeedId, format.userLoadSeedValue);
  return ReadInto(object, format, *file, path) ? PresetLoad::kLoaded : PresetLoad::kNotLoaded;
}

bool LoadPresetFile(host::BaseObject& object, const PresetFormat& format, const host::Filename& path) {
  std::unique_ptr<host::BaseFile> file = Open(path);
  if (!file || !HoldsTheOrder(format, *file, path)) return false;
  return ReadInto(object, format, *file, path);
}

bool PresetFileIsUsable(const PresetFormat& format, const host::Filename& path) {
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
  return HoldsTheOrder(format, *file, path);
}

}  // namespace sylvanset
