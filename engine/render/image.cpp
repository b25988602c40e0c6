/*
 * Converts colours to and from RGBA8 bytes, samples and shrinks pictures, and moves them in and
 * out of PNG. Reads go through GetPixel, which clamps to the edges, so Sample needs no bounds
 * checks of its own. Rows are held bottom first, so both encoders walk them backwards and
 * DecodePng flips once after loading. SavePng and LoadPng wrap the in-memory codec with file
 * access and logging, and an empty byte vector from EncodePng is how failure reaches SavePng.
 */
#include "engine/render/image.h"

#include <stb_image.h>
#include <stb_image_write.h>
#if defined(WOODSHOP_ZLIB)
#include <zlib.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "engine/log.h"
#include "engine/storage/file_io.h"

namespace ws {

namespace {
// Clamping comes before the cast, so out-of-range colours saturate instead of wrapping. Rounds to
// nearest: 0.5 gives 127.5, stored as 128.
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f));
}
}  // namespace

// Negative sizes become 0, which leaves an empty image with no pixels.
Image::Image(int w, int h, Color fill) : width(std::max(w, 0)), height(std::max(h, 0)) {
    pixels.resize(static_cast<size_t>(width) * height * 4);
    const uint8_t c[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    for (size_t i = 0; i < pixels.size(); i += 4) std::memcpy(&pixels[i], c, 4);
}

Color Image::GetPixel(int x, int y) const {
    // With a zero size the clamps below would get an upper bound of -1, and there would be no
    // pixel to read.
    if (empty()) return Colors::Clear;
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    return Color(p[0], p[1], p[2], p[3]) / 255.0f;
}

void Image::SetPixel(int x, int y, Color c) {
    // Unlike GetPixel, coordinates outside are dropped, so drawing past an edge doesn't smear onto
    // the border pixels.
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

Color Image::Sample(Vector2 uv) const {
    // Pixel centres sit at half coordinates. At width 4, u = 0.5 gives fx = 1.5: an equal mix of
    // pixels 1 and 2. At u = 0, fx is -0.5 and floor gives -1; GetPixel clamps that to 0, so the
    // edge colour comes back unmixed.
    float fx = Clamp01(uv.x) * width - 0.5f, fy = Clamp01(uv.y) * height - 0.5f;
    int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    float tx = fx - x0, ty = fy - y0;
    Color a = glm::mix(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
    Color b = glm::mix(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
    return glm::mix(a, b, ty);
}

Image Image::HalfSize() const {
    Image half(std::max(1, width / 2), std::max(1, height / 2));
    if (empty()) return half;
    for (int y = 0; y < half.height; ++y) {
        // The min matters when a side is 1 pixel: both samples then read that same row or column.
        // An odd size above 1 loses its last one, so width 5 becomes 2, made from columns 0 to 3.
        const uint8_t* top = Row(std::min(2 * y, height - 1));
        const uint8_t* bottom = Row(std::min(2 * y + 1, height - 1));
        uint8_t* out = half.Row(y);
        for (int x = 0; x < half.width; ++x) {
            const int left = std::min(2 * x, width - 1) * 4, right = std::min(2 * x + 1, width - 1) * 4;
            // The sum is done in int, so four bytes can't overflow, and the + 2 rounds to nearest:
            // 0, 0, 1, 1 gives 1, not 0.
            for (int c = 0; c < 4; ++c)
                out[x * 4 + c] = static_cast<uint8_t>(
                    (top[left + c] + top[right + c] + bottom[left + c] + bottom[right + c] + 2) / 4);
        }
    }
    return half;
}

void Image::FlipVertically() {
    std::vector<uint8_t> tmp(static_cast<size_t>(width) * 4);
    // Stops at half the height, or rows would be swapped back. With an odd height the middle row
    // stays put.
    for (int y = 0; y < height / 2; ++y) {
        std::memcpy(tmp.data(), Row(y), tmp.size());
        std::memcpy(Row(y), Row(height - 1 - y), tmp.size());
        std::memcpy(Row(height - 1 - y), tmp.data(), tmp.size());
    }
}

#if defined(WOODSHOP_ZLIB)
namespace {

void PutBigEndian(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// Length, type, data, then the CRC of type and data.
void PutChunk(std::vector<uint8_t>& out, const char (&type)[5], const uint8_t* data, size_t size) {
    PutBigEndian(out, static_cast<uint32_t>(size));
    const size_t typeAt = out.size();
    // Four letters only; the literal's terminating null is left out.
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data, data + size);
    // The CRC skips the length field. The start is kept as an index because the inserts may
    // reallocate the buffer.
    const uLong crc = crc32(0, out.data() + typeAt, static_cast<uInt>(size + 4));
    PutBigEndian(out, static_cast<uint32_t>(crc));
}

}  // namespace

// zlib's fastest level with every row "Up"-filtered: the paintings and screenshots we write are
// flat colour and soft gradients, which that packs nearly as tightly as a per-row choice of filter
// at the best level, in a fraction of the time (keeping a piece waits on this).
std::vector<uint8_t> Image::EncodePng() const {
    std::vector<uint8_t> out;
    if (empty()) return out;
    const size_t stride = static_cast<size_t>(width) * 4;
    // PNG rows run top to bottom, each after its filter byte.
    std::vector<uint8_t> filtered((stride + 1) * static_cast<size_t>(height));
    for (int row = 0; row < height; ++row) {
        uint8_t* to = filtered.data() + (stride + 1) * static_cast<size_t>(row);
        const uint8_t* line = Row(height - 1 - row);
        to[0] = 2;  // Up: each byte less the one above it
        // The top row has nothing above it, which PNG counts as zeros, so its bytes go in
        // unchanged.
        if (row == 0) {
            std::memcpy(to + 1, line, stride);
            continue;
        }
        // One row higher in the picture is one index up here: at height 4, row 1 is Row(2) and its
        // neighbour above is Row(3).
        const uint8_t* above = Row(height - row);
        // The difference wraps modulo 256 and the decoder's addition wraps back: 10 - 20 is stored
        // as 246, and 246 + 20 gives 10 again.
        for (size_t i = 0; i < stride; ++i) to[1 + i] = static_cast<uint8_t>(line[i] - above[i]);
    }
    // Goes in as the buffer's capacity and comes out as the compressed length, so IDAT below takes
    // packedSize, not packed.size().
    uLongf packedSize = compressBound(static_cast<uLong>(filtered.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, filtered.data(), static_cast<uLong>(filtered.size()),
                  Z_BEST_SPEED) != Z_OK)
        return out;
    static constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Signature, chunk framing and header data take 57 bytes beyond the packed pixels, so 64
    // avoids regrowth.
    out.reserve(packedSize + 64);
    out.insert(out.end(), std::begin(kSignature), std::end(kSignature));
    std::vector<uint8_t> header;
    PutBigEndian(header, static_cast<uint32_t>(width));
    PutBigEndian(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, filtered, not interlaced
    PutChunk(out, "IHDR", header.data(), header.size());
    PutChunk(out, "IDAT", packed.data(), packedSize);
    PutChunk(out, "IEND", nullptr, 0);
    return out;
}
#else
// The browser build has no zlib of its own: stb's encoder.
std::vector<uint8_t> Image::EncodePng() const {
    std::vector<uint8_t> out;
    if (empty()) return out;
    // PNG rows run top to bottom: hand stb the last row first with a negative stride.
    const uint8_t* top = Row(height - 1);
    // The callback is a plain function pointer, so the lambda can't capture and `out` travels
    // through the context argument.
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
            auto* v = static_cast<std::vector<uint8_t>*>(ctx);
            v->insert(v->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
        },
        &out, width, height, 4, top, -width * 4);
    return out;
}
#endif

std::optional<Image> Image::DecodePng(const std::vector<uint8_t>& bytes) {
    if (bytes.empty()) return std::nullopt;
    int w = 0, h = 0, n = 0;
    // The final 4 makes stb expand to RGBA whatever the file holds; n receives the file's own
    // channel count.
    stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &n, 4);
    if (!data) return std::nullopt;
    Image img;
    img.width = w;
    img.height = h;
    // Copied into the vector, since stb's buffer has to go back through stbi_image_free.
    img.pixels.assign(data, data + static_cast<size_t>(w) * h * 4);
    stbi_image_free(data);
    img.FlipVertically();
    return img;
}

bool Image::SavePng(const std::string& path) const {
    std::vector<uint8_t> png = EncodePng();
    // Covers an empty image as well as a failed compression; the file at `path` isn't touched in
    // either case.
    if (png.empty()) {
        Log::Error("Couldn't encode PNG for '" + path + "'");
        return false;
    }
    return WriteFileAtomic(path, png);
}

std::optional<Image> Image::LoadPng(const std::string& path) {
    auto bytes = ReadFileBytes(path);
    if (!bytes) {
        Log::Error("Image '" + path + "' is missing or unreadable");
        return std::nullopt;
    }
    auto img = DecodePng(*bytes);
    if (!img) Log::Error("Image '" + path + "' is not a valid PNG: " + stbi_failure_reason());
    return img;
}

}  // namespace ws
