#include "derived_names.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>

#include "commit_finisher.h"
#include "save_destinations.h"
#include "scene_runner.h"
#include "texture_export.h"

namespace vxhost {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kOwnerLineStart = "# written by vxhost for ";
// More than the longest file name, escaped whole, takes.
constexpr std::size_t kMaxOwnerLineBytes = 4096;

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7f; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The name the text after kOwnerLineStart holds, undoing MtlFirstLine's escapes; none when malformed.
std::optional<std::string> UnescapedName(std::string_view text) {
  std::string name;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      name += text[i];
    } else if (i + 1 < text.size() && text[i + 1] == '\\') {
      name += '\\';
      ++i;
    } else if (i + 3 < text.size() && text[i + 1] == 'x' && HexValue(text[i + 2]) >= 0 && HexValue(text[i + 3]) >= 0) {
      name += static_cast<char>(HexValue(text[i + 2]) * 16 + HexValue(text[i + 3]));
      i += 3;
    } else {
      return std::nullopt;
    }
  }
  return name;
}

// The first line of the file at `path` without its line end, or none when it has no line end soon.
std::optional<std::string> FirstLine(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string start(kMaxOwnerLineBytes, '\0');
  in.read(start.data(), static_cast<std::streamsize>(start.size()));
  start.resize(static_cast<std::size_t>(in.gcount()));
  const std::size_t end = start.find('\n');
  if (end == std::string::npos) return std::nullopt;
  return start.substr(0, end);
}

// The name of the OBJ beside it that the first line of the file at `path` names, when it is an MTL's first
// line (MtlFirstLine) and names a file.
std::optional<std::string> OwnerNamedIn(const fs::path& path) {
  const std::optional<std::string> line = FirstLine(path);
  if (!line || !line->starts_with(kOwnerLineStart)) return std::nullopt;
  std::optional<std::string> named = UnescapedName(std::string_view(*line).substr(kOwnerLineStart.size()));
  if (!named || named->empty() || fs::path(*named).filename() != fs::path(*named)) return std::nullopt;
  return named;
}

std::string MtlNameFor(const std::string& objFileName) { return fs::path(MtlPathFor(objFileName)).filename().string(); }

// The file name of the OBJ the MTL at `mtlPath` and its texture folder belong to: the one its first line
// names when this is that OBJ's own MTL, else the plain-named one.
std::string OwnerOf(const fs::path& mtlPath) {
  std::error_code ec;
  if (fs::is_regular_file(mtlPath, ec)) {
    const std::optional<std::string> named = OwnerNamedIn(mtlPath);
    if (named && MtlNameFor(*named) == mtlPath.filename().string()) return *named;
  }
  return mtlPath.stem().string() + ".obj";
}

// Whether the output `objPath` is there: its file, or the file of a frame of it ("<stem>_0001.obj").
bool OutputIsThere(const fs::path& objPath) {
  std::error_code ec;
  if (fs::is_regular_file(objPath, ec)) return true;
  const fs::path folder = objPath.parent_path().empty() ? fs::path(".") : objPath.parent_path();
  const std::string start = objPath.stem().string() + "_";
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!name.starts_with(start) || !name.ends_with(".obj")) continue;
    const char* first = name.data() + start.size();
    const char* last = name.data() + name.size() - 4;
    std::int32_t frame = 0;
    const auto [stop, error] = std::from_chars(first, last, frame);
    if (error != std::errc{} || stop != last) continue;
    if (fs::path(FramePath(objPath.string(), frame)).filename() == it->path().filename() &&
        fs::is_regular_file(it->path(), ec)) {
      return true;
    }
  }
  return false;
}

// The other OBJ beside `objPath` whose MTL a live run writes there (commit_journal.h: staged, or being
// put in place) when `objPath`'s MTL would be that one; empty when there is none.
std::string OtherRunWritingDerivedNames(const std::string& objPath, const std::string& ownRunToken) {
  const fs::path obj(objPath);
  const std::string mtlName = MtlNameFor(objPath);
  const std::string folder = obj.parent_path().empty() ? std::string(".") : obj.parent_path().string();
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end;
       !ec && it != end; it.increment(ec)) {
    std::error_code kind;
    if (!it->is_regular_file(kind)) continue;
    const std::optional<std::string> named = OwnerNamedIn(it->path());
    if (!named || *named == obj.filename().string() || MtlNameFor(*named) != mtlName) continue;
    if (ALiveRunWrites(folder, it->path().filename().string(), ownRunToken)) return (obj.parent_path() / *named).string();
  }
  return "";
}

// "the MTL 'a_b.mtl' and the texture folder 'a_b_textures'" that `objPath` writes.
std::string DerivedNames(const std::string& objPath) {
  const std::string mtl = MtlPathFor(objPath);
  return "the MTL '" + mtl + "' and the texture folder '" + TextureFolderFor(mtl) + "'";
}

}  // namespace

std::string MtlFirstLine(const std::string& objFileName) {
  std::string line(kOwnerLineStart);
  for (const char c : objFileName) {
    if (c == '\\') {
      line += "\\\\";
    } else if (IsControl(static_cast<unsigned char>(c))) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(c));
      line += escaped;
    } else {
      line += c;
    }
  }
  return line + "\n";
}

std::string OtherOwnerOfDerivedNames(const std::string& objPath) {
  const fs::path obj(objPath);
  const fs::path mtl = MtlPathFor(objPath);
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(mtl, ec)) && !fs::exists(fs::symlink_status(TextureFolderFor(mtl.string()), ec))) {
    return "";
  }
  const std::string owner = OwnerOf(mtl);
  const fs::path ownerPath = obj.parent_path() / owner;
  if (owner == obj.filename().string() || NameOneFile(ownerPath.string(), objPath) || !OutputIsThere(ownerPath)) {
    return "";
  }
  return ownerPath.string();
}

AppError RefuseDerivedNamesOfAnother(const std::string& objPath) {
  const std::string other = OtherOwnerOfDerivedNames(objPath);
  if (other.empty()) return {};
  return Fail(kExitUsage, "the output '" + objPath + "' would write " + DerivedNames(objPath) +
                              ", which are those of the output '" + other +
                              "' beside it (their names are made of the OBJ's name with its spaces and "
                              "control characters made '_'): choose another --out");
}

AppError RefuseDerivedNamesTakenMeanwhile(const std::string& objPath, const std::string& ownRunToken) {
  std::string other = OtherOwnerOfDerivedNames(objPath);
  std::string how = "has written";
  if (other.empty()) {
    other = OtherRunWritingDerivedNames(objPath, ownRunToken);
    how = "is writing";
  }
  if (other.empty()) return {};
  return Fail(kExitOutput, "another run " + how + " the output '" + other + "', and with it " + DerivedNames(objPath) +
                               " that the output '" + objPath +
                               "' would write; nothing of this run is written: choose another --out");
}

}  // namespace vxhost
