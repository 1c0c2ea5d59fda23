/*
 * Writes a picture through a temporary file: WritePngFile creates it beside the target, EncodePng
 * fills it, and then it is synced, closed and renamed, in that order. The variables written and
 * error carry the first failure through these steps, so the rename is skipped, the stream is still
 * closed and the temporary file is removed.
 */
#include "cli/PngFile.h"

#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>

namespace {

// Encodes the picture into `file`; false on any failure of libpng or of a write.
bool EncodePng(std::FILE* file, const std::vector<std::uint32_t>& pixels, int width, int height) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // One row of three bytes per pixel, reused for all rows. It is made before setjmp, so a
    // longjmp back does not skip its destructor.
    std::vector<png_byte> row(static_cast<std::size_t>(width) * 3);
    // libpng reports its failures by longjmp; nothing with a destructor is
    // created between here and the end of the writing.
    if (setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* source =
            pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (std::size_t x = 0; x < static_cast<std::size_t>(width); ++x) {
            // The casts keep the low byte: 0xFF336699 shifted by 16 is 0xFF33, stored as 0x33,
            // then come 0x66 and 0x99. The alpha byte falls away.
            row[3 * x] = static_cast<png_byte>(source[x] >> 16);
            row[3 * x + 1] = static_cast<png_byte>(source[x] >> 8);
            row[3 * x + 2] = static_cast<png_byte>(source[x]);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Bytes may still wait in the stdio buffer; flushing here lets a full disk count as a failed
    // encoding.
    return std::fflush(file) == 0 && std::ferror(file) == 0;
}

std::string Failure(const std::string& path, int error) {
    return "cannot write '" + path + "': " + std::strerror(error);
}

}  // namespace

std::string WritePngFile(const std::string& path, const std::vector<std::uint32_t>& pixels,
                         int width, int height) {
    const std::size_t slash = path.rfind('/');
    // "out/p.png" gives the folder "out/" and later a name like "out/.p.png.XXXXXX". Staying in
    // the target's folder matters because rename cannot move a file between file systems.
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // An empty path, or one that ends in a slash, names no file to write.
    if (name.empty()) return Failure(path, EISDIR);
    std::string temporary = folder + "." + name + ".XXXXXX";
    // The six X are replaced in place, so temporary holds the real name from here on.
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return Failure(path, errno);
    // mkstemp makes the file private; the picture gets the usual permissions.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    std::FILE* file = ::fdopen(fd, "wb");
    if (file == nullptr) {
        // Saved first, since close and unlink may change errno.
        const int error = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        return Failure(path, error);
    }
    // EncodePng returns just true or false, so the reason is read from errno. It is cleared so
    // that an old value is not reported; if it is still 0 after a failure, EIO stands in.
    errno = 0;
    bool written = EncodePng(file, pixels, width, height);
    int error = errno != 0 ? errno : EIO;
    // The data is forced out before the rename, so that the final name is not given to contents
    // that are still unwritten.
    if (written && ::fsync(::fileno(file)) != 0) {
        written = false;
        error = errno;
    }
    // The stream is closed even after a failure, but then the earlier error is kept.
    if (std::fclose(file) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written && std::rename(temporary.c_str(), path.c_str()) != 0) {
        written = false;
        error = errno;
    }
    if (!written) {
        ::unlink(temporary.c_str());
        return Failure(path, error);
    }
    return {};
}
