// Cost of rendering the rings of the main window's fourteen circles: the three
// looks per circle that each circle computes once, at its first paint.
#include "app/template.h"
#include "platform/Application.h"
#include "platform/Canvas.h"
#include "setupctrls/BoardHighlight.h"
#include "setupctrls/BoardHighlight_p.h"

#include <QImage>
#include <benchmark/benchmark.h>

namespace {

QList<TBoardHighlight *> Circles(const TMainForm &form)
{
    QList<TBoardHighlight *> circles;
    for (QObject *o : form.BoardImage1->children())
        if (auto *c = qobject_cast<TBoardHighlight *>(o))
            circles << c;
    return circles;
}

// The per-pixel ring arithmetic alone, over a fixed background.
void BM_DrawRingFourteenCircles(benchmark::State &state)
{
    TMainForm form;
    QList<QSize> sizes;
    for (TBoardHighlight *c : Circles(form))
        sizes << c->size();
    for (auto _ : state) {
        for (const QSize &size : sizes) {
            for (const auto &[intensity, doubled] :
                 {std::pair{0.5f, false}, std::pair{1.0f, true}, std::pair{0.75f, false}}) {
                QImage image = NewBitmap(size.width(), size.height());
                image.fill(Qt::darkGreen);
                TBoardHighlight::DrawRing(image, size.width() - 1, size.height() - 1, clYellow,
                                          intensity, doubled);
                benchmark::DoNotOptimize(image.constBits());
            }
        }
    }
}
BENCHMARK(BM_DrawRingFourteenCircles);

// The whole first-paint rendering: capturing the picture beneath each circle
// and drawing its three rings.
void BM_RenderImagesFourteenCircles(benchmark::State &state)
{
    TMainForm form;
    const QList<TBoardHighlight *> circles = Circles(form);
    for (auto _ : state) {
        for (TBoardHighlight *c : circles)
            c->RenderImages();
        benchmark::DoNotOptimize(FullImage(*circles.back()).constBits());
    }
}
BENCHMARK(BM_RenderImagesFourteenCircles);

} // namespace
