// Cost of one full paint of each drawn control: the upright picture, its turn
// and the copy onto the control.
#include "platform/Application.h"
#include "setupctrls/BaseAddress.h"
#include "setupctrls/Jumpers.h"
#include "setupctrls/RadioPanel.h"

#include <QImage>
#include <benchmark/benchmark.h>

namespace {

// The control must have its final size and state before this call, because the target image takes
// its size once, outside the timed loop. DoNotOptimize makes the pixels count as used, so the
// compiler can't drop the painting.
template <typename Control> void PaintLoop(benchmark::State &state, Control *control)
{
    QImage target(control->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        control->render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
}

void BM_TwoJumperPaint(benchmark::State &state)
{
    TRadioPanel panel;
    // The panel is the jumper's parent and deletes it on leaving the function, so nothing here
    // does.
    auto *j = new TTwoJumper(&panel);
    j->SetClosed(true);
    PaintLoop(state, j);
}
BENCHMARK(BM_TwoJumperPaint);

void BM_ThreeJumperPaint(benchmark::State &state)
{
    TRadioPanel panel;
    auto *j = new TThreeJumper(&panel);
    j->SetOrientation(otRight);
    // Width and height are swapped for the turned control: 18 x 43 is a 43 x 18 jumper on its
    // side.
    j->resize(18, 43);
    j->SetJumperState(jsLeft);
    PaintLoop(state, j);
}
BENCHMARK(BM_ThreeJumperPaint);

void BM_BaseAddressPaint(benchmark::State &state)
{
    TRadioPanel panel;
    auto *b = new TBaseAddress(&panel);
    b->SetOrientation(otRight);
    b->resize(61, 102);
    b->SetBaseAddressStr(QStringLiteral("200"));
    PaintLoop(state, b);
}
BENCHMARK(BM_BaseAddressPaint);

} // namespace
