// Makes every image the modules can name, into their folders under a plug-in folder.
//   vx_resources images <plugin folder>                       textures, icons and title images
//   vx_resources plan-thumbnails <plugin folder> <shards>     says how many thumbnails the shards draw
//   vx_resources thumbnails <plugin folder> <shard> <shards> <measures file>
//                                                             the preset thumbnails of one shard, and
//                                                             what each preset built
//   vx_resources gallery <plugin folder> <folder>             contact sheets of the thumbnails
//   vx_resources copy-thumbnails <plugin folder> <from folder> the thumbnails another build rendered
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>
#include <string>
#include <thread>

#include "contact_sheet.h"
#include "preset_thumbnails.h"
#include "static_images.h"

namespace {

constexpr unsigned kMaxThreads = 8;

int Usage() {
  std::fprintf(stderr,
               "usage: vx_resources images <plugin folder>\n"
               "       vx_resources plan-thumbnails <plugin folder> <shards>\n"
               "       vx_resources thumbnails <plugin folder> <shard> <shards> <measures file>\n"
               "       vx_resources gallery <plugin folder> <folder>\n"
               "       vx_resources copy-thumbnails <plugin folder> <from plugin folder>\n");
  return 2;
}

// A whole number from first to last, or -1.
int ReadCount(const char* text, int first, int last) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  return *text != '\0' && *end == '\0' && value >= first && value <= last ? static_cast<int>(value) : -1;
}

int PlanThumbnails(const std::filesystem::path& plugins, const char* shardsText) {
  const int shards = ReadCount(shardsText, 1, 1024);
  if (shards < 0) return Usage();
  std::printf("drawing %zu preset thumbnails in %d parts\n", resources::AllThumbnails(plugins).size(), shards);
  return 0;
}

// One line a preset: its thumbnail, points, polygons and height, tab-separated.
bool WriteMeasures(const std::filesystem::path& file, const std::vector<resources::PresetMeasure>& measures) {
  std::ofstream out(file);
  for (const resources::PresetMeasure& m : measures) {
    out << m.thumbnail << '\t' << m.points << '\t' << m.polygons << '\t' << m.height << '\n';
  }
  out.close();
  if (out) return true;
  std::fprintf(stderr, "vx_resources: cannot write %s\n", file.string().c_str());
  return false;
}

int Thumbnails(const std::filesystem::path& plugins, const char* shardText, const char* shardsText,
               const std::filesystem::path& measuresFile) {
  const int shards = ReadCount(shardsText, 1, 1024);
  const int shard = ReadCount(shardText, 0, shards - 1);
  if (shards < 0 || shard < 0) return Usage();
  // Builds run side by side as processes, one render thread each.
  ::setenv("LP_NUM_THREADS", "1", 0);
  std::string error;
  std::vector<resources::PresetMeasure> measures;
  if (!resources::MakeThumbnails(plugins, shard, shards, measures, error)) {
    std::fprintf(stderr, "vx_resources: %s\n", error.c_str());
    return 1;
  }
  if (!WriteMeasures(measuresFile, measures)) return 1;
  std::printf("drew part %d of %d: %zu preset thumbnails\n", shard + 1, shards, measures.size());
  return 0;
}

// Copies every thumbnail from the same place under another plug-in folder: a build whose modules are
// slow (the sanitizer build) takes the pictures a normal build of the same sources rendered.
int CopyThumbnails(const std::filesystem::path& plugins, const std::filesystem::path& from) {
  for (const resources::ThumbnailJob& job : resources::AllThumbnails(plugins)) {
    const std::filesystem::path source = from / job.file.lexically_relative(plugins);
    std::error_code error;
    std::filesystem::create_directories(job.file.parent_path(), error);
    std::filesystem::copy_file(source, job.file, std::filesystem::copy_options::overwrite_existing, error);
    if (error) {
      std::fprintf(stderr, "vx_resources: cannot copy %s: %s\n", source.c_str(), error.message().c_str());
      return 1;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  const std::string mode = argv[1];
  const std::filesystem::path plugins = argv[2];
  if (mode == "plan-thumbnails" && argc == 4) return PlanThumbnails(plugins, argv[3]);
  if (mode == "thumbnails" && argc == 6) return Thumbnails(plugins, argv[3], argv[4], argv[5]);
  if (mode == "copy-thumbnails" && argc == 4) return CopyThumbnails(plugins, argv[3]);
  if (mode == "gallery" && argc == 4) {
    std::string error;
    if (!resources::WriteGallery(plugins, argv[3], error)) {
      std::fprintf(stderr, "vx_resources: %s\n", error.c_str());
      return 1;
    }
    return 0;
  }
  if (argc != 3) return Usage();
  const unsigned threads = std::min(kMaxThreads, std::max(1U, std::thread::hardware_concurrency()));
  std::string error;
  if (mode == "images") {
    std::printf("painting %zu textures, icons and title images\n", resources::StaticImageCount());
    std::fflush(stdout);
    if (!resources::WriteStaticImages(plugins, threads, error)) {
      std::fprintf(stderr, "vx_resources: %s\n", error.c_str());
      return 1;
    }
    return 0;
  }
  return Usage();
}
