// Makes every image the modules can name, into their folders under a plug-in folder.
//   vx_resources images <plugin folder>       textures, icons and title images
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "static_images.h"

namespace {

constexpr unsigned kMaxThreads = 8;

int Usage() {
  std::fprintf(stderr, "usage: vx_resources images <plugin folder>\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Usage();
  const std::string mode = argv[1];
  const std::filesystem::path plugins = argv[2];
  const unsigned threads = std::min(kMaxThreads, std::max(1U, std::thread::hardware_concurrency()));
  std::string error;
  if (mode == "images") {
    if (!resources::WriteStaticImages(plugins, threads, error)) {
      std::fprintf(stderr, "vx_resources: %s\n", error.c_str());
      return 1;
    }
    return 0;
  }
  return Usage();
}
