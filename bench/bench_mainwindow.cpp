// Cost of the main window's construction, of its first paint (which builds
// every circle's looks over one capture of the board), and of opening a
// popup the first time (built around its panel) and again (shown only).
#include "app/form/template.h"
#include "platform/Application.h"
#include "platform/Messages.h"
#include "setupctrls/BoardHighlight.h"
#include "setupctrls/PopupForm.h"

#include <QCoreApplication>
#include <QImage>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

void BM_MainWindowConstruction(benchmark::State &state)
{
    for (auto _ : state) {
        TMainForm form;
        benchmark::DoNotOptimize(form.BoardImage1);
    }
}
// Timed on the clock: the card drawing decodes on a worker thread, whose time
// the main thread's CPU time would leave out.
BENCHMARK(BM_MainWindowConstruction)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_MainWindowFirstPaint(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto form = std::make_unique<TMainForm>();
        form->resize(1280, 1024);
        QImage target(form->size(), QImage::Format_RGB32);
        state.ResumeTiming();
        form->render(&target);
        benchmark::DoNotOptimize(target.constBits());
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MainWindowFirstPaint)->Unit(benchmark::kMicrosecond);

void OpenAndClose(TBoardHighlight *circle)
{
    SendMessage(circle, CM_MOUSEENTER, 0);
    QCoreApplication::processEvents();
    if (circle->Popup())
        circle->Popup()->close();
    QCoreApplication::processEvents();
}

void BM_PopupFirstOpen(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto form = std::make_unique<TMainForm>();
        form->show();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        SendMessage(form->IRQA, CM_MOUSEENTER, 0);
        QCoreApplication::processEvents();
        state.PauseTiming();
        benchmark::DoNotOptimize(form->IRQA->Popup());
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PopupFirstOpen)->Unit(benchmark::kMicrosecond);

void BM_PopupOpenAgain(benchmark::State &state)
{
    TMainForm form;
    form.show();
    QCoreApplication::processEvents();
    OpenAndClose(form.IRQA);
    for (auto _ : state)
        OpenAndClose(form.IRQA);
}
BENCHMARK(BM_PopupOpenAgain)->Unit(benchmark::kMicrosecond);

} // namespace
