#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>

#include "component/TFreeOstrelin.h"

// The main function of a benchmark that needs Qt's widgets: the offscreen
// platform unless told otherwise, an about box that shows nothing, then the
// benchmarks the command line selects.
inline int RunOffscreenBenchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    SetAboutBoxPresenter([] { return true; });
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
