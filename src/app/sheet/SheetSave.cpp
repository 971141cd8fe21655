// The settings sheet as a PDF file: onto a device, a file or standard output.
#include "app/sheet/SettingsSheet.h"

#include "cardmodel/SafeFiles.h"
#include "cardmodel/SheetContent.h"

#include <QIODevice>
#include <QPdfWriter>

namespace {

// Passes the PDF writer's bytes on and remembers any it could not place: the
// writer itself carries on past a failed write and still reports success.
class WriteWatch : public QIODevice
{
public:
    explicit WriteWatch(QIODevice &target) : FTarget(target) { open(QIODevice::WriteOnly); }
    bool Failed() const { return FFailed; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 length) override
    {
        const qint64 written = FTarget.write(data, length);
        if (written != length)
            FFailed = true;
        return written;
    }

private:
    QIODevice &FTarget;
    bool FFailed = false;
};

QPageLayout DefaultLayout()
{
    return QPageLayout(DefaultSheetPageSize(), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

} // namespace

bool WriteSettingsSheetPdf(QIODevice &device, const CardSettings &settings)
{
    return WriteSettingsSheetPdf(device, MakeSheetContent(settings));
}

bool WriteSettingsSheetPdf(QIODevice &device, const SheetContent &content,
                           const std::optional<QPageLayout> &layout)
{
    if (!device.isWritable())
        return false;
    WriteWatch watch(device);
    QPdfWriter writer(&watch);
    writer.setTitle(content.Title);
    writer.setCreator(QStringLiteral("Setup"));
    writer.setPageLayout(layout.value_or(DefaultLayout()));
    writer.setResolution(300);
    // The painter's end writes the trailer, so every byte has gone out here.
    const bool painted = PaintSettingsSheet(writer, content);
    return painted && !watch.Failed();
}

bool WriteSettingsSheetPdf(const QString &path, const CardSettings &settings)
{
    return WriteSettingsSheetPdf(path, MakeSheetContent(settings));
}

bool WriteSettingsSheetPdf(const QString &path, const SheetContent &content,
                           const std::optional<QPageLayout> &layout)
{
    return SaveFile(
        path, [&](QIODevice &device) { return WriteSettingsSheetPdf(device, content, layout); });
}

bool WriteSettingsSheetPdfToStandardOutput(const SheetContent &content)
{
    return SaveToStandardOutput(
        [&](QIODevice &device) { return WriteSettingsSheetPdf(device, content); });
}
