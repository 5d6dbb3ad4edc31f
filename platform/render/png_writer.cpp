/*
 * Converts a cairo image surface to rows of plain bytes and encodes them with libpng into a
 * SafeSave. WritePng prepares the pixels, WriteRows runs the encoder, and WriteBytes hands the
 * encoder's output to the file. A failed write travels back through libpng's error jump as a false
 * result, which WritePng turns into one message. The file is committed only after the encoding has
 * succeeded.
 */
#include "platform/render/png_writer.h"

#include <png.h>

#include <cstdint>
#include <vector>

#include "platform/sys/safe_save.h"

namespace {

void WriteBytes(png_structp png, png_bytep data, png_size_t size)
{
    auto* file = static_cast<SafeSave*>(png_get_io_ptr(png));
    // png_error does not return: it calls StopEncoding, which jumps back to the setjmp in
    // WriteRows.
    if (!file->write({reinterpret_cast<const char*>(data), size}))
        png_error(png, "write failed");
}

// Errors end the encoding without a word: the caller reports them on one line.
void StopEncoding(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

// With a null handler libpng would print its warnings to stderr.
void IgnoreWarning(png_structp, png_const_charp) {}

// libpng's error path is a longjmp: keep it to one function without objects to unwind.
bool WriteRows(SafeSave& file, png_bytepp rows, int width, int height, bool alpha)
{
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, StopEncoding, IgnoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // A null info covers the failure of either create call. A later libpng error lands here a
    // second time, with setjmp returning 1, and the structures are freed on this path too.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &file, WriteBytes, nullptr);
    // A low level and one fixed filter save time at the cost of a larger file.
    png_set_compression_level(png, 2);
    png_set_filter(png, 0, PNG_FILTER_SUB);
    png_set_IHDR(png, info, width, height, 8, alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

Error WritePng(cairo_surface_t* image, const std::filesystem::path& file)
{
    // Pending drawing must reach the pixel memory before it is read directly.
    cairo_surface_flush(image);
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    const bool alpha = cairo_image_surface_get_format(image) == CAIRO_FORMAT_ARGB32;
    const unsigned char* data = cairo_image_surface_get_data(image);
    // cairo keeps pixels as native 32-bit words, premultiplied; PNG wants bytes in order.
    const int channels = alpha ? 4 : 3;
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * channels);
    // The rows point into pixels, so that vector must not be resized before WriteRows is done.
    std::vector<png_bytep> rows(height);
    for (int y = 0; y < height; ++y) {
        // Rows are stride bytes apart, which can be more than the pixels of a row take.
        const auto* in = reinterpret_cast<const std::uint32_t*>(data + static_cast<size_t>(y) * stride);
        unsigned char* out = pixels.data() + static_cast<size_t>(y) * width * channels;
        rows[y] = out;
        for (int x = 0; x < width; ++x, out += channels) {
            const std::uint32_t p = in[x];
            const unsigned a = alpha ? p >> 24 : 255;
            // Divides the alpha out again, rounding to nearest: c = 64 at a = 128 gives (16320 +
            // 64) / 128 = 128. Opaque pixels keep their value, and alpha 0 gives 0 instead of a
            // division by zero.
            const auto unpremultiply = [a](unsigned c) { return a ? (c * 255 + a / 2) / a : 0; };
            out[0] = static_cast<unsigned char>(unpremultiply((p >> 16) & 0xFF));
            out[1] = static_cast<unsigned char>(unpremultiply((p >> 8) & 0xFF));
            out[2] = static_cast<unsigned char>(unpremultiply(p & 0xFF));
            if (alpha) out[3] = static_cast<unsigned char>(a);
        }
    }
    SafeSave out(file);
    const bool encoded = out.problem().empty() && WriteRows(out, rows.data(), width, height, alpha);
    std::string problem = encoded ? out.commit().message() : out.problem();
    // A failure inside libpng leaves the file without a problem of its own to report.
    if (!encoded && problem.empty()) problem = "the PNG encoder failed";
    if (problem.empty()) return {};
    return Error("cannot write \"" + file.string() + "\": " + problem);
}
