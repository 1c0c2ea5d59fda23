#include "version/VersionInfo.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include <sys/mman.h>
#include <sys/stat.h>

namespace {

// ELF64 layout: the file header and one section header are 64 bytes each.
constexpr std::uint64_t kFileHeaderSize = 64;
constexpr std::uint64_t kSectionHeaderSize = 64;
constexpr std::uint64_t kShOffField = 40;
constexpr std::uint64_t kShEntSizeField = 58;
constexpr std::uint64_t kShNumField = 60;
constexpr std::uint64_t kShStrNdxField = 62;
constexpr std::uint64_t kNameField = 0;
constexpr std::uint64_t kTypeField = 4;
constexpr std::uint64_t kOffsetField = 24;
constexpr std::uint64_t kSizeField = 32;
constexpr std::uint64_t kLinkField = 40;
constexpr std::uint64_t kSectionNoBits = 8;            // SHT_NOBITS: occupies no file bytes
constexpr std::uint64_t kSectionIndexEscape = 0xFFFF;  // SHN_XINDEX

// Reads little- or big-endian integers at offsets that are checked against the
// image; a read that would leave the image fails instead.
class ImageReader {
public:
    ImageReader(std::span<const unsigned char> image, bool bigEndian) noexcept
        : image_(image), bigEndian_(bigEndian) {}

    bool Read(std::uint64_t offset, std::uint64_t width, std::uint64_t& value) const noexcept {
        if (offset > image_.size() || width > image_.size() - offset) return false;
        value = 0;
        for (std::uint64_t i = 0; i < width; ++i) {
            const std::uint64_t index = bigEndian_ ? i : width - 1 - i;
            value = (value << 8) | image_[offset + index];
        }
        return true;
    }

    // The bytes [offset, offset + size), when they all lie inside the image.
    std::optional<std::span<const unsigned char>> Range(std::uint64_t offset,
                                                        std::uint64_t size) const noexcept {
        if (offset > image_.size() || size > image_.size() - offset) return std::nullopt;
        return image_.subspan(offset, size);
    }

private:
    std::span<const unsigned char> image_;
    bool bigEndian_;
};

struct SectionHeader {
    std::uint64_t name = 0;
    std::uint64_t type = 0;
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
    std::uint64_t link = 0;
};

struct SectionTable {
    std::uint64_t offset = 0;
    std::uint64_t entrySize = 0;
    std::uint64_t count = 0;

    bool ReadHeader(const ImageReader& reader, std::uint64_t index,
                    SectionHeader& header) const noexcept {
        if (index >= count) return false;
        const std::uint64_t base = offset + index * entrySize;  // cannot wrap: see Locate
        return reader.Read(base + kNameField, 4, header.name) &&
               reader.Read(base + kTypeField, 4, header.type) &&
               reader.Read(base + kOffsetField, 8, header.offset) &&
               reader.Read(base + kSizeField, 8, header.size) &&
               reader.Read(base + kLinkField, 4, header.link);
    }
};

bool IsElf64(std::span<const unsigned char> image, bool& bigEndian) noexcept {
    if (image.size() < kFileHeaderSize) return false;
    if (image[0] != 0x7F || image[1] != 'E' || image[2] != 'L' || image[3] != 'F') return false;
    if (image[4] != 2) return false;  // ELFCLASS64
    if (image[5] != 1 && image[5] != 2) return false;
    bigEndian = image[5] == 2;
    return true;
}

// Where the section headers are and how many there are. Files with 0xFF00
// sections or more keep the real count and string-table index in section 0.
bool Locate(const ImageReader& reader, std::uint64_t imageSize, SectionTable& table,
            std::uint64_t& stringTableIndex) noexcept {
    std::uint64_t shnum = 0;
    if (!reader.Read(kShOffField, 8, table.offset) ||
        !reader.Read(kShEntSizeField, 2, table.entrySize) || !reader.Read(kShNumField, 2, shnum) ||
        !reader.Read(kShStrNdxField, 2, stringTableIndex)) {
        return false;
    }
    if (table.offset == 0 || table.entrySize < kSectionHeaderSize) return false;
    if (table.offset > imageSize) return false;
    // Only as many headers as fit into the image count; this also keeps
    // offset + index * entrySize from wrapping.
    const std::uint64_t fitting = (imageSize - table.offset) / table.entrySize;
    table.count = fitting == 0 ? 0 : 1;
    SectionHeader first;
    if (!table.ReadHeader(reader, 0, first)) return false;
    if (shnum == 0) shnum = first.size;
    if (stringTableIndex == kSectionIndexEscape) stringTableIndex = first.link;
    table.count = shnum < fitting ? shnum : fitting;
    return shnum <= fitting;
}

bool NameEquals(std::span<const unsigned char> strings, std::uint64_t nameOffset,
                std::string_view wanted) noexcept {
    if (nameOffset >= strings.size()) return false;
    const std::uint64_t available = strings.size() - nameOffset;
    if (available < wanted.size() + 1) return false;  // the name and its NUL
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (strings[nameOffset + i] != static_cast<unsigned char>(wanted[i])) return false;
    }
    return strings[nameOffset + wanted.size()] == 0;
}

// One NUL-terminated text of the block starting at position; position moves
// past the NUL. Fails when the NUL is missing.
bool NextText(std::span<const unsigned char> block, std::size_t& position,
              std::string_view& text) noexcept {
    const std::size_t start = position;
    while (position < block.size() && block[position] != 0) ++position;
    if (position >= block.size()) return false;
    text = std::string_view(reinterpret_cast<const char*>(block.data() + start), position - start);
    ++position;
    return true;
}

}  // namespace

std::optional<std::span<const unsigned char>> FindVersionSection(
    std::span<const unsigned char> image) noexcept {
    bool bigEndian = false;
    if (!IsElf64(image, bigEndian)) return std::nullopt;
    const ImageReader reader(image, bigEndian);
    SectionTable table;
    std::uint64_t stringTableIndex = 0;
    if (!Locate(reader, image.size(), table, stringTableIndex)) return std::nullopt;

    SectionHeader stringHeader;
    if (!table.ReadHeader(reader, stringTableIndex, stringHeader)) return std::nullopt;
    if (stringHeader.type == kSectionNoBits) return std::nullopt;
    const auto strings = reader.Range(stringHeader.offset, stringHeader.size);
    if (!strings) return std::nullopt;

    for (std::uint64_t index = 1; index < table.count; ++index) {
        SectionHeader header;
        if (!table.ReadHeader(reader, index, header)) return std::nullopt;
        if (!NameEquals(*strings, header.name, kVersionSectionName)) continue;
        if (header.type == kSectionNoBits) return std::nullopt;
        return reader.Range(header.offset, header.size);
    }
    return std::nullopt;
}

std::optional<std::string_view> FindBlockValue(std::span<const unsigned char> block,
                                               std::string_view key) noexcept {
    if (block.size() < kVersionBlockMagic.size()) return std::nullopt;
    for (std::size_t i = 0; i < kVersionBlockMagic.size(); ++i) {
        if (block[i] != static_cast<unsigned char>(kVersionBlockMagic[i])) return std::nullopt;
    }
    // The whole block is checked before any value is handed out, so a block cut
    // short never yields the values that happen to precede the cut.
    std::optional<std::string_view> found;
    std::size_t position = kVersionBlockMagic.size();
    for (;;) {
        std::string_view entryKey;
        if (!NextText(block, position, entryKey)) return std::nullopt;
        if (entryKey.empty()) return found;
        std::string_view value;
        if (!NextText(block, position, value)) return std::nullopt;
        if (!found && entryKey == key) found = value;
    }
}

std::optional<std::string_view> FindVersionValue(std::span<const unsigned char> image,
                                                 std::string_view key) noexcept {
    const auto section = FindVersionSection(image);
    if (!section) return std::nullopt;
    return FindBlockValue(*section, key);
}

namespace {

// The whole file read into memory, for files that cannot be mapped (pipes, or
// files whose size the file system does not report). Reads in chunks rather
// than trusting a size.
std::optional<std::string> ReadByChunks(std::FILE* file, std::string_view key) {
    std::vector<unsigned char> image;
    unsigned char chunk[65536];
    for (;;) {
        const std::size_t got = std::fread(chunk, 1, sizeof chunk, file);
        if (got == 0) break;
        if (image.size() + got > kMaxVersionFileSize) return std::nullopt;
        image.insert(image.end(), chunk, chunk + got);
    }
    if (std::ferror(file)) return std::nullopt;
    const auto value = FindVersionValue(image, key);
    if (!value) return std::nullopt;
    return std::string(*value);
}

}  // namespace

std::optional<std::string> ReadVersionValue(const std::string& path,
                                            std::string_view key) noexcept {
    try {
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                                   &std::fclose);
        if (!file) return std::nullopt;
        // A program file is mapped rather than read: only the pages of the
        // headers and of the version section are ever touched, which keeps
        // start-up fast for a large executable.
        struct stat status {};
        const int descriptor = fileno(file.get());
        if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0 &&
            static_cast<std::uint64_t>(status.st_size) <= kMaxVersionFileSize) {
            const auto size = static_cast<std::size_t>(status.st_size);
            void* mapped = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
            if (mapped != MAP_FAILED) {
                const std::span<const unsigned char> image(static_cast<unsigned char*>(mapped),
                                                           size);
                std::optional<std::string> result;
                if (const auto value = FindVersionValue(image, key)) result = std::string(*value);
                munmap(mapped, size);
                return result;
            }
        }
        return ReadByChunks(file.get(), key);
    } catch (...) {
        // Out of memory while reading counts as "no version information".
        return std::nullopt;
    }
}
