// Writes a picture as a PNG file without any image library: the pixels go into stored
// (uncompressed) deflate blocks, which every PNG reader accepts.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace testing_support {

// rgb holds width * height pixels, three bytes each, row by row from the top. Returns false
// when the file cannot be written.
bool WritePng(const std::filesystem::path& file, int width, int height,
              const std::vector<std::uint8_t>& rgb);

} // namespace testing_support
