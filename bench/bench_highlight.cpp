// Cost of rendering the rings of the main window's fourteen circles: the three
// looks per circle that each circle computes once, at its first paint.
#include "app/form/template.h"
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

// The per-pixel ring arithmetic alone, over a fixed background; the items
// are pixels, so the time per item is the time per pixel.
void BM_DrawRingFourteenCircles(benchmark::State &state)
{
    TMainForm form;
    QList<QSize> sizes;
    qint64 pixels = 0;
    for (TBoardHighlight *c : Circles(form)) {
        sizes << c->size();
        pixels += 3 * c->width() * c->height();
    }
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
    state.SetItemsProcessed(state.iterations() * pixels);
}
BENCHMARK(BM_DrawRingFourteenCircles);

// One large ring, where the per-pixel cost dominates everything around it.
void BM_DrawRingPerPixel(benchmark::State &state)
{
    QImage image = NewBitmap(256, 256);
    for (auto _ : state) {
        image.fill(Qt::darkGreen);
        TBoardHighlight::DrawRing(image, 255, 255, clYellow, 1.0f, true);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * 256 * 256);
}
BENCHMARK(BM_DrawRingPerPixel);

// The whole rendering outside a paint: capturing the picture beneath each
// circle and drawing its three rings (the lit and full ones are drawn when
// first shown; asking for them here draws them).
void BM_RenderImagesFourteenCircles(benchmark::State &state)
{
    TMainForm form;
    const QList<TBoardHighlight *> circles = Circles(form);
    for (auto _ : state) {
        for (TBoardHighlight *c : circles) {
            c->RenderImages();
            benchmark::DoNotOptimize(LitImage(*c).constBits());
            benchmark::DoNotOptimize(FullImage(*c).constBits());
        }
    }
}
BENCHMARK(BM_RenderImagesFourteenCircles);

} // namespace
