#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The program's version information travels inside its own executable file, in
// an ELF section named ".brevanto_version" (source: version/VersionBlock.cpp.in).
//
// Block format, self-delimiting, all text 8-bit:
//
//   magic      the 8 bytes "BRVNVER1"
//   entries    each: key bytes, NUL, value bytes, NUL   (key not empty)
//   end mark   one NUL byte (an empty key)
//
// Keys are query paths such as "StringFileInfo\040704E4\ProductVersion"; a value
// may be empty. The first entry with a key wins. A block without its magic, or
// whose entries run past the end of the section before the end mark, is
// malformed and holds no values at all.
//
// None of these functions trusts its input: every offset and size read from the
// file is checked against the bytes actually present, so any byte sequence gives
// a result or "nothing found", never a read outside the given span.

inline constexpr std::string_view kVersionSectionName = ".brevanto_version";
inline constexpr std::string_view kVersionBlockMagic = "BRVNVER1";
inline constexpr std::string_view kProductVersionKey = "StringFileInfo\\040704E4\\ProductVersion";

// The bytes of the version section of an ELF64 image (either byte order), or
// nothing when the image is no ELF64 file, has no such section, or the section
// lies (partly) outside the image. Allocates nothing.
std::optional<std::span<const unsigned char>> FindVersionSection(
    std::span<const unsigned char> image) noexcept;

// The value stored under key in a version block (format above), or nothing when
// the block is malformed or has no such key. The result points into block.
std::optional<std::string_view> FindBlockValue(std::span<const unsigned char> block,
                                               std::string_view key) noexcept;

// FindBlockValue on the version section of an ELF64 image; points into image.
std::optional<std::string_view> FindVersionValue(std::span<const unsigned char> image,
                                                 std::string_view key) noexcept;

// Reads the file at path (such as "/proc/self/exe") and looks key up in its
// version section. Nothing when the file cannot be read (or is larger than
// kMaxVersionFileSize) or holds no such value. Never throws.
inline constexpr std::size_t kMaxVersionFileSize = std::size_t{1} << 30;
std::optional<std::string> ReadVersionValue(const std::string& path, std::string_view key) noexcept;
