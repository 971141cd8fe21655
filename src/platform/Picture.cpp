/*
 * Holds a picture as a plain image with an optional dense copy of exactly twice its size, and
 * chooses between them by pixel ratio when drawing. Loading stores the plain image at once but
 * keeps the dense copy as encoded bytes, which DenseGraphic decodes on first need. TPictureDecode
 * can start decoding the plain image ahead of the load that takes it.
 */
#include "platform/Picture.h"
#include "platform/Picture_p.h"

#include <QBuffer>
#include <QDebug>
#include <QFile>
#include <QImageReader>
#include <QResource>

#include <system_error>

#include <sched.h>

namespace {

// Leaves out the pixels of the image's bottom-left pixel's colour.
QImage Masked(const QImage &image)
{
    QImage masked = image.convertToFormat(QImage::Format_ARGB32);
    // The comparison below forces alpha to FF on both sides, so only red, green and blue decide:
    // 0x00FF00FF matches a key of 0xFFFF00FF.
    const QRgb key = image.pixel(0, image.height() - 1);
    for (int y = 0; y < masked.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(masked.scanLine(y));
        for (int x = 0; x < masked.width(); ++x)
            if ((line[x] | 0xFF000000) == (key | 0xFF000000))
                line[x] = 0;
    }
    return masked;
}

// A worker only pays on a second processor: on one, the two threads take turns
// and the switching and the image loader's locks are added to the same work.
bool MayRunInParallel()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    // Counts the processors this thread may use, not those fitted. If the query fails, a worker is
    // tried.
    return sched_getaffinity(0, sizeof allowed, &allowed) != 0 || CPU_COUNT(&allowed) > 1;
}

QString DenseFileName(const QString &fileName)
{
    const qsizetype slash = fileName.lastIndexOf(u'/');
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot <= slash + 1)
        return fileName + QStringLiteral("@2x");
    return fileName.left(dot) + QStringLiteral("@2x") + fileName.mid(dot);
}

} // namespace

void TPicture::changed()
{
    if (OnChange)
        OnChange();
}

// Copies the contents but not OnChange, and notifies this picture's own handler.
void TPicture::Assign(const TPicture &other)
{
    d->FImage = other.d->FImage;
    d->FDense = other.d->FDense;
    d->FDenseEncoded = other.d->FDenseEncoded;
    d->FTransparent = other.d->FTransparent;
    changed();
}

void TPicture::SetGraphic(const QImage &image)
{
    d->FImage = image.convertToFormat(QImage::Format_RGB32);
    // The dense copy belonged to the old image, so both its forms go.
    d->FDense = QImage();
    d->FDenseEncoded.clear();
    changed();
}

bool TPicture::SetDenseGraphic(const QImage &image)
{
    // A plain image of 100 by 40 accepts only 200 by 80.
    if (d->FImage.isNull() || image.size() != d->FImage.size() * 2)
        return false;
    d->FDense = image.convertToFormat(QImage::Format_RGB32);
    d->FDense.setDevicePixelRatio(2);
    // Bytes left here would make DenseGraphic replace the image just set.
    d->FDenseEncoded.clear();
    changed();
    return true;
}

const QImage &TPicture::DenseGraphic() const
{
    if (!d->FDenseEncoded.isEmpty()) {
        QImage decoded = QImage::fromData(d->FDenseEncoded);
        // Cleared before the size check, so a copy that fails to decode is not tried again.
        d->FDenseEncoded.clear();
        if (decoded.size() == d->FImage.size() * 2) {
            d->FDense = decoded.convertToFormat(QImage::Format_RGB32);
            d->FDense.setDevicePixelRatio(2);
        }
    }
    return d->FDense;
}

TPictureDecode::TPictureDecode(const QString &fileName)
    : d(std::make_unique<TPictureDecodePrivate>())
{
    d->FFileName = fileName;
    // Captures the name by value, as the worker may outlive the caller's string.
    auto decode = [fileName] { return QImage(fileName); };
    if (MayRunInParallel()) {
        try {
            d->FImage = std::async(std::launch::async, decode);
            return;
        } catch (const std::system_error &) {
        }
    }
    // Reached with one processor or when no thread could be started; the decode then runs inside
    // Take.
    d->FImage = std::async(std::launch::deferred, decode);
}

QImage TPictureDecode::Take()
{
    // Blocks until the worker is done. With no result to take, the null image makes Load return
    // false.
    return d->FImage.valid() ? d->FImage.get() : QImage();
}

bool TPicture::LoadFromFile(const QString &fileName)
{
    if (Load(fileName, QImage(fileName)))
        return true;
    // The picture stays as it was; a board without its drawing would otherwise
    // show nothing and say nothing.
    qWarning().noquote() << QStringLiteral("TPicture::LoadFromFile: %1: %2")
                                .arg(fileName,
                                     QFile::exists(fileName)
                                         ? QStringLiteral("not a picture that can be read")
                                         : QStringLiteral("no such file"));
    return false;
}

bool TPicture::LoadFromFile(TPictureDecode &decode)
{
    // A failure gives no warning on this path, so the caller must check the result.
    return Load(decode.FileName(), decode.Take());
}

bool TPicture::Load(const QString &fileName, const QImage &image)
{
    // Tested before anything is stored, so a failed load leaves the old picture whole.
    if (image.isNull())
        return false;
    SetGraphic(image);
    // A denser copy that does not match is left out rather than painted askew;
    // its header tells its size without decoding it.
    const QString denseName = DenseFileName(fileName);
    QByteArray encoded;
    if (const QResource resource(denseName); resource.isValid()) {
        // A resource's bytes are in the program already: refer to them, no copy.
        encoded = resource.uncompressedData();
    } else {
        QFile denseFile(denseName);
        // The dense copy is optional: without it the load has still succeeded.
        if (!denseFile.open(QIODevice::ReadOnly))
            return true;
        encoded = denseFile.readAll();
    }
    QBuffer header(&encoded);
    header.open(QIODevice::ReadOnly);
    QImageReader reader(&header);
    if (reader.canRead() && reader.size() == d->FImage.size() * 2) {
        // The reader and its buffer still point at encoded, so nothing may read through them after
        // this move.
        d->FDenseEncoded = std::move(encoded);
        // SetGraphic has already notified once, so a load with a matching dense copy fires
        // OnChange twice.
        changed();
    }
    return true;
}

void TPicture::Clear()
{
    d->FImage = QImage();
    d->FDense = QImage();
    d->FDenseEncoded.clear();
    changed();
}

void TPicture::SetTransparent(bool transparent)
{
    // Shows at the next DrawnImage call; OnChange is not fired.
    d->FTransparent = transparent;
}

QImage TPicture::DrawnImage() const
{
    if (!d->FTransparent || d->FImage.isNull())
        return d->FImage;
    return Masked(d->FImage);
}

QImage TPicture::DrawnImage(qreal pixelRatio) const
{
    // Below 1.5 a dense copy serves only if already decoded, so a ratio of 1 causes no decoding.
    const QImage &dense = pixelRatio < 1.5 ? d->FDense : DenseGraphic();
    if (dense.isNull())
        return DrawnImage();
    if (!d->FTransparent)
        return dense;
    QImage masked = Masked(dense);
    // Keeps the logical size: 200 pixels at ratio 2 draw as 100.
    masked.setDevicePixelRatio(dense.devicePixelRatio());
    return masked;
}

// Waits for a worker that is still decoding, as futures from std::async do.
TPictureDecode::~TPictureDecode() = default;

const QString &TPictureDecode::FileName() const
{
    return d->FFileName;
}

TPicture::TPicture() : d(std::make_unique<TPicturePrivate>()) {}

TPicture::TPicture(const TPicture &other)
    : OnChange(other.OnChange), d(std::make_unique<TPicturePrivate>(*other.d))
{
}

TPicture &TPicture::operator=(const TPicture &other)
{
    if (this != &other) {
        *d = *other.d;
        // Unlike Assign, this takes over the handler and does not call it.
        OnChange = other.OnChange;
    }
    return *this;
}

TPicture::~TPicture() = default;

bool TPicture::HasGraphic() const
{
    return !d->FImage.isNull();
}

int TPicture::Width() const
{
    return d->FImage.width();
}

int TPicture::Height() const
{
    return d->FImage.height();
}

const QImage &TPicture::Graphic() const
{
    return d->FImage;
}

bool TPicture::Transparent() const
{
    return d->FTransparent;
}
