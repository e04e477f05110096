// PNG files made byte by byte, for tests that need an image of a chosen header on every build, the one
// without the image libraries too: a small whole image, or one whose header declares a size no reader
// could hold.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vxtest {

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1A\n", 8);

inline std::string BigEndian32(std::uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
          static_cast<char>(value)};
}

// The CRC-32 a PNG chunk ends with (the polynomial of zlib and PNG, bit by bit).
inline std::uint32_t PngCrc(std::string_view bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char c : bytes) {
    crc ^= static_cast<unsigned char>(c);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

inline std::string PngChunk(std::string_view type, const std::string& data) {
  const std::string typed = std::string(type) + data;
  return BigEndian32(static_cast<std::uint32_t>(data.size())) + typed + BigEndian32(PngCrc(typed));
}

// The header chunk of an 8-bit grey image of `width` x `height` pixels.
inline std::string PngHeaderChunk(std::uint32_t width, std::uint32_t height) {
  return PngChunk("IHDR", BigEndian32(width) + BigEndian32(height) + std::string("\x08\x00\x00\x00\x00", 5));
}

// A whole 8-bit grey PNG of `width` x `height` pixels, every one `grey`: its rows stored in one
// uncompressed zlib block, so at most 65,535 bytes of them (a row is its width and one byte more).
inline std::string PngFile(std::uint32_t width, std::uint32_t height, std::uint8_t grey = 128) {
  std::string rows;
  for (std::uint32_t y = 0; y < height; ++y) rows += '\0' + std::string(width, static_cast<char>(grey));
  const auto length = static_cast<std::uint16_t>(rows.size());
  std::string zlib = "\x78\x01\x01";  // zlib's header, then a final stored block: its length, the length inverted
  for (const std::uint16_t half : {length, static_cast<std::uint16_t>(~length)}) {
    zlib += static_cast<char>(half & 0xFF);
    zlib += static_cast<char>(half >> 8);
  }
  zlib += rows;
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (const char c : rows) {
    a = (a + static_cast<unsigned char>(c)) % 65521;
    b = (b + a) % 65521;
  }
  zlib += BigEndian32((b << 16) | a);  // the Adler-32 of the rows
  return std::string(kPngSignature) + PngHeaderChunk(width, height) + PngChunk("IDAT", zlib) + PngChunk("IEND", "");
}

// A PNG whose header declares `width` x `height` pixels and whose data is two bytes: its header decodes,
// its pixels never do.
inline std::string PngDeclaring(std::uint32_t width, std::uint32_t height) {
  return std::string(kPngSignature) + PngHeaderChunk(width, height) + PngChunk("IDAT", "\x78\x01") +
         PngChunk("IEND", "");
}

}  // namespace vxtest
