// The main window's expression field with a very long text: pasting it,
// painting the field, moving to its start and end, and evaluating it (OK, with
// the error report of a number too large for the range). Each step is timed
// on its own, for 100,000 and 1,000,000 digits. Runs on Qt's offscreen
// platform unless told otherwise.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <string>

#include "OffscreenBenchmarkMain.h"
#include "component/TFreeOstrelin.h"
#include "ui/TForm1.h"

namespace {

enum class TStep { Paste, Paint, HomeAndEnd, Evaluate };

template <TStep Step>
void BM_LongText(benchmark::State& state) {
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) state.SkipWithError("the window is not shown");
    auto* edit = form.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    const QString text(static_cast<qsizetype>(state.range(0)), u'1');
    QApplication::clipboard()->setText(text);
    edit->setFocus();
    for (auto _ : state) {
        if (Step == TStep::Paste) {
            state.PauseTiming();
            edit->clear();
            state.ResumeTiming();
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            edit->repaint();
        } else {
            state.PauseTiming();
            if (edit->text().size() != text.size()) edit->setText(text);
            state.ResumeTiming();
            if (Step == TStep::Paint) edit->repaint();
            if (Step == TStep::HomeAndEnd) {
                QTest::keyClick(edit, Qt::Key_Home);
                edit->repaint();
                QTest::keyClick(edit, Qt::Key_End);
                edit->repaint();
            }
            if (Step == TStep::Evaluate) {
                QTest::keyClick(edit, Qt::Key_Return);
                form.repaint();
            }
        }
    }
    if (edit->text().size() != text.size()) state.SkipWithError("the field does not hold the text");
}

BENCHMARK_TEMPLATE(BM_LongText, TStep::Paste)
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_LongText, TStep::Paint)
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_LongText, TStep::HomeAndEnd)
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_LongText, TStep::Evaluate)
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
