// The settings sheet: one page with the options in words, every header drawn
// by the library's own controls, the Linux lines and the notes.
#pragma once

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

class QIODevice;
class QPagedPaintDevice;
struct CardSettings;
struct SheetContent;
struct SheetPictures;

// "TX-7Q Settings Sheet": the page's title, the document's name.
QString SheetTitle(const CardSettings &settings);
// The file name offered for the sheet: "TX-7Q-settings.pdf".
QString SheetFileName(const CardSettings &settings);

// Letter where the locale measures in inches, A4 elsewhere.
QPageSize DefaultSheetPageSize();

// The headers as the program draws them, at their own size and the given
// device pixel ratio (the controls draw themselves at that density).
enum class SheetHeader { Protocol, EchoRts, Term, Bias, Irq, Switch };
QImage HeaderPicture(SheetHeader header, const SheetPictures &pictures, qreal ratio = 1.0);
QImage HeaderPicture(SheetHeader header, const CardSettings &settings, qreal ratio = 1.0);
// A jumper's x in the drawn interrupt row, as the interrupt panel places it,
// from the row's leftmost jumper (the last).
int SheetIrqJumperX(int t);

// One text or drawing as the page placed it, in points from the page's top
// left: the room its cell gives it and the box it took. The page keeps every
// box in its room and no two boxes meet, in whatever language.
struct SheetBox
{
    QString Text; // empty for a drawing
    QRectF Room;
    QRectF Used;
};

// Paints the sheet on the device's first page; false when the device cannot be painted.
// The page only lays the content out; the settings' overloads build it first.
// Where boxes is given, it receives every box painted.
bool PaintSettingsSheet(QPagedPaintDevice &device, const SheetContent &content,
                        std::vector<SheetBox> *boxes = nullptr);
bool PaintSettingsSheet(QPagedPaintDevice &device, const CardSettings &settings);
// Writes the sheet as a PDF onto a device open for writing, on the default
// page unless a layout is given; false when the page cannot be painted or the
// device refuses any of the bytes.
bool WriteSettingsSheetPdf(QIODevice &device, const SheetContent &content,
                           const std::optional<QPageLayout> &layout = std::nullopt);
bool WriteSettingsSheetPdf(QIODevice &device, const CardSettings &settings);
// Saved as SaveFile saves (a regular file replaced only once complete, a
// device or a FIFO written in place): a failed save reports false and leaves
// no partial file and any earlier one as it was.
bool WriteSettingsSheetPdf(const QString &path, const SheetContent &content,
                           const std::optional<QPageLayout> &layout = std::nullopt);
bool WriteSettingsSheetPdf(const QString &path, const CardSettings &settings);
// Onto this process's standard output, for a pipe.
bool WriteSettingsSheetPdfToStandardOutput(const SheetContent &content);
