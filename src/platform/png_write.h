// A small PNG writer (stored, uncompressed deflate) for screenshots and
// contact sheets; no image library needed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// rgb: width * height * 3 bytes, rows top to bottom.
bool WritePngRgb(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb);
