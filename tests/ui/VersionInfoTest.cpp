// The version block in the program file and the reader that finds it again: the
// real executable, hand-made ELF images with one fault each, and truncated and
// garbled files, which must give "nothing found" and never a read outside the
// image.

#include <QByteArray>
#include <QFile>
#include <QTemporaryFile>
#include <QTest>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "version/VersionInfo.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Copies nothing: the span points into the byte array, so the array must outlive the span and any
// value found through it. The tests therefore keep the image in a named variable while they look
// at a result.
std::span<const unsigned char> View(const QByteArray& bytes) {
    return {reinterpret_cast<const unsigned char*>(bytes.constData()),
            static_cast<std::size_t>(bytes.size())};
}

// Passes the length explicitly, since these bytes contain NULs that would otherwise end the copy
// early.
QByteArray ToByteArray(const Bytes& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

// A missing or unreadable file ends the whole test program through qFatal, so callers never get an
// empty array that merely stands for a failed open.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

// A version block with the given key/value pairs and its end mark.
Bytes Block(std::initializer_list<std::pair<std::string, std::string>> entries,
            bool endMark = true) {
    Bytes block(kVersionBlockMagic.begin(), kVersionBlockMagic.end());
    // Each pair becomes key, NUL, value, NUL in the order given, and duplicates are kept. The pair
    // K and v gives the bytes K 0 v 0 after the magic.
    for (const auto& [key, value] : entries) {
        block.insert(block.end(), key.begin(), key.end());
        block.push_back(0);
        block.insert(block.end(), value.begin(), value.end());
        block.push_back(0);
    }
    // The end mark is one more NUL, in the place where the next key would start. An empty key
    // would begin with the same byte, so entries need keys that are not empty.
    if (endMark) block.push_back(0);
    return block;
}

const Bytes kGoodBlock = Block({{"StringFileInfo\\040704E4\\CompanyName", "ZORV"},
                                {std::string(kProductVersionKey), "9.8.7.6"}});

// A small ELF64 image: file header, the sections' bytes, the section-name table
// and the section headers (a null section, the given sections, the name table).
// The fields of the result can be spoiled afterwards through the offsets it
// reports.
struct ElfImage {
    struct Section {
        std::string name;
        Bytes bytes;
        std::uint32_t type = 1;  // SHT_PROGBITS
    };

    // Tests spoil these bytes directly or through Put. Resizing them afterwards does not adjust
    // sectionTable or the offsets already written.
    Bytes bytes;
    // Put reads this for its byte order, so it has to be set before the first field is written.
    bool bigEndian = false;
    std::uint64_t sectionTable = 0;  // offset of section header 0

    ElfImage(const std::vector<Section>& sections, bool bigEndianImage = false)
        : bigEndian(bigEndianImage) {
        bytes.assign(64, 0);
        // The identification: the four magic bytes, class 2 for 64-bit, the byte order (1 little,
        // 2 big) and format version 1. These are single bytes, so they are the same in either byte
        // order apart from the order mark itself.
        const unsigned char ident[] = {
            0x7F, 'E', 'L', 'F', 2, static_cast<unsigned char>(bigEndian ? 2 : 1), 1};
        std::copy(std::begin(ident), std::end(ident), bytes.begin());
        // The table starts with a NUL, so name offset 0 is the empty name, which the zeroed null
        // section uses.
        Bytes names(1, 0);
        std::vector<std::pair<std::uint64_t, std::uint64_t>> places;  // offset, name
        for (const Section& section : sections) {
            // Both positions must be noted before the appends below move the ends. With 40 bytes
            // of .text as first section, the places are (64, 1) for it and (104, 7) for the
            // section after it.
            places.emplace_back(bytes.size(), names.size());
            bytes.insert(bytes.end(), section.bytes.begin(), section.bytes.end());
            names.insert(names.end(), section.name.begin(), section.name.end());
            names.push_back(0);
        }
        const std::uint64_t namesName = names.size();
        const std::string shstrtab = ".shstrtab";
        names.insert(names.end(), shstrtab.begin(), shstrtab.end());
        names.push_back(0);
        const std::uint64_t namesOffset = bytes.size();
        bytes.insert(bytes.end(), names.begin(), names.end());

        // Nothing is padded, so the table starts right after the last name, at whatever offset
        // that happens to be.
        sectionTable = bytes.size();
        // Two more than the caller's sections: the null section in front and the name table at the
        // end.
        const std::uint64_t count = sections.size() + 2;
        // Zero filling makes header 0 a valid null section and leaves the fields that SetSection
        // does not write at zero.
        bytes.resize(bytes.size() + count * 64, 0);
        for (std::size_t i = 0; i < sections.size(); ++i) {
            // Shifted by one because header 0 stays the null section.
            SetSection(i + 1, places[i].second, sections[i].type, places[i].first,
                       sections[i].bytes.size());
        }
        // Type 3 is SHT_STRTAB. The name table has the last index, count - 1, which is also what
        // e_shstrndx gets below.
        SetSection(count - 1, namesName, 3, namesOffset, names.size());
        Put(40, 8, sectionTable);  // e_shoff
        Put(52, 2, 64);            // e_ehsize
        Put(58, 2, 64);            // e_shentsize
        Put(60, 2, count);         // e_shnum
        Put(62, 2, count - 1);     // e_shstrndx
    }

    // Writes the low width bytes of value in the image's byte order. Put(60, 2, 4) stores 04 00 in
    // a little-endian image and 00 04 in a big-endian one. It overwrites and never grows the
    // image, so offset + width must lie within bytes.
    void Put(std::uint64_t offset, int width, std::uint64_t value) {
        for (int i = 0; i < width; ++i) {
            const int shift = 8 * (bigEndian ? width - 1 - i : i);
            bytes[offset + static_cast<std::uint64_t>(i)] =
                static_cast<unsigned char>(value >> shift);
        }
    }

    // A section header of ELF64 has 64 bytes, so header 2 starts 128 bytes after the table does.
    std::uint64_t Header(std::uint64_t index) const { return sectionTable + index * 64; }

    // Sets sh_name, sh_type, sh_offset and sh_size at their places in an ELF64 header. name is an
    // offset into the name table, not an index.
    void SetSection(std::uint64_t index, std::uint64_t name, std::uint64_t type,
                    std::uint64_t offset, std::uint64_t size) {
        Put(Header(index) + 0, 4, name);
        Put(Header(index) + 4, 4, type);
        Put(Header(index) + 24, 8, offset);
        Put(Header(index) + 32, 8, size);
    }
};

// The rows of handMadeImages_data rely on this layout: header 1 is .text, header 2 the version
// section and header 3 the name table. In that table the names start at 1, 7 and 25.
ElfImage WithVersionSection(bool bigEndian = false) {
    return ElfImage({{".text", Bytes(40, 0x90)}, {".brevanto_version", kGoodBlock}}, bigEndian);
}

// Checks where the value lies, not what it says. The end is inclusive, so an empty value that sits
// right at the end of the image still counts as inside.
bool LiesInside(std::string_view value, std::span<const unsigned char> image) {
    const auto* begin = reinterpret_cast<const char*>(image.data());
    return value.data() >= begin && value.data() + value.size() <= begin + image.size();
}

}  // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills the table for the
// slot of the same name without that ending, which then runs once for each row.
class VersionInfoTest : public QObject {
    Q_OBJECT
private slots:
    void programFileCarriesVersionBlock_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        const QString block = QStringLiteral("StringFileInfo\\040704E4\\");
        QTest::newRow("ProductVersion")
            << block + "ProductVersion" << QStringLiteral(BREVANTO_PROJECT_VERSION);
        QTest::newRow("FileVersion") << block + "FileVersion" << QStringLiteral("1.0.0.0");
        QTest::newRow("CompanyName") << block + "CompanyName" << QStringLiteral("ZORV");
        QTest::newRow("FileDescription")
            << block + "FileDescription" << QStringLiteral("Mathematical Complex Calculator");
        QTest::newRow("InternalName") << block + "InternalName" << QStringLiteral("Brevanto");
        QTest::newRow("OriginalFilename")
            << block + "OriginalFilename" << QStringLiteral("brevanto");
        QTest::newRow("ProductName")
            << block + "ProductName" << QStringLiteral("ZORV Complex Calculator");
        QTest::newRow("LegalTrademarks") << block + "LegalTrademarks" << QString("");
        QTest::newRow("Comments") << block + "Comments" << QString("");
    }
    void programFileCarriesVersionBlock() {
        QFETCH(QString, key);
        QFETCH(QString, expected);
        const auto value = ReadVersionValue(BREVANTO_PROGRAM_FILE, key.toStdString());
        // QVERIFY leaves the function when it fails, so the optional is not dereferenced when
        // empty.
        QVERIFY(value.has_value());
        QCOMPARE(QString::fromStdString(*value), expected);
    }

    void productVersionIsTheReleaseNumber() {
        // Pins the build's version number as a literal, so raising the version means changing this
        // line and the one in runningExecutableIsRead too.
        QCOMPARE(QStringLiteral(BREVANTO_PROJECT_VERSION), QStringLiteral("1.0.0.0"));
        const auto copyright =
            ReadVersionValue(BREVANTO_PROGRAM_FILE, "StringFileInfo\\040704E4\\LegalCopyright");
        QVERIFY(copyright.has_value());
        QVERIFY(copyright->find("ZORV") != std::string::npos);
    }

    // On Linux /proc/self/exe leads to the file of the running process, so this needs no path from
    // the build.
    void runningExecutableIsRead() {
        // This test program links the same block as the calculator.
        const auto value = ReadVersionValue("/proc/self/exe", kProductVersionKey);
        QVERIFY(value.has_value());
        QCOMPARE(QString::fromStdString(*value), QStringLiteral("1.0.0.0"));
    }

    void unknownKeyAndMissingFilesGiveNothing() {
        // Only the middle part of the key differs from an entry that exists, so a reader that
        // looked at the last part alone would wrongly find one.
        QVERIFY(
            !ReadVersionValue(BREVANTO_PROGRAM_FILE, "StringFileInfo\\04090000\\ProductVersion"));
        QVERIFY(!ReadVersionValue("/nonexistent/brevanto", kProductVersionKey));
        // Linux lets a folder be opened for reading and fails only at the read, so a successful
        // open does not prove there is a file to parse.
        QVERIFY(!ReadVersionValue("/proc/self", kProductVersionKey));  // a folder

        QTemporaryFile text;
        QVERIFY(text.open());
        text.write("not an executable\n");
        // Closing flushes the buffered text, so the reader sees it under the file's name. The file
        // itself stays until the QTemporaryFile is destroyed.
        text.close();
        QVERIFY(!ReadVersionValue(text.fileName().toStdString(), kProductVersionKey));

        // A well-formed ELF file this time, so the search gets as far as the section names and has
        // to end without a match.
        QTemporaryFile withoutBlock;
        QVERIFY(withoutBlock.open());
        withoutBlock.write(ToByteArray(ElfImage({{".text", Bytes(64, 0xC3)}}).bytes));
        withoutBlock.close();
        QVERIFY(!ReadVersionValue(withoutBlock.fileName().toStdString(), kProductVersionKey));
    }

    void handMadeImages_data() {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<bool>("found");

        QTest::newRow("little endian") << ToByteArray(WithVersionSection().bytes) << true;
        QTest::newRow("big endian") << ToByteArray(WithVersionSection(true).bytes) << true;
        {
            // 0xFF00 sections or more: the count and the name table's index move
            // into section 0.
            ElfImage elf = WithVersionSection();
            // In this ELF escape, e_shnum is 0 and e_shstrndx is 0xFFFF (SHN_XINDEX), while
            // sh_size and sh_link of section 0 hold the real numbers. They are 4 and 3 here, so
            // the small image stays valid without thousands of sections.
            elf.Put(60, 2, 0);
            elf.Put(62, 2, 0xFFFF);
            elf.Put(elf.Header(0) + 32, 8, 4);
            elf.Put(elf.Header(0) + 40, 4, 3);
            QTest::newRow("escaped count and index") << ToByteArray(elf.bytes) << true;
        }
        {
            ElfImage elf = WithVersionSection();
            elf.Put(elf.Header(2) + 24, 8, elf.bytes.size());
            QTest::newRow("section starts past the end") << ToByteArray(elf.bytes) << false;
        }
        {
            ElfImage elf = WithVersionSection();
            // The section starts at 104, and 104 plus the largest 64-bit number wraps to 103. A
            // check that only compares offset + size with the file size would let it through.
            elf.Put(elf.Header(2) + 32, 8, ~std::uint64_t{0});
            QTest::newRow("section size wraps around") << ToByteArray(elf.bytes) << false;
        }
        {
            ElfImage elf = WithVersionSection();
            // The offset is 4 below 2 to the power of 64, so adding the size of the block wraps to
            // a small number that looks as if it were inside the file.
            elf.Put(elf.Header(2) + 24, 8, ~std::uint64_t{0} - 3);
            QTest::newRow("section offset wraps around") << ToByteArray(elf.bytes) << false;
        }
        {
            ElfImage elf = WithVersionSection();
            elf.Put(elf.Header(2) + 0, 4, 0xFFFFFFFF);
            QTest::newRow("name past the name table") << ToByteArray(elf.bytes) << false;
        }
        {
            // The name table ends inside ".brevanto_version", before its NUL.
            ElfImage elf = WithVersionSection();
            // The name starts at 7, so a table of 17 bytes keeps only its first ten characters.
            // The rest still follows in the file, and a reader that ignored the table's size would
            // match it.
            elf.Put(elf.Header(3) + 32, 8, 7 + 10);
            QTest::newRow("name cut off by the table's end") << ToByteArray(elf.bytes) << false;
        }
        {
            ElfImage elf = WithVersionSection();
            elf.Put(58, 2, 32);
            QTest::newRow("section headers too small") << ToByteArray(elf.bytes) << false;
        }
        {
            ElfImage elf = WithVersionSection();
            elf.Put(40, 8, elf.bytes.size());
            QTest::newRow("section table at the end") << ToByteArray(elf.bytes) << false;
        }
        {
            ElfImage elf = WithVersionSection();
            // The offset is 11 below the wrap, and four headers take 256 bytes, so the end of the
            // table would come out as 245, inside the image.
            elf.Put(40, 8, ~std::uint64_t{0} - 10);
            QTest::newRow("section table offset wraps") << ToByteArray(elf.bytes) << false;
        }
        {
            ElfImage elf = WithVersionSection();
            // The largest count that is not in the reserved range from 0xFF00 up, so it is taken
            // literally: 65279 headers of 64 bytes need about 4 MB.
            elf.Put(60, 2, 0xFEFF);
            QTest::newRow("more sections than fit") << ToByteArray(elf.bytes) << false;
        }
        {
            ElfImage elf = WithVersionSection();
            elf.Put(62, 2, 200);
            QTest::newRow("name table index out of range") << ToByteArray(elf.bytes) << false;
        }
        {
            ElfImage elf = WithVersionSection();
            // Such a section occupies no space in the file, so its offset and size must not be
            // used to read from it, although here they still point at a good block.
            elf.Put(elf.Header(2) + 4, 4, 8);  // SHT_NOBITS
            QTest::newRow("version section without file bytes") << ToByteArray(elf.bytes) << false;
        }
        {
            ElfImage elf = WithVersionSection();
            elf.bytes[4] = 1;  // ELFCLASS32
            QTest::newRow("32-bit file") << ToByteArray(elf.bytes) << false;
        }
        {
            ElfImage elf = WithVersionSection();
            elf.bytes.resize(63);
            QTest::newRow("shorter than a file header") << ToByteArray(elf.bytes) << false;
        }
        QTest::newRow("empty file") << QByteArray() << false;
    }
    void handMadeImages() {
        QFETCH(QByteArray, image);
        QFETCH(bool, found);
        const auto value = FindVersionValue(View(image), kProductVersionKey);
        QCOMPARE(value.has_value(), found);
        if (found) {
            // The length is passed because a string view does not promise a NUL at its end.
            QCOMPARE(QString::fromLatin1(value->data(), static_cast<qsizetype>(value->size())),
                     QStringLiteral("9.8.7.6"));
            QVERIFY(LiesInside(*value, View(image)));
        }
    }

    void blockFormat_data() {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("value");
        const QString product = QString::fromLatin1(kProductVersionKey);

        QTest::newRow("value") << ToByteArray(kGoodBlock) << product << true << "9.8.7.6";
        QTest::newRow("other key")
            << ToByteArray(kGoodBlock) << "StringFileInfo\\040704E4\\CompanyName" << true << "ZORV";
        // This is just the last part of a stored key, so the whole key has to match.
        QTest::newRow("key missing") << ToByteArray(kGoodBlock) << "ProductVersion" << false << "";
        QTest::newRow("empty value")
            << ToByteArray(Block({{"Comments", ""}})) << "Comments" << true << "";
        QTest::newRow("first of two wins")
            << ToByteArray(Block({{"K", "first"}, {"K", "second"}})) << "K" << true << "first";
        // The explicit 4 keeps the NULs inside the literal. The pair is complete and lies inside
        // the data, yet it must not count behind the end mark.
        QTest::newRow("key after the end mark")
            << ToByteArray(Block({{"A", "1"}})) + QByteArray("K\0v\0", 4) << "K" << false << "";

        QByteArray badMagic = ToByteArray(kGoodBlock);
        // Changes the last of the eight magic characters, so comparing a shorter prefix would not
        // notice.
        badMagic[7] = '2';
        QTest::newRow("wrong magic") << badMagic << product << false << "";
        QTest::newRow("magic only") << QByteArray("BRVNVER1") << product << false << "";
        // The wanted pair is complete with both NULs. Only the final mark is absent, and that
        // alone must make the lookup fail.
        QTest::newRow("no end mark")
            << ToByteArray(Block({{std::string(kProductVersionKey), "1"}}, false)) << product
            << false << "";
        QByteArray cut = ToByteArray(kGoodBlock);
        // Takes off the end mark, the value's NUL and the last digit, which leaves 9.8.7. with
        // nothing to close it.
        cut.chop(3);
        QTest::newRow("value cut short") << cut << product << false << "";
        QTest::newRow("empty") << QByteArray() << product << false << "";
    }
    void blockFormat() {
        QFETCH(QByteArray, block);
        QFETCH(QString, key);
        QFETCH(bool, found);
        QFETCH(QString, value);
        const auto result = FindBlockValue(View(block), key.toStdString());
        QCOMPARE(result.has_value(), found);
        if (found) {
            QCOMPARE(QString::fromLatin1(result->data(), static_cast<qsizetype>(result->size())),
                     value);
        }
    }

    void truncatedProgramFileGivesNothing() {
        const QByteArray program = ReadFile(QStringLiteral(BREVANTO_PROGRAM_FILE));
        // Proves that the whole file gives a value, otherwise the failures expected below would
        // mean nothing.
        QVERIFY(FindVersionValue(View(program), kProductVersionKey).has_value());
        // Cuts through the file header, through the section headers (kept at
        // the end of the file) and just before the end.
        std::vector<qsizetype> cuts;
        for (qsizetype cut = 0; cut <= 130; ++cut) cuts.push_back(cut);
        // Covers the last 2560 bytes, the room of 40 section headers. As 7 and 64 share no factor,
        // the cuts fall at changing places within a header. The program file must be longer than
        // this span for the cuts to stay positive.
        for (qsizetype back = 1; back <= 64 * 40; back += 7) cuts.push_back(program.size() - back);
        for (const qsizetype cut : cuts) {
            // This view shares the full program's buffer, so a read slightly past the cut would
            // still hit valid memory and only a wrong result could show it.
            const auto value = FindVersionValue(View(program).first(static_cast<std::size_t>(cut)),
                                                kProductVersionKey);
            QVERIFY2(!value.has_value(), qPrintable(QString("cut at %1").arg(cut)));
        }
        // Every cut of a small image, each in a buffer of its own size, so that
        // a sanitizer build notices any read past the cut.
        const Bytes image = WithVersionSection().bytes;
        for (std::size_t cut = 0; cut < image.size(); ++cut) {
            const Bytes truncated(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(cut));
            QVERIFY2(!FindVersionValue(truncated, kProductVersionKey).has_value(),
                     qPrintable(QString("cut at %1").arg(cut)));
        }
    }

    void garbageNeverReadsOutside() {
        // A fixed seed makes each run use the same bytes, so a failure can be repeated.
        std::mt19937 random(20260101);
        // Random bytes, half of them behind a valid ELF64 identification.
        for (int round = 0; round < 4000; ++round) {
            QByteArray image(static_cast<qsizetype>(random() % 600), '\0');
            for (char& byte : image) byte = static_cast<char>(random());
            // Six bytes are replaced by six, so the size stays as drawn. The even rounds alternate
            // the byte order mark: round % 4 is 0 or 2, which gives 1 or 2. The literal is split
            // because E would otherwise be read as part of the hex escape.
            if (round % 2 == 0 && image.size() >= 6) {
                image.replace(0, 6,
                              QByteArray("\x7F"
                                         "ELF\x02",
                                         5) +
                                  char(1 + round % 4 / 2));
            }
            const auto value = FindVersionValue(View(image), kProductVersionKey);
            // Random data may by chance contain a value, so finding one is allowed as long as it
            // points into the image.
            if (value) QVERIFY(LiesInside(*value, View(image)));
        }
        // The real program with a few of its header and section-table bytes
        // replaced.
        QByteArray program = ReadFile(QStringLiteral(BREVANTO_PROGRAM_FILE));
        std::uint64_t shoff = 0;
        // Reads e_shoff from its highest byte down, which takes the program file to be little
        // endian.
        for (int i = 7; i >= 0; --i) {
            shoff = (shoff << 8) | static_cast<unsigned char>(program[40 + i]);
        }
        // Also keeps tableBytes above zero, which the modulo below needs.
        QVERIFY(shoff > 0 && shoff < static_cast<std::uint64_t>(program.size()));
        const auto tableBytes = static_cast<std::uint64_t>(program.size()) - shoff;
        for (int round = 0; round < 3000; ++round) {
            std::vector<std::pair<qsizetype, char>> saved;
            // Makes one to four changes. About a third of them go to the 64-byte file header and
            // the others to the range from the section table to the end of the file.
            for (int change = 0; change < 1 + round % 4; ++change) {
                const std::uint64_t at =
                    random() % 3 == 0 ? random() % 64 : shoff + random() % tableBytes;
                const auto index = static_cast<qsizetype>(at);
                saved.emplace_back(index, program[index]);
                program[index] = static_cast<char>(random());
            }
            const auto value = FindVersionValue(View(program), kProductVersionKey);
            if (value) QVERIFY(LiesInside(*value, View(program)));
            // Undone in reverse because one index can be hit twice. If A became B and then C, the
            // saved bytes are A and B, and only writing B first and A last restores the original
            // for the next round.
            for (auto it = saved.rbegin(); it != saved.rend(); ++it)
                program[it->first] = it->second;
        }
    }
};

// No application object is created, as these tests need neither an event loop nor a display.
QTEST_APPLESS_MAIN(VersionInfoTest)
#include "VersionInfoTest.moc"
