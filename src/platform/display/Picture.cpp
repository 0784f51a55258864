/*
 * Finds the pixel size of a PNG or JPEG from its header. The first two bytes choose the reader,
 * which goes on with the same stream. The readers don't check for a file that ends early: a failed
 * read marks the stream, and the caller looks at that once, at the end.
 */
#include "platform/display/Picture.h"

#include <fstream>

namespace mirrowen {
namespace {

// The bytes 0x01 0x02 give 258. Past the end, a byte counts as 255.
unsigned bigEndian(std::istream& in, int bytes) {
    unsigned value = 0;
    while (bytes-- > 0) value = value << 8 | (static_cast<unsigned>(in.get()) & 255);
    return value;
}

Size pngSize(std::istream& in) {
    // Skips the signature (8 bytes) and the first chunk's length (4).
    in.seekg(12);
    if (bigEndian(in, 4) != 0x49484452) return {};  // "IHDR"
    const double width = bigEndian(in, 4);
    const double height = bigEndian(in, 4);
    return {width, height};
}

Size jpegSize(std::istream& in) {
    while (in.get() == 0xff) {
        const unsigned marker = bigEndian(in, 1);
        const unsigned length = bigEndian(in, 2);
        if (length < 2) break;
        if (marker >= 0xc0 && marker <= 0xc2) {  // start of frame
            in.ignore(1);
            const double height = bigEndian(in, 2);
            const double width = bigEndian(in, 2);
            return {width, height};
        }
        // The length counts its own two bytes, so 16 leaves 14 to skip. Below 2 the subtraction
        // would wrap round.
        in.ignore(length - 2);
    }
    return {};
}

}  // namespace

std::optional<Size> readPictureSize(const std::filesystem::path& file) {
    constexpr double largest = 8192;  // more is a damaged header, or would not fit a texture
    std::ifstream in(file, std::ios::binary);
    const unsigned signature = bigEndian(in, 2);
    Size size;
    if (signature == 0x8950) size = pngSize(in);
    if (signature == 0xffd8) size = jpegSize(in);
    if (!in || size.width < 1 || size.height < 1 || size.width > largest || size.height > largest) {
        return std::nullopt;
    }
    return size;
}

}  // namespace mirrowen
