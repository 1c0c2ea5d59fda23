// The complex-plane window's cost per evaluation: recording a result (which runs
// in the main window's evaluation, before its result is painted) and drawing the
// picture with the current point and 20 earlier ones (which runs afterwards, in
// the event loop). Runs on Qt's offscreen platform unless told otherwise.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <string>

#include "BenchComponent.h"
#include "OffscreenBenchmarkMain.h"
#include "component/ResultDisplay.h"
#include "ui/EngineText.h"
#include "ui/WindowFonts.h"
#include "ui/plane/PlanePainter.h"
#include "ui/plane/PlaneScene.h"

namespace {

// The window's default picture size, at 100 % and at 150 % scale.
const QSize kPictureSize(520, 420);

// 21 results spread over the four quadrants, the last one the current point.
TPlaneScene SessionScene() {
    TPlaneScene scene;
    for (int n = 0; n <= TPlaneScene::kEarlierPoints; ++n) {
        const QString text = QStringLiteral("%1*exp(%2i)").arg(1 + n % 5).arg(n * 0.7);
        scene.Add(PointFromDisplay(text, EvaluateForDisplay(BenchComponent(), ToEngineText(text))));
    }
    return scene;
}

void BM_DrawPlane(benchmark::State& state) {
    const qreal ratio = static_cast<qreal>(state.range(0)) / 100.0;
    const TPlaneScene scene = SessionScene();
    const QFont font = ArialFont(12);
    QImage image(kPictureSize * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    for (auto _ : state) {
        QPainter painter(&image);
        PaintPlane(painter, QRectF(QPointF(), QSizeF(kPictureSize)), scene, font);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_DrawPlane)->Arg(100)->Arg(150)->ArgName("scale%")->Unit(benchmark::kMicrosecond);

void BM_RecordResult(benchmark::State& state) {
    TPlaneScene scene = SessionScene();
    const QString text = QStringLiteral("sin(3i+4)");
    const TResultDisplay display = EvaluateForDisplay(BenchComponent(), ToEngineText(text));
    for (auto _ : state) scene.Add(PointFromDisplay(text, display));
    benchmark::DoNotOptimize(scene.Current());
}
BENCHMARK(BM_RecordResult)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
