/*
 * Runs the command-line program with --portrait and checks the PNG it writes, its exit status and
 * its error text. The successful runs are read back through ReadPng and probed at pixels whose
 * points in the plane can be worked out by hand. The refused runs are tables of TRefusal rows, and
 * one of them also checks that an existing output file survives. The fixture gives each test an
 * empty folder, which the counts of directory entries rely on.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/cli/RunProgram.h"

namespace fs = std::filesystem;

namespace {

// A PNG file read back as 0xRRGGBB pixels.
struct TPicture {
    int width = 0;
    int height = 0;
    // Three bytes per pixel, row after row from the top, without padding between rows.
    std::vector<std::uint8_t> rgb;

    // There is no range check, so column and row must lie inside the picture. In an 800 wide
    // picture, column 557 of row 300 is pixel 240557 and starts at byte 721671.
    std::uint32_t At(int column, int row) const {
        const std::size_t at = 3 * static_cast<std::size_t>(row * width + column);
        return static_cast<std::uint32_t>(rgb[at] << 16 | rgb[at + 1] << 8 | rgb[at + 2]);
    }
};

// Returns false if the header or the pixels cannot be read; picture may then be partly filled.
bool ReadPng(const fs::path& path, TPicture& picture) {
    png_image image{};
    // libpng checks the version before it reads, and the rest of the structure must be zero.
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return false;
    // Setting the format between the two libpng calls makes it convert the file to 8-bit RGB. It
    // must come before PNG_IMAGE_SIZE, which computes the buffer size from it.
    image.format = PNG_FORMAT_RGB;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.rgb.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means tightly packed rows, which is the layout At expects.
    return png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr) != 0;
}

// Each test writes into a fresh folder of its own under the build folder.
class PortraitCli : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::path(BREVANTO_TEST_PORTRAIT_DIR) /
                  ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Files left by an earlier run would upset the entry counts, so the folder is emptied
        // first. It is not removed afterwards, so the pictures can be looked at.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    fs::path folder_;
};

// A run that must fail: its arguments, exit status and a part of its message.
struct TRefusal {
    const char* name;
    std::vector<std::string> args;
    int status;
    // Looked for anywhere in the standard error text, so a row needs only the telling part.
    const char* message;
};

constexpr std::uint32_t kRed = 0xFF0000, kCyan = 0x00FFFF, kFaultGrey = 0x808080;

TEST_F(PortraitCli, WritesTheSineOverRationalPortrait) {
    const fs::path file = folder_ / "p.png";
    // The region is 8 by 6 units on 800 by 600 pixels, so a pixel step is 0.01 both ways and the
    // poles i and -i fall exactly on sampled points.
    const TProgramRun run = RunCli({"--portrait", "sin(z)/(z^2+1)", "--region", "-4,4,-3,3",
                                    "--size", "800x600", "-o", file.string()});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(run.out + run.err, "");
    TPicture picture;
    ASSERT_TRUE(ReadPng(file, picture));
    EXPECT_EQ(picture.width, 800);
    EXPECT_EQ(picture.height, 600);
    // Column c shows x = -4 + c/100, row r y = 3 - r/100.
    EXPECT_EQ(picture.At(557, 300), kRed);        // z = 1.57 ~ pi/2: f > 0
    EXPECT_EQ(picture.At(243, 300), kCyan);       // z = -1.57: f < 0
    EXPECT_EQ(picture.At(400, 200), kFaultGrey);  // the pole i
    EXPECT_EQ(picture.At(400, 400), kFaultGrey);  // the pole -i
    // One row down is 0.99i, where the value is large but finite, so the grey must not spread
    // beyond the pole.
    EXPECT_NE(picture.At(400, 201), kFaultGrey);
    // Nothing but the picture is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST_F(PortraitCli, DefinitionsFromLoadAreKnown) {
    const fs::path definitions = folder_ / "definitions.txt";
    // The temporary stream is closed at the end of this statement, so the definitions are on disk
    // before the program starts.
    std::ofstream(definitions) << "a = 1\nf(w) = 1/(w - a)\n";
    const fs::path file = folder_ / "f.png";
    // Four columns over -2 to 2 put column c at x = c - 2, so column 3 is x = 1, where w - a is
    // zero. The options also use the --name=value form and the long --output.
    const TProgramRun run = RunCli({"--load", definitions.string(), "--portrait", "f(z)",
                                    "--region=-2,2,-1,1", "--size=4x2", "--output", file.string()});
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    TPicture picture;
    ASSERT_TRUE(ReadPng(file, picture));
    // Row 1 is the real axis: -2, -1, 0 (f < 0) and the pole 1.
    EXPECT_EQ(picture.At(0, 1), kCyan);
    EXPECT_EQ(picture.At(2, 1), kCyan);
    EXPECT_EQ(picture.At(3, 1), kFaultGrey);
}

TEST_F(PortraitCli, RefusalsLeaveTheOldFile) {
    const fs::path file = folder_ / "kept.png";
    std::ofstream(file) << "old";
    // Status 1 marks an expression that cannot be portrayed, status 2 a wrong option value.
    const TRefusal cases[] = {
        {"unbalanced", {"--portrait", "sin(z"}, 1, "cannot portray 'sin(z'"},
        {"unknown name", {"--portrait", "z+w"}, 1, "cannot portray 'z+w'"},
        {"definition", {"--portrait", "f(z)=z"}, 1, "not a definition"},
        {"region of three", {"--portrait", "z", "--region", "1,2,3"}, 2, "--region takes four"},
        {"empty region", {"--portrait", "z", "--region", "1,1,0,1"}, 2, "X0 < X1"},
        {"region text", {"--portrait", "z", "--region", "a,b,c,d"}, 2, "--region takes four"},
        {"size", {"--portrait", "z", "--size", "800"}, 2, "--size takes"},
        {"zero size", {"--portrait", "z", "--size", "0x5"}, 2, "--size takes"},
        {"huge size", {"--portrait", "z", "--size", "20000x20000"}, 2, "at most"},
    };
    for (const TRefusal& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"-o", file.string()});
        const TProgramRun run = RunCli(args);
        EXPECT_EQ(run.exitStatus, c.status);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // A refusal is one line of text, with no usage help after it.
        EXPECT_EQ(SplitLines(run.err).size(), 1u);
    }
    EXPECT_EQ(fs::file_size(file), 3u);  // still "old"
    // The single entry is kept.png, so a refused run leaves no temporary file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST_F(PortraitCli, OptionAndPathErrors) {
    // These rows carry their own -o where they want one, because the first row tests its absence.
    const TRefusal cases[] = {
        {"no output", {"--portrait", "z"}, 2, "needs an output file"},
        {"region alone", {"--region", "0,1,0,1", "1+1"}, 2, "go with --portrait"},
        {"more expressions", {"--portrait", "z", "-o", "x.png", "1+1"}, 2, "no further"},
        {"missing folder",
         {"--portrait", "z", "-o", "/nonexistent/folder/p.png"},
         1,
         "cannot write '/nonexistent/folder/p.png'"},
        {"folder", {"--portrait", "z", "-o", "/tmp/"}, 1, "cannot write '/tmp/'"},
    };
    for (const TRefusal& c : cases) {
        SCOPED_TRACE(c.name);
        const TProgramRun run = RunCli(c.args);
        EXPECT_EQ(run.exitStatus, c.status);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

}  // namespace
