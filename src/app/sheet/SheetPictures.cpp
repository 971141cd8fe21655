// The sheet's headers: the library's controls on a white panel, each rendered
// by its own painting and put together at their places.
#include "app/sheet/SettingsSheet.h"

#include "app/form/IrqRowPlaces.h"

#include "cardmodel/SheetContent.h"
#include "setupctrls/SetupCtrls.h"

#include <QPainter>

#include <memory>

namespace {

// Paints each control into an image of its own, then copies that to the control's place. The panel
// itself is not rendered; only its size and its direct children count, so the white ground comes
// from the fill.
QImage Compose(TRadioPanel &panel, qreal ratio)
{
    // At a ratio above 1 the controls draw themselves at that density, as on a
    // dense screen: round pins stay round on paper.
    QImage image(panel.size() * ratio, QImage::Format_RGB32);
    // From here the image measures itself in panel units, so pos() needs no scaling: at ratio 8 a
    // 34 by 18 panel has 272 by 144 pixels.
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (QWidget *control : panel.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        QImage picture(control->size() * ratio, QImage::Format_RGB32);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::white);
        control->render(&picture);
        painter.drawImage(control->pos(), picture);
    }
    return image;
}

std::unique_ptr<TRadioPanel> WhitePanel(QSize size)
{
    auto panel = std::make_unique<TRadioPanel>();
    panel->SetColor(clWhite);
    panel->resize(size);
    return panel;
}

void AddTwoJumper(TRadioPanel &panel, QPoint at, bool closed)
{
    // The panel as parent is how Compose finds the jumper, and what deletes it.
    auto *jumper = new TTwoJumper(&panel);
    jumper->move(at);
    jumper->SetClosed(closed);
}

} // namespace

int SheetIrqJumperX(int t)
{
    return IrqJumperLeft(t) - IrqJumperLeft(IrqJumperCount);
}

QImage HeaderPicture(SheetHeader header, const CardSettings &settings, qreal ratio)
{
    return HeaderPicture(header, MakeSheetContent(settings).Pictures, ratio);
}

QImage HeaderPicture(SheetHeader header, const SheetPictures &s, qreal ratio)
{
    std::unique_ptr<TRadioPanel> panel;
    switch (header) {
    case SheetHeader::Protocol:
        // Five jumpers 18 apart make the panel 90 high, the last one reaching from 72 to 90.
        panel = WhitePanel({43, ProtocolJumperCount * 18});
        for (int i = 0; i < ProtocolJumperCount; ++i) {
            auto *jumper = new TThreeJumper(panel.get());
            jumper->move(0, 18 * i);
            jumper->SetJumperState(s.Protocol);
        }
        break;
    case SheetHeader::EchoRts: // ECHO, RTS, AUTO from the top, as on the card
        // PaintOptionHeaders centres its labels at 18 * i + 9, so the order and spacing here must
        // stay in step with it: RTS, the second, has its middle at 27.
        panel = WhitePanel({34, 3 * 18});
        AddTwoJumper(*panel, {0, 0}, s.Echo);
        AddTwoJumper(*panel, {0, 18}, s.Rts);
        AddTwoJumper(*panel, {0, 36}, s.Auto);
        break;
    case SheetHeader::Term:
        panel = WhitePanel({34, 18});
        AddTwoJumper(*panel, {0, 0}, s.Term);
        break;
    case SheetHeader::Bias:
        panel = WhitePanel({34, 2 * 18});
        AddTwoJumper(*panel, {0, 0}, s.Bias);
        AddTwoJumper(*panel, {0, 18}, s.Bias);
        break;
    case SheetHeader::Irq: {
        // Jumper 6 ends the row on the right and the last jumper starts it at 0; together they
        // give the width.
        panel = WhitePanel({SheetIrqJumperX(6) + IrqJumperSize.width(), IrqJumperSize.height()});
        for (int t = 1; t <= IrqJumperCount; ++t) {
            auto *jumper = new TThreeJumper(panel.get());
            jumper->SetOrientation(otRight);
            jumper->setGeometry(QRect(QPoint(SheetIrqJumperX(t), 0), IrqJumperSize));
            jumper->SetJumperState(s.Irq.States[t]);
        }
        break;
    }
    case SheetHeader::Switch: {
        panel = WhitePanel({61, 102});
        auto *sw = new TBaseAddress(panel.get());
        sw->SetOrientation(otRight);
        sw->setGeometry(0, 0, 61, 102);
        // The switch takes the address as hex digits: 0x200 goes in as "200".
        sw->SetBaseAddressStr(QString::number(s.BaseAddress, 16));
        break;
    }
    }
    // The panel must outlive this call, as it owns the controls being rendered.
    return Compose(*panel, ratio);
}
