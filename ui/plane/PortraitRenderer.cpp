#include "ui/plane/PortraitRenderer.h"

#include <algorithm>
#include <cstring>

#include "portrait/PortraitGrid.h"

namespace {

// The coarse picture has one pixel for kCoarseStep x kCoarseStep of the full one.
constexpr int kCoarseStep = 4;

}  // namespace

TPortraitRenderer::TPortraitRenderer(QObject* parent) : QObject(parent) {}

TPortraitRenderer::~TPortraitRenderer() { Cancel(); }

QImage TPortraitRenderer::ToImage(const std::vector<std::uint32_t>& pixels, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int row = 0; row < height; ++row)
        std::memcpy(image.scanLine(row),
                    pixels.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(width),
                    static_cast<std::size_t>(width) * sizeof(std::uint32_t));
    return image;
}

void TPortraitRenderer::Cancel() {
    if (cancel_) cancel_->store(true);
    // Evaluation looks at the flag before each row, so this waits for a row at most.
    if (worker_.joinable()) worker_.join();
    finished_ = true;
}

void TPortraitRenderer::Start(std::shared_ptr<const TGridProgram> program,
                              const TGridRegion& region, const TPortraitStyle& style) {
    Cancel();
    ++generation_;
    finished_ = false;
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    const unsigned generation = generation_;
    std::shared_ptr<std::atomic<bool>> cancel = cancel_;
    worker_ = std::thread([this, program, region, style, generation, cancel] {
        TGridRegion coarse = region;
        coarse.width = std::max(1, region.width / kCoarseStep);
        coarse.height = std::max(1, region.height / kCoarseStep);
        for (const TGridRegion& pass : {coarse, region}) {
            const bool full = pass.width == region.width && pass.height == region.height;
            TPortraitGrid& grid = full ? fullGrid_ : coarseGrid_;
            QImage image;
            // Without memory for the grid the picture is not drawn; the window
            // keeps the one before.
            try {
                if (!EvaluatePortraitGrid(*program, pass, 0, grid, cancel.get())) return;
                image = ToImage(ColourPortrait(grid, style), pass.width, pass.height);
            } catch (...) {
                return;
            }
            QMetaObject::invokeMethod(
                this,
                [this, generation, image = std::move(image), pass, full] {
                    Deliver(generation, image, pass, full);
                },
                Qt::QueuedConnection);
        }
    });
}

void TPortraitRenderer::Deliver(unsigned generation, QImage image, const TGridRegion& region,
                                bool full) {
    // A picture of a view that has been replaced since is dropped.
    if (generation != generation_) return;
    image_ = std::move(image);
    imageRegion_ = region;
    if (full) finished_ = true;
    emit Rendered();
}
