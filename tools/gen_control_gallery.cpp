// Draws every jumper and DIP-switch control in each of its states and
// orientations side by side, for a person to look over, and saves the sheet
// as a PNG (default docs/controls.png; the first argument overrides it).
#include "platform/Application.h"
#include "setupctrls/BaseAddress.h"
#include "setupctrls/Jumpers.h"
#include "setupctrls/RadioPanel.h"

#include <QLabel>
#include <QPainter>
#include <cstdio>

namespace {

// Looked up with the enum's integer value, so the entries must keep the order of TOrientationType,
// with otUp as 0.
const char *const kOrientationNames[] = {"otUp", "otDown", "otLeft", "otRight"};
// The same rule holds here for TJumperState, with jsOpen as 0.
const char *const kStateNames[] = {"jsOpen", "jsLeft", "jsRight"};

// Places controls in rows on the sheet, each with a caption above it.
class Sheet
{
public:
    // The panel becomes the parent of the captions but still belongs to the caller, and it must
    // outlive the use of the sheet.
    explicit Sheet(TRadioPanel *panel) : FPanel(panel) {}

    void Heading(const QString &text)
    {
        // Ends a row that is still being filled, so the heading starts below its tallest cell.
        // FTop then moves past the heading, and the next Add() starts beneath it at the left
        // margin.
        NewRow();
        auto *label = new QLabel(text, FPanel);
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        label->adjustSize();
        label->move(kMargin, FTop);
        FTop += label->height() + 4;
    }

    // Puts control at the next place in the current row under caption.
    void Add(QWidget *control, const QString &caption)
    {
        // The control must already be a child of the panel and have its final size, since it is
        // measured and moved here but not resized.
        auto *label = new QLabel(caption, FPanel);
        QFont font = label->font();
        font.setPixelSize(10);
        label->setFont(font);
        label->adjustSize();
        // The gap is part of the cell and counts in the width test. Cells of 100 start at 8, 108
        // and so on; the eighth would run from 708 to 808 and so moves to a new row.
        const int cell = std::max(label->width(), control->width()) + kGap;
        // On an empty row NewRow() changes nothing, so a cell wider than the sheet is still
        // placed, at the margin.
        if (FX + cell > kSheetWidth)
            NewRow();
        label->move(FX, FTop);
        control->move(FX, FTop + label->height() + 2);
        FRowHeight = std::max(FRowHeight, label->height() + 2 + control->height());
        FX += cell;
    }

    // An FX beyond the margin means that the row holds something. An empty row takes no height, so
    // calling this twice, or right after a heading, leaves no blank band.
    void NewRow()
    {
        if (FX > kMargin)
            FTop += FRowHeight + kGap;
        FX = kMargin;
        FRowHeight = 0;
    }

    // Counts the row still being filled, so no closing NewRow() is needed first.
    int Bottom() const { return FTop + FRowHeight + kMargin; }

    static constexpr int kSheetWidth = 760;

private:
    static constexpr int kMargin = 8;
    static constexpr int kGap = 14;
    TRadioPanel *FPanel;
    int FTop = kMargin;
    int FX = kMargin;
    int FRowHeight = 0;
};

// True for the orientations in which a control needs its initial width and height swapped.
bool Vertical(TOrientationType o)
{
    return o == otLeft || o == otRight;
}

} // namespace

int main(int argc, char **argv)
{
    // Has to come before the application object, which chooses its platform plugin when
    // constructed. A value already set in the environment wins; otherwise the tool runs without a
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    const QString output =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/controls.png");

    // The jumpers take their background from a radio panel they sit on.
    auto *panel = new TRadioPanel;
    Sheet sheet(panel);

    for (const TBorderStyle border : {bsSingle, bsNone}) {
        sheet.Heading(QStringLiteral("TTwoJumper, BorderStyle %1")
                          .arg(border == bsSingle ? "bsSingle" : "bsNone"));
        for (int o = otUp; o <= otRight; ++o)
            for (const bool closed : {false, true}) {
                auto *j = new TTwoJumper(panel);
                j->SetOrientation(TOrientationType(o));
                // Sized for the orientation before the first paint, as a stored control is.
                if (Vertical(TOrientationType(o)))
                    j->resize(j->height(), j->width());
                j->SetBorderStyle(border);
                j->SetClosed(closed);
                sheet.Add(j, QStringLiteral("%1 %2").arg(kOrientationNames[o],
                                                         closed ? "closed" : "open"));
            }
    }

    for (const TBorderStyle border : {bsSingle, bsNone}) {
        sheet.Heading(QStringLiteral("TThreeJumper, BorderStyle %1")
                          .arg(border == bsSingle ? "bsSingle" : "bsNone"));
        for (int o = otUp; o <= otRight; ++o) {
            // Gives each orientation its own row, so its three states stand side by side.
            sheet.NewRow();
            for (int s = jsOpen; s <= jsRight; ++s) {
                auto *j = new TThreeJumper(panel);
                j->SetOrientation(TOrientationType(o));
                if (Vertical(TOrientationType(o)))
                    j->resize(j->height(), j->width());
                j->SetBorderStyle(border);
                j->SetJumperState(TJumperState(s));
                sheet.Add(j, QStringLiteral("%1 %2").arg(kOrientationNames[o], kStateNames[s]));
            }
        }
    }

    sheet.Heading(QStringLiteral("TBaseAddress, address 200"));
    for (int o = otUp; o <= otRight; ++o) {
        auto *b = new TBaseAddress(panel);
        b->SetOrientation(TOrientationType(o));
        if (Vertical(TOrientationType(o)))
            b->resize(b->height(), b->width());
        b->SetBaseAddressStr(QStringLiteral("200"));
        sheet.Add(b, QString::fromLatin1(kOrientationNames[o]));
    }
    sheet.NewRow();
    struct Variant
    {
        const char *caption;
        const char *address;
        bool onIsOne, leftToRight;
        int switches;
    };
    // Read as hex, 3F8 has seven one bits, 3E0 five and 3FF ten, in each case as many as the entry
    // has switches, while 200 has a single one.
    for (const Variant &v :
         {Variant{"0 (default)", "0", false, false, 7}, Variant{"3F8", "3F8", false, false, 7},
          Variant{"200, OnIsOne", "200", true, false, 7},
          Variant{"200, LeftToRight", "200", false, true, 7},
          Variant{"3E0, 5 switches", "3E0", false, false, 5},
          Variant{"3FF, 10 switches", "3FF", false, false, 10},
          Variant{"0 switches", "0", false, false, 0}}) {
        auto *b = new TBaseAddress(panel);
        b->SetNumSwitches(quint8(v.switches));
        b->SetOnIsOne(v.onIsOne);
        b->SetLeftToRight(v.leftToRight);
        b->SetBaseAddressStr(QString::fromLatin1(v.address));
        sheet.Add(b, QString::fromLatin1(v.caption));
    }

    // The height is known only now that the last control has been placed.
    panel->resize(Sheet::kSheetWidth, sheet.Bottom());
    panel->show();
    // Lets the events that show() has queued run before the picture is taken.
    QCoreApplication::processEvents();
    const QImage shot = panel->grab().toImage();
    // Doubled without smoothing so that single pixels stay visible.
    const QImage big = shot.scaled(shot.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // QImage takes the format from the file name's suffix. The folder is not created here, so the
    // default path needs a docs folder in the current directory.
    if (!big.save(output)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(output));
        return 1;
    }
    std::printf("%s: %d x %d\n", qPrintable(output), big.width(), big.height());
    delete panel;
    return 0;
}
