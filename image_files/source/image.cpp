/*
 * Encodes and decodes 8-bit images through libjpeg, libtiff and libpng. Reading works on bytes in
 * memory: ReadAnyImage picks a reader by signature, and that reader fills the header first and the
 * pixels only if it is given an image, so header queries and full decodes share one path. Writing
 * picks the encoder by extension and produces a temporary file, renamed on success. Failures come
 * back as false with a message in `error`, including libjpeg's, which arrive by a long jump.
 */
#include "image_files/image.h"

#include <jpeglib.h>
#include <png.h>
#include <tiffio.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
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
  // Must stay the first member: libjpeg hands back a pointer to this part, and JpegErrorExit casts
  // it to the whole JpegError.
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void JpegErrorExit(j_common_ptr info) {
  auto* error = reinterpret_cast<JpegError*>(info->err);
  // The text goes into the JpegError, which belongs to the function that called setjmp, so it is
  // still there after the jump and after the codec is destroyed.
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
  // Gives 0 when set and 1 when JpegErrorExit jumps back. It has to precede jpeg_create_compress,
  // which can already fail; `info` starts zeroed, so destroying it then is still valid.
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
  // The defaults are derived from the input colour space, so that must be set before; the quality
  // call then changes the tables set up here.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, kJpegQuality, TRUE);
  jpeg_start_compress(&info, TRUE);
  // libjpeg advances `next_scanline` with each row written, which ends the loop.
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(image.At(0, static_cast<int>(info.next_scanline)));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

// Damaged data draws warnings from libjpeg, which it would print: the caller reports what matters.
void QuietJpegMessage(j_common_ptr) {}

// The header of the JPEG file `bytes`, and its pixels too when `r_image` is given.
bool ReadJpeg(std::string_view bytes, ImageHeader& r_header, Image* r_image, std::string& error) {
  jpeg_decompress_struct info{};
  JpegError jerr{};
  info.err = jpeg_std_error(&jerr.manager);
  jerr.manager.error_exit = JpegErrorExit;
  jerr.manager.output_message = QuietJpegMessage;
  if (setjmp(jerr.jump)) {
    jpeg_destroy_decompress(&info);
    error = std::string("the JPEG data does not decode: ") + jerr.message;
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  // Filled before any pixel is decoded, so the header is set even if the pixel data then fails.
  r_header = {info.image_width, info.image_height};
  if (r_image != nullptr) {
    // Has to run before the image is sized, as it settles the output size and component count.
    jpeg_start_decompress(&info);
    *r_image = Image(static_cast<int>(info.output_width), static_cast<int>(info.output_height), info.output_components);
    while (info.output_scanline < info.output_height) {
      JSAMPROW row = r_image->At(0, static_cast<int>(info.output_scanline));
      jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
  }
  // A header-only read comes here without finishing, which is allowed: destroy releases the
  // decoder in any state.
  jpeg_destroy_decompress(&info);
  return true;
}

void QuietTiffWarning(const char*, const char*, va_list) {}

bool WriteTiff(const std::string& path, const Image& image, std::string& error) {
  TIFFSetWarningHandler(QuietTiffWarning);
  // TIFFClose runs when the handle leaves scope and writes the directory, so the file is complete
  // only after this function returns. WriteImage renames it after that.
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
    // RGB covers three samples, so the fourth must be declared as an extra one; this kind says the
    // colours are not premultiplied by alpha.
    const std::uint16_t extra[] = {EXTRASAMPLE_UNASSALPHA};
    TIFFSetField(t, TIFFTAG_EXTRASAMPLES, 1, extra);
  }
  // Puts the whole image in a single strip.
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
  // The defaulted getters supply the standard value for an absent tag. Photometric is read without
  // a default: if missing it stays 0, which is neither of the two kinds accepted below.
  TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bits);
  TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
  TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &planar);
  TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric);
  const bool grey = samples == 1 && photometric == PHOTOMETRIC_MINISBLACK;
  const bool colour = (samples == 3 || samples == 4) && photometric == PHOTOMETRIC_RGB;
  // The scanline size must equal a row of `out`, as rows are read straight into it: 100 RGB pixels
  // need exactly 300 bytes.
  if (bits != 8 || planar != PLANARCONFIG_CONTIG || (!grey && !colour) || width == 0 || height == 0 ||
      TIFFScanlineSize(tiff) != static_cast<tmsize_t>(width) * samples) {
    return false;
  }
  Image out(static_cast<int>(width), static_cast<int>(height), samples);
  for (std::uint32_t y = 0; y < height; ++y) {
    // Scanline reads also fail on tiled files. `image` is still untouched then, and ReadTiff goes
    // on to the general reader.
    if (TIFFReadScanline(tiff, out.At(0, static_cast<int>(y)), y, 0) < 0) return false;
  }
  image = std::move(out);
  return true;
}

// A TIFF file in memory, as libtiff reads it through its client calls; nothing is written.
struct TiffMemory {
  std::string_view bytes;
  // The read position; seeks may put it past the end.
  std::uint64_t at = 0;
};

tmsize_t ReadTiffMemory(thandle_t handle, void* r_buffer, tmsize_t size) {
  auto* memory = static_cast<TiffMemory*>(handle);
  // Testing the position first keeps the subtraction below from wrapping when a seek went past the
  // end.
  if (size <= 0 || memory->at >= memory->bytes.size()) return 0;
  // Reads are cut at the end of the data: with 100 bytes, a request for 16 at position 90 gives
  // 10.
  const std::uint64_t count =
      std::min<std::uint64_t>(static_cast<std::uint64_t>(size), memory->bytes.size() - memory->at);
  std::memcpy(r_buffer, memory->bytes.data() + memory->at, count);
  memory->at += count;
  return static_cast<tmsize_t>(count);
}
tmsize_t WriteTiffMemory(thandle_t, void*, tmsize_t) { return 0; }
// A move back from the current place comes as an offset that wraps around, as libtiff gives it.
toff_t SeekTiffMemory(thandle_t handle, toff_t offset, int whence) {
  auto* memory = static_cast<TiffMemory*>(handle);
  const std::uint64_t from = whence == SEEK_CUR ? memory->at : whence == SEEK_END ? memory->bytes.size() : 0;
  // Unsigned addition undoes the wrap: from position 100, an offset of 2^64 - 20 leads to 80.
  memory->at = from + offset;
  return memory->at;
}
// The bytes belong to the caller, so there is nothing to release.
int CloseTiffMemory(thandle_t) { return 0; }
toff_t TiffMemorySize(thandle_t handle) { return static_cast<TiffMemory*>(handle)->bytes.size(); }
// Returning 0 tells libtiff that no mapping is available.
int MapNoTiffMemory(thandle_t, void**, toff_t*) { return 0; }
void UnmapNoTiffMemory(thandle_t, void*, toff_t) {}

// The header of the TIFF file `bytes` (its first image), and its pixels too when `r_image` is given.
bool ReadTiff(std::string_view bytes, ImageHeader& r_header, Image* r_image, std::string& error) {
  // libtiff's handlers are global and stay set after this call. Its own messages are dropped; the
  // caller gets the ones set below.
  TIFFSetWarningHandler(QuietTiffWarning);
  TIFFSetErrorHandler(QuietTiffWarning);
  // libtiff keeps a pointer to this, so it is declared before `tiff` and thereby outlives it.
  TiffMemory memory{bytes};
  // "m": read through the calls above, never from a mapping of the bytes.
  std::unique_ptr<TIFF, void (*)(TIFF*)> tiff(
      TIFFClientOpen("image", "rm", &memory, ReadTiffMemory, WriteTiffMemory, SeekTiffMemory, CloseTiffMemory,
                     TiffMemorySize, MapNoTiffMemory, UnmapNoTiffMemory),
      TIFFClose);
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  if (!tiff || TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width) != 1 ||
      TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height) != 1 || width == 0 || height == 0) {
    error = "the TIFF header does not decode";
    return false;
  }
  r_header = {width, height};
  // Layouts ReadPlainTiff refuses, such as 16-bit or palette images, go through libtiff's
  // conversion below and come out with 4 channels.
  if (r_image == nullptr || ReadPlainTiff(tiff.get(), width, height, *r_image)) return true;
  std::vector<std::uint32_t> raster(static_cast<std::size_t>(width) * height);
  // The orientation is asked for because libtiff's default raster starts at the bottom row, while
  // Image starts at the top.
  if (!TIFFReadRGBAImageOriented(tiff.get(), width, height, raster.data(), ORIENTATION_TOPLEFT, 0)) {
    error = "the TIFF data does not decode";
    return false;
  }
  *r_image = Image(static_cast<int>(width), static_cast<int>(height), 4);
  // Each raster element packs one pixel into 32 bits; the macros take the channels out by value,
  // whatever the machine's byte order.
  for (std::size_t i = 0; i < raster.size(); ++i) {
    r_image->pixels[4 * i + 0] = static_cast<std::uint8_t>(TIFFGetR(raster[i]));
    r_image->pixels[4 * i + 1] = static_cast<std::uint8_t>(TIFFGetG(raster[i]));
    r_image->pixels[4 * i + 2] = static_cast<std::uint8_t>(TIFFGetB(raster[i]));
    r_image->pixels[4 * i + 3] = static_cast<std::uint8_t>(TIFFGetA(raster[i]));
  }
  return true;
}

bool WritePng(const std::string& path, const Image& image, std::string& error) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  // Any count other than 1 or 3 is written as RGBA, so `pixels` must then hold 4 bytes per pixel.
  png.format = image.channels == 1 ? PNG_FORMAT_GRAY : image.channels == 3 ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
  // A row stride of 0 means tightly packed rows, which is how Image stores them.
  if (!png_image_write_to_file(&png, path.c_str(), 0, image.pixels.data(), 0, nullptr)) {
    error = "cannot write '" + path + "': " + png.message;
    return false;
  }
  return true;
}

// The header of the PNG file `bytes`, and its pixels too (as RGBA) when `r_image` is given.
bool ReadPng(std::string_view bytes, ImageHeader& r_header, Image* r_image, std::string& error) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
    error = std::string("the PNG header does not decode: ") + png.message;
    return false;
  }
  r_header = {png.width, png.height};
  if (r_image == nullptr) {
    // Only this early exit has to free the reader: libpng does it itself when a begin or finish
    // call fails and when finish succeeds.
    png_image_free(&png);
    return true;
  }
  // Must be set between begin, which fills in the file's own format, and finish, which converts to
  // the one found here. Grey and RGB files thus become RGBA too, with opaque alpha.
  png.format = PNG_FORMAT_RGBA;
  *r_image = Image(static_cast<int>(png.width), static_cast<int>(png.height), 4);
  if (!png_image_finish_read(&png, nullptr, r_image->pixels.data(), 0, nullptr)) {
    error = std::string("the PNG data does not decode: ") + png.message;
    return false;
  }
  return true;
}

// The header of the image file `bytes`, of the format its first bytes name, and its pixels too when
// `r_image` is given.
bool ReadAnyImage(std::string_view bytes, ImageHeader& r_header, Image* r_image, std::string& error) {
  const auto startsWith = [bytes](std::string_view signature) { return bytes.starts_with(signature); };
  if (startsWith(std::string_view("\x89PNG\r\n\x1A\n", 8))) return ReadPng(bytes, r_header, r_image, error);
  if (startsWith("\xFF\xD8\xFF")) return ReadJpeg(bytes, r_header, r_image, error);
  // The explicit lengths keep the null bytes in the signature; without them "MM\0*" would shrink
  // to "MM". II and MM give the byte order, * marks classic TIFF and + BigTIFF.
  if (startsWith(std::string_view("II*\0", 4)) || startsWith(std::string_view("MM\0*", 4)) ||
      startsWith(std::string_view("II+\0", 4)) || startsWith(std::string_view("MM\0+", 4))) {
    return ReadTiff(bytes, r_header, r_image, error);
  }
  error = "it is no PNG, JPEG or TIFF file";
  return false;
}

// The result includes the dot and keeps the case: "a.JPG" gives ".JPG", which WriteImage does not
// match.
std::string Extension(const std::string& path) { return fs::path(path).extension().string(); }

}  // namespace

bool WriteImage(const std::string& path, const Image& image, std::string& error) {
  std::error_code ec;
  const fs::path parent = fs::path(path).parent_path();
  // A failure here is not reported at once; it shows when the temporary file cannot be opened.
  if (!parent.empty()) fs::create_directories(parent, ec);
  // Written under a temporary name, so that an interrupted build leaves no half image behind.
  const std::string temporary = path + ".part";
  // Taken from the final path, since the temporary one ends in ".part".
  const std::string extension = Extension(path);
  bool written = false;
  if (extension == ".jpg" || extension == ".jpeg") {
    // The file is closed at the end of this branch, so its data is flushed before the rename.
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
  // The rename replaces an existing file at `path`, which stays untouched until the new one is
  // fully written.
  if (written) fs::rename(temporary, path, ec);
  if (written && ec) error = "cannot rename '" + temporary + "': " + ec.message();
  if (!written || ec) fs::remove(temporary, ec);
  // The remove above reuses `ec`, so a failed rename is seen through `error`, which must therefore
  // be empty on entry.
  return written && error.empty();
}

bool EncodePng(const Image& image, std::vector<std::uint8_t>& r_bytes, std::string& error) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = image.channels == 1 ? PNG_FORMAT_GRAY : image.channels == 3 ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // With no buffer, this call only works out the size; the second call does the writing.
  if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.pixels.data(), 0, nullptr)) {
    error = std::string("cannot encode a PNG image: ") + png.message;
    return false;
  }
  r_bytes.resize(size);
  if (!png_image_write_to_memory(&png, r_bytes.data(), &size, 0, image.pixels.data(), 0, nullptr)) {
    error = std::string("cannot encode a PNG image: ") + png.message;
    return false;
  }
  // `size` now holds the bytes actually written, so any surplus is cut off.
  r_bytes.resize(size);
  return true;
}

bool ReadImageHeader(std::string_view bytes, ImageHeader& r_header, std::string& error) {
  return ReadAnyImage(bytes, r_header, nullptr, error);
}

bool DecodeImage(std::string_view bytes, Image& image, std::string& error) {
  ImageHeader header;
  // The readers replace their target before decoding ends, so a local image keeps the caller's
  // `image` unchanged on failure.
  Image decoded;
  if (!ReadAnyImage(bytes, header, &decoded, error)) return false;
  image = std::move(decoded);
  return true;
}

bool ReadImage(const std::string& path, Image& image, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  if (!in.is_open() || in.bad()) {
    error = "cannot read '" + path + "'";
    return false;
  }
  if (DecodeImage(bytes, image, error)) return true;
  // The decoder knows only bytes, so the path is added to its message here.
  error = "'" + path + "': " + error;
  return false;
}

}  // namespace image_files
