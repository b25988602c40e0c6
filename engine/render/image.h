#pragma once
// A CPU-side RGBA8 picture. Row 0 is the bottom row, as GL reads back and as texture
// coordinates run; PNG files are stored top row first and are flipped on the way in and out.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace ws {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4 bytes

    Image() = default;
    Image(int w, int h, Color fill = Colors::Clear);

    bool empty() const { return width <= 0 || height <= 0; }
    Color GetPixel(int x, int y) const;  // clamped to the edges
    void SetPixel(int x, int y, Color c);
    // Bilinear sample at texture coordinates (0..1), clamped.
    Color Sample(Vector2 uv) const;
    uint8_t* Row(int y) { return pixels.data() + static_cast<size_t>(y) * width * 4; }
    const uint8_t* Row(int y) const { return pixels.data() + static_cast<size_t>(y) * width * 4; }
    void FlipVertically();
    // The next mip-map level: half the size each way (at least 1), every pixel the average of the
    // two by two it stands for.
    Image HalfSize() const;

    std::vector<uint8_t> EncodePng() const;
    static std::optional<Image> DecodePng(const std::vector<uint8_t>& bytes);
    // Writes atomically (temporary file, then rename). Logs and returns false on failure.
    bool SavePng(const std::string& path) const;
    // Logs a line naming the file and returns nothing when it is missing or not a PNG.
    static std::optional<Image> LoadPng(const std::string& path);
};

}  // namespace ws
