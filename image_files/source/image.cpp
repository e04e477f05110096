#include "image_files/image.h"

#include <jpeglib.h>
#include <png.h>
#include <tiffio.h>

#include <csetjmp>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace image_files {
namespace {

namespace fs = std::filesystem;

constexpr int kJpegQuality = 90;

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// libjpeg reports errors by calling error_exit, which must not return: jump back to the caller.
struct JpegError {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void JpegErrorExit(j_common_ptr info) {
  auto* error = reinterpret_cast<JpegError*>(info->err);
  info->err->format_message(info, error->message);
  std::longjmp(error->jump, 1);
}

bool WriteJpeg(std::FILE* file, const Image& image, std::string& error) {
  if (image.channels != 1 && image.channels != 3) {
    error = "JPEG keeps grey or RGB images only";
    return false;
  }
  jpeg_compress_struct info{};
  JpegError jerr{};
  info.err = jpeg_std_error(&jerr.manager);
  jerr.manager.error_exit = JpegErrorExit;
  if (setjmp(jerr.jump)) {
    jpeg_destroy_compress(&info);
    error = jerr.message;
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = static_cast<JDIMENSION>(image.width);
  info.image_height = static_cast<JDIMENSION>(image.height);
  info.input_components = image.channels;
  info.in_color_space = image.channels == 1 ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, kJpegQuality, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(image.At(0, static_cast<int>(info.next_scanline)));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

bool ReadJpeg(std::FILE* file, Image& image, std::string& error) {
  jpeg_decompress_struct info{};
  JpegError jerr{};
  info.err = jpeg_std_error(&jerr.manager);
  jerr.manager.error_exit = JpegErrorExit;
  if (setjmp(jerr.jump)) {
    jpeg_destroy_decompress(&info);
    error = jerr.message;
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, file);
  jpeg_read_header(&info, TRUE);
  jpeg_start_decompress(&info);
  Image out(static_cast<int>(info.output_width), static_cast<int>(info.output_height), info.output_components);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = out.At(0, static_cast<int>(info.output_scanline));
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  image = std::move(out);
  return true;
}

void QuietTiffWarning(const char*, const char*, va_list) {}

bool WriteTiff(const std::string& path, const Image& image, std::string& error) {
  TIFFSetWarningHandler(QuietTiffWarning);
  std::unique_ptr<TIFF, void (*)(TIFF*)> tiff(TIFFOpen(path.c_str(), "w"), TIFFClose);
  if (!tiff) {
    error = "cannot open '" + path + "' for writing";
    return false;
  }
  TIFF* t = tiff.get();
  TIFFSetField(t, TIFFTAG_IMAGEWIDTH, static_cast<std::uint32_t>(image.width));
  TIFFSetField(t, TIFFTAG_IMAGELENGTH, static_cast<std::uint32_t>(image.height));
  TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, static_cast<std::uint16_t>(image.channels));
  TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, static_cast<std::uint16_t>(8));
  TIFFSetField(t, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
  TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(t, TIFFTAG_PHOTOMETRIC, image.channels >= 3 ? PHOTOMETRIC_RGB : PHOTOMETRIC_MINISBLACK);
  TIFFSetField(t, TIFFTAG_COMPRESSION, COMPRESSION_ADOBE_DEFLATE);
  if (image.channels == 4) {
    const std::uint16_t extra[] = {EXTRASAMPLE_UNASSALPHA};
    TIFFSetField(t, TIFFTAG_EXTRASAMPLES, 1, extra);
  }
  TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, static_cast<std::uint32_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    if (TIFFWriteScanline(t, const_cast<std::uint8_t*>(image.At(0, y)), static_cast<std::uint32_t>(y), 0) < 0) {
      error = "cannot write '" + path + "'";
      return false;
    }
  }
  return true;
}

// 8-bit grey, RGB or RGBA in one plane, as WriteTiff writes them, read as stored (the general RGBA reader
// would premultiply the alpha). False for any other layout.
bool ReadPlainTiff(TIFF* tiff, std::uint32_t width, std::uint32_t height, Image& image) {
  std::uint16_t bits = 0;
  std::uint16_t samples = 0;
  std::uint16_t planar = 0;
  std::uint16_t photometric = 0;
  TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bits);
  TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
  TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &planar);
  TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric);
  const bool grey = samples == 1 && photometric == PHOTOMETRIC_MINISBLACK;
  const bool colour = (samples == 3 || samples == 4) && photometric == PHOTOMETRIC_RGB;
  if (bits != 8 || planar != PLANARCONFIG_CONTIG || (!grey && !colour) || width == 0 || height == 0 ||
      TIFFScanlineSize(tiff) != static_cast<tmsize_t>(width) * samples) {
    return false;
  }
  Image out(static_cast<int>(width), static_cast<int>(height), samples);
  for (std::uint32_t y = 0; y < height; ++y) {
    if (TIFFReadScanline(tiff, out.At(0, static_cast<int>(y)), y, 0) < 0) return false;
  }
  image = std::move(out);
  return true;
}

bool ReadTiff(const std::string& path, Image& image, std::string& error) {
  TIFFSetWarningHandler(QuietTiffWarning);
  TIFFSetErrorHandler(QuietTiffWarning);
  std::unique_ptr<TIFF, void (*)(TIFF*)> tiff(TIFFOpen(path.c_str(), "r"), TIFFClose);
  if (!tiff) {
    error = "'" + path + "' is no TIFF file";
    return false;
  }
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width);
  TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height);
  if (ReadPlainTiff(tiff.get(), width, height, image)) return true;
  std::vector<std::uint32_t> raster(static_cast<std::size_t>(width) * height);
  if (width == 0 || height == 0 || !TIFFReadRGBAImageOriented(tiff.get(), width, height, raster.data(), ORIENTATION_TOPLEFT, 0)) {
    error = "'" + path + "' does not decode";
    return false;
  }
  Image out(static_cast<int>(width), static_cast<int>(height), 4);
  for (std::size_t i = 0; i < raster.size(); ++i) {
    out.pixels[4 * i + 0] = static_cast<std::uint8_t>(TIFFGetR(raster[i]));
    out.pixels[4 * i + 1] = static_cast<std::uint8_t>(TIFFGetG(raster[i]));
    out.pixels[4 * i + 2] = static_cast<std::uint8_t>(TIFFGetB(raster[i]));
    out.pixels[4 * i + 3] = static_cast<std::uint8_t>(TIFFGetA(raster[i]));
  }
  image = std::move(out);
  return true;
}


bool WritePng(const std::string& path, const Image& image, std::string& error) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = image.channels == 1 ? PNG_FORMAT_GRAY : image.channels == 3 ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
  if (!png_image_write_to_file(&png, path.c_str(), 0, image.pixels.data(), 0, nullptr)) {
    error = "cannot write '" + path + "': " + png.message;
    return false;
  }
  return true;
}

bool ReadPng(const std::string& path, Image& image, std::string& error) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) {
    error = "'" + path + "' is no PNG file: " + png.message;
    return false;
  }
  png.format = PNG_FORMAT_RGBA;
  Image out(static_cast<int>(png.width), static_cast<int>(png.height), 4);
  if (!png_image_finish_read(&png, nullptr, out.pixels.data(), 0, nullptr)) {
    error = "'" + path + "' does not decode: " + png.message;
    return false;
  }
  image = std::move(out);
  return true;
}

std::string Extension(const std::string& path) { return fs::path(path).extension().string(); }

}  // namespace

bool WriteImage(const std::string& path, const Image& image, std::string& error) {
  std::error_code ec;
  const fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);
  // Written under a temporary name, so that an interrupted build leaves no half image behind.
  const std::string temporary = path + ".part";
  const std::string extension = Extension(path);
  bool written = false;
  if (extension == ".jpg" || extension == ".jpeg") {
    File file(std::fopen(temporary.c_str(), "wb"));
    if (!file) {
      error = "cannot open '" + temporary + "' for writing";
      return false;
    }
    written = WriteJpeg(file.get(), image, error);
  } else if (extension == ".tif" || extension == ".tiff") {
    written = WriteTiff(temporary, image, error);
  } else if (extension == ".png") {
    written = WritePng(temporary, image, error);
  } else {
    error = "no image format for '" + path + "'";
    return false;
  }
  if (written) fs::rename(temporary, path, ec);
  if (written && ec) error = "cannot rename '" + temporary + "': " + ec.message();
  if (!written || ec) fs::remove(temporary, ec);
  return written && error.empty();
}

bool EncodePng(const Image& image, std::vector<std::uint8_t>& r_bytes, std::string& error) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = image.channels == 1 ? PNG_FORMAT_GRAY : image.channels == 3 ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.pixels.data(), 0, nullptr)) {
    error = std::string("cannot encode a PNG image: ") + png.message;
    return false;
  }
  r_bytes.resize(size);
  if (!png_image_write_to_memory(&png, r_bytes.data(), &size, 0, image.pixels.data(), 0, nullptr)) {
    error = std::string("cannot encode a PNG image: ") + png.message;
    return false;
  }
  r_bytes.resize(size);
  return true;
}

bool ReadImage(const std::string& path, Image& image, std::string& error) {
  const std::string extension = Extension(path);
  if (extension == ".tif" || extension == ".tiff") return ReadTiff(path, image, error);
  if (extension == ".png") return ReadPng(path, image, error);
  if (extension != ".jpg" && extension != ".jpeg") {
    error = "no image format for '" + path + "'";
    return false;
  }
  File file(std::fopen(path.c_str(), "rb"));
  if (!file) {
    error = "cannot open '" + path + "'";
    return false;
  }
  return ReadJpeg(file.get(), image, error);
}

}  // namespace image_files
