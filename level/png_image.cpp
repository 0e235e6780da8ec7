/*
 * Reads PNG files into 8-bit RGBA pixel buffers and writes them as RGB, RGBA or grey through
 * libpng, with callbacks that read a FILE or append to a string. Each libpng call that can fail
 * sits in a small function with its own setjmp. After OnError has copied libpng's message into
 * TPngIo, that function returns false and the caller throws a TError with that text. WritePng
 * encodes a whole image in memory before any file is opened. TPngRowWriter encodes rows in batches
 * and hands each batch to its file as soon as it is made.
 */
#include "level/png_image.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/error.h"
#include "app/files.h"

namespace rw {

namespace {

// libpng's own caps on ancillary chunks, stated here so that a library built otherwise keeps them.
constexpr png_alloc_size_t MaxChunkBytes = 8u << 20;
constexpr png_uint_32 MaxCachedChunks = 1000;

// What libpng's callbacks work on. libpng leaves a failing call by longjmp, so everything that
// lives across its setjmp is plain data.
struct TPngIo {
    // Set only for reads; OnRead takes its bytes from here.
    std::FILE* file = nullptr;
    // Set only for writes; OnWrite appends encoded bytes here.
    std::string* output = nullptr;
    // Filled by OnError and read by callers after a failed step; a longer message is cut to fit
    // with its terminating zero.
    char message[256] = {};
};

struct TPngHeader {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int bitDepth = 0;
    int colorType = 0;
    // Whether a tRNS chunk is present; this decides between alpha taken from tRNS and an added
    // filler byte.
    bool hasTransparency = false;
};

// Keeps libpng's message, then jumps back to the setjmp of whichever step is running; it never
// returns to libpng.
void OnError(png_structp png, png_const_charp message)
{
    auto* io = static_cast<TPngIo*>(png_get_error_ptr(png));
    std::snprintf(io->message, sizeof io->message, "%s", message);
    png_longjmp(png, 1);
}

// Warnings are dropped: only errors reach the caller.
void OnWarning(png_structp, png_const_charp) {}

void OnRead(png_structp png, png_bytep data, png_size_t length)
{
    auto* io = static_cast<TPngIo*>(png_get_io_ptr(png));
    // A short read becomes a libpng error, and ferror tells a read error from a truncated file.
    if (std::fread(data, 1, length, io->file) != length)
        png_error(png, std::ferror(io->file) ? "read error" : "unexpected end of file");
}

void OnWrite(png_structp png, png_bytep data, png_size_t length)
{
    auto* io = static_cast<TPngIo*>(png_get_io_ptr(png));
    bool appended = true;
    try {
        io->output->append(reinterpret_cast<const char*>(data), length);
    } catch (const std::bad_alloc&) {
        appended = false;
    }
    // png_error runs only after the catch handler has ended, because its longjmp must not leave a
    // handler with the exception still active.
    if (!appended)
        png_error(png, "out of memory");
}

void OnFlush(png_structp) {}

// libpng's state for one read or one write.
class TPngSession {
public:
    TPngSession(TPngIo& io, bool writing) : writing_(writing)
    {
        // A failed allocation leaves png or info null instead of throwing, so callers test Ready
        // before any other use.
        png = writing ? png_create_write_struct(PNG_LIBPNG_VER_STRING, &io, OnError, OnWarning)
                      : png_create_read_struct(PNG_LIBPNG_VER_STRING, &io, OnError, OnWarning);
        if (png)
            info = png_create_info_struct(png);
    }
    ~TPngSession()
    {
        if (writing_)
            png_destroy_write_struct(&png, &info);
        else
            png_destroy_read_struct(&png, &info, nullptr);
    }
    TPngSession(const TPngSession&) = delete;
    TPngSession& operator=(const TPngSession&) = delete;

    bool Ready() const { return png && info; }

    png_structp png = nullptr;
    png_infop info = nullptr;

private:
    bool writing_;
};

bool ReadHeader(png_structp png, png_infop info, TPngHeader& header)
{
    // Reads the chunks up to the image data. On a libpng error it returns false, with the message
    // in TPngIo.
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_info(png, info);
    header.width = png_get_image_width(png, info);
    header.height = png_get_image_height(png, info);
    header.bitDepth = png_get_bit_depth(png, info);
    header.colorType = png_get_color_type(png, info);
    header.hasTransparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    return true;
}

// Decodes into `rows` as 8-bit RGBA, whatever the file's colour type, depth and interlacing.
bool ReadRgbaRows(png_structp png, png_infop info, const TPngHeader& header, png_bytepp rows)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    // Each transform is only requested here. png_read_update_info then applies them all to the row
    // layout.
    if (header.bitDepth == 16)
        png_set_scale_16(png);
    if (header.colorType == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(png);
    if (header.colorType == PNG_COLOR_TYPE_GRAY && header.bitDepth < 8)
        png_set_expand_gray_1_2_4_to_8(png);
    if (header.hasTransparency)
        png_set_tRNS_to_alpha(png);
    if (!(header.colorType & PNG_COLOR_MASK_COLOR))
        png_set_gray_to_rgb(png);
    // Example: an 8-bit palette file without tRNS is expanded to RGB, and the filler adds 0xFF
    // after each triple, giving 4 bytes a pixel. With tRNS, the alpha comes from tRNS instead.
    if (!(header.colorType & PNG_COLOR_MASK_ALPHA) && !header.hasTransparency)
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // The rows were sized for 4 bytes a pixel before decoding. Any other layout would make
    // png_read_image write past them, so it is refused as an error.
    if (png_get_rowbytes(png, info) != static_cast<png_size_t>(header.width) * 4)
        png_error(png, "unsupported pixel format");
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    return true;
}

// Writes a whole non-interlaced 8-bit image from one row pointer per line.
bool WriteRows(png_structp png, png_infop info, png_uint_32 width, png_uint_32 height, int colorType, png_bytepp rows)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_IHDR(png, info, width, height, 8, colorType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return true;
}

// Writes the header only, leaving the rows to WriteSomeRows and the trailer to EndRows.
bool StartRows(png_structp png, png_infop info, png_uint_32 width, png_uint_32 height)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    // libpng refuses wide pictures by default; the map picture's limit is ours.
    png_set_user_limits(png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    return true;
}

bool WriteSomeRows(png_structp png, const std::uint8_t* rows, std::size_t rowBytes, int count)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    // `rows` holds `count` lines back to back, `rowBytes` apart.
    for (int y = 0; y < count; ++y)
        png_write_row(png, rows + y * rowBytes);
    return true;
}

bool EndRows(png_structp png)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_write_end(png, nullptr);
    return true;
}

bool WithinLimits(std::int64_t width, std::int64_t height)
{
    // Works in 64 bits so that the product of two large sides cannot overflow; negative sides fail
    // here too.
    return width >= 0 && height >= 0 && width <= MaxImageSide && height <= MaxImageSide &&
           width * height <= MaxImagePixels;
}

std::string LimitText()
{
    return "at most " + std::to_string(MaxImageSide) + " pixels a side and " + std::to_string(MaxImagePixels) +
           " pixels in all are allowed";
}

void WritePng(const std::string& path, int width, int height, int colorType, int bytesPerPixel,
              const std::uint8_t* pixels)
{
    TPngIo io;
    // The whole file is encoded into this string first, so a libpng failure throws before any file
    // is opened.
    std::string encoded;
    io.output = &encoded;
    {
        TPngSession session(io, true);
        if (!session.Ready())
            throw TError("Cannot write PNG image \"" + path + "\": out of memory");
        png_set_write_fn(session.png, &io, OnWrite, OnFlush);
        std::vector<png_bytep> rows(static_cast<std::size_t>(height));
        const std::size_t rowBytes = static_cast<std::size_t>(width) * bytesPerPixel;
        for (std::size_t y = 0; y < rows.size(); ++y)
            rows[y] = const_cast<png_bytep>(pixels + y * rowBytes);
        if (!WriteRows(session.png, session.info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height),
                       colorType, rows.data()))
            throw TError("Cannot write PNG image \"" + path + "\": " + io.message);
    }
    // The file is written only after the libpng session has been destroyed at the closing brace
    // above.
    TPendingFile file(path);
    file.Write(encoded);
    file.Close();
    file.Commit();
}

}  // namespace

TPngImage::TPngImage(int width, int height, std::vector<std::uint8_t> rgba)
    : width_(width), height_(height), pixels_(std::move(rgba))
{
    // Checking the limits first rejects negative sides before they are cast to size_t for the size
    // test.
    if (!WithinLimits(width, height))
        throw TError("Cannot make a " + std::to_string(width) + " x " + std::to_string(height) + " image: " + LimitText());
    if (pixels_.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        throw TError("Cannot make a " + std::to_string(width) + " x " + std::to_string(height) + " image from " +
                     std::to_string(pixels_.size()) + " bytes");
}

void TPngImage::LoadFromFile(const std::string& path)
{
    const auto failure = [&path](const std::string& cause) {
        return TError("Cannot read PNG image \"" + path + "\": " + cause);
    };
    // The "e" in the mode asks the C library for close-on-exec where it supports it.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rbe"), &std::fclose);
    if (!file)
        throw failure(std::strerror(errno));
    TPngIo io;
    io.file = file.get();
    TPngSession session(io, false);
    if (!session.Ready())
        throw failure("out of memory");
    png_set_read_fn(session.png, &io, OnRead);
    png_set_user_limits(session.png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);  // the size check below is ours
    png_set_chunk_malloc_max(session.png, MaxChunkBytes);
    png_set_chunk_cache_max(session.png, MaxCachedChunks);
    // Skip every chunk but those that make the picture: text, profiles and palettes kept beside
    // it, hundreds of them inflating to megabytes each, would take gigabytes for nothing.
    png_set_keep_unknown_chunks(session.png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);

    TPngHeader header;
    if (!ReadHeader(session.png, session.info, header))
        throw failure(io.message);
    // Checked before the pixel buffer is allocated, so a header claiming a huge image fails
    // without taking the memory.
    if (!WithinLimits(header.width, header.height))
        throw failure("the image is " + std::to_string(header.width) + " x " + std::to_string(header.height) +
                      " pixels; " + LimitText());

    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(header.width) * header.height * 4);
    std::vector<png_bytep> rows(header.height);
    for (std::size_t y = 0; y < rows.size(); ++y)
        rows[y] = pixels.data() + y * header.width * 4;
    if (!ReadRgbaRows(session.png, session.info, header, rows.data()))
        throw failure(io.message);

    // Members change only after the whole decode has succeeded, so a failed load leaves the image
    // as it was.
    width_ = static_cast<int>(header.width);
    height_ = static_cast<int>(header.height);
    colorType_ = static_cast<TPngColorType>(header.colorType);
    hasAlpha_ = (header.colorType & PNG_COLOR_MASK_ALPHA) != 0;
    pixels_ = std::move(pixels);
}

void TPngImage::SaveToFile(const std::string& path, TPngColorType colorType) const
{
    // RGBA pixels are written as stored. For RGB, every fourth byte is dropped, so alpha is lost.
    if (colorType == PngRgba) {
        WritePng(path, width_, height_, PNG_COLOR_TYPE_RGBA, 4, pixels_.data());
        return;
    }
    if (colorType != PngRgb)
        throw TError("Cannot write PNG image \"" + path + "\": only RGB and RGBA images can be written");
    std::vector<std::uint8_t> rgb;
    rgb.reserve(pixels_.size() / 4 * 3);
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        rgb.push_back(pixels_[i]);
        rgb.push_back(pixels_[i + 1]);
        rgb.push_back(pixels_[i + 2]);
    }
    WritePng(path, width_, height_, PNG_COLOR_TYPE_RGB, 3, rgb.data());
}

void TPngImage::SetPixel(int x, int y, TRgba color)
{
    // Out-of-range coordinates are ignored, so callers may draw partly off the image.
    if (!Contains(x, y))
        return;
    std::uint8_t* p = pixels_.data() + Offset(x, y);
    p[0] = color.R;
    p[1] = color.G;
    p[2] = color.B;
    p[3] = color.A;
}

// Members are built in declaration order: io and encoded exist before session takes io, and
// session is destroyed before them.
struct TPngRowWriter::TState {
    TState(const std::string& target, int pixelsWide) : path(target), width(pixelsWide), file(target)
    {
        io.output = &encoded;
    }

    // Hands the bytes encoded so far to the file and empties the string, so only one batch is held
    // at a time.
    void Flush()
    {
        file.Write(encoded);
        encoded.clear();
    }
    [[noreturn]] void Fail() const { throw TError("Cannot write PNG image \"" + path + "\": " + io.message); }

    std::string path;
    int width;
    TPngIo io;
    std::string encoded;
    TPngSession session{io, true};
    TPendingFile file;
    // Rows still owed: WriteRows counts it down and Finish requires it to be zero.
    int rowsLeft = 0;
};

TPngRowWriter::TPngRowWriter(const std::string& path, int width, int height)
    : state_(std::make_unique<TState>(path, width))
{
    if (!state_->session.Ready())
        throw TError("Cannot write PNG image \"" + path + "\": out of memory");
    png_set_write_fn(state_->session.png, &state_->io, OnWrite, OnFlush);
    // The file was made inside TState before libpng starts; a failure writing the header throws
    // from here.
    if (!StartRows(state_->session.png, state_->session.info, static_cast<png_uint_32>(width),
                   static_cast<png_uint_32>(height)))
        state_->Fail();
    state_->rowsLeft = height;
}

TPngRowWriter::~TPngRowWriter() = default;

void TPngRowWriter::WriteRows(const std::uint8_t* rgba, int count)
{
    // `rgba` holds `count` rows of width times 4 bytes each; more rows than remain are refused
    // before libpng sees them.
    if (count > state_->rowsLeft)
        throw TError("Cannot write PNG image \"" + state_->path + "\": more rows than its height");
    if (!WriteSomeRows(state_->session.png, rgba, static_cast<std::size_t>(state_->width) * 4, count))
        state_->Fail();
    state_->rowsLeft -= count;
    state_->Flush();
}

void TPngRowWriter::Finish()
{
    // libpng's trailer is written only when every row has come. The file is then flushed, closed
    // and committed in that order.
    if (state_->rowsLeft != 0)
        throw TError("Cannot write PNG image \"" + state_->path + "\": " + std::to_string(state_->rowsLeft) +
                     " rows are missing");
    if (!EndRows(state_->session.png))
        state_->Fail();
    state_->Flush();
    state_->file.Close();
    state_->file.Commit();
}

void SaveGreyPng(const std::string& path, int width, int height, std::span<const std::uint8_t> grey)
{
    // Takes one byte a pixel. The size is checked against the limits and the exact byte count
    // before encoding.
    if (!WithinLimits(width, height) || grey.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        throw TError("Cannot write PNG image \"" + path + "\": " + std::to_string(grey.size()) +
                     " bytes do not make a " + std::to_string(width) + " x " + std::to_string(height) + " image");
    WritePng(path, width, height, PNG_COLOR_TYPE_GRAY, 1, grey.data());
}

}  // namespace rw
