#pragma once

#include <QImage>
#include <QObject>
#include <atomic>
#include <memory>
#include <thread>

#include "component/GridEvaluator.h"
#include "component/GridProgram.h"
#include "portrait/PortraitGrid.h"
#include "portrait/PortraitImage.h"

// Renders phase portraits in the background, on every core: first a coarse
// picture (a quarter of the resolution each way), then the full one, each
// announced by Rendered on the thread that owns the renderer. Starting a new
// picture cancels the work of the one before (evaluation stops at the next row)
// and nothing of it is announced after that. The parser component must exist
// while a picture is rendered.
class TPortraitRenderer : public QObject {
    Q_OBJECT
public:
    explicit TPortraitRenderer(QObject* parent = nullptr);
    // Cancels and waits for the work in progress.
    ~TPortraitRenderer() override;

    void Start(std::shared_ptr<const TGridProgram> program, const TGridRegion& region,
               const TPortraitStyle& style);
    // Stops the work in progress; the last picture stays.
    void Cancel();

    // The newest picture announced, and the region it shows (its size in
    // pixels is the region's width and height).
    const QImage& Image() const { return image_; }
    const TGridRegion& ImageRegion() const { return imageRegion_; }
    // True once the full picture of the last Start has been announced.
    bool Finished() const { return finished_; }

    // The pixels of a portrait as an image (for exports, on the calling thread).
    static QImage ToImage(const std::vector<std::uint32_t>& pixels, int width, int height);

signals:
    void Rendered();

private:
    void Deliver(unsigned generation, QImage image, const TGridRegion& region, bool full);

    std::thread worker_;
    // The grids of the coarse and the full pass, kept from one picture to the
    // next: a fresh grid's memory costs its first touch (a quarter of a second
    // for a million points on a virtual machine), a grid of the same size again
    // costs nothing. Only the worker touches them, and one worker runs at a time.
    TPortraitGrid coarseGrid_;
    TPortraitGrid fullGrid_;
    std::shared_ptr<std::atomic<bool>> cancel_;
    unsigned generation_ = 0;
    QImage image_;
    TGridRegion imageRegion_;
    bool finished_ = true;
};
