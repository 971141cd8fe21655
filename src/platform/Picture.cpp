#include "platform/Picture.h"

void TPicture::changed()
{
    if (OnChange)
        OnChange();
}

void TPicture::Assign(const TPicture &other)
{
    FImage = other.FImage;
    FTransparent = other.FTransparent;
    changed();
}

void TPicture::SetGraphic(const QImage &image)
{
    FImage = image.convertToFormat(QImage::Format_RGB32);
    changed();
}

bool TPicture::LoadFromFile(const QString &fileName)
{
    QImage image(fileName);
    if (image.isNull())
        return false;
    SetGraphic(image);
    return true;
}

void TPicture::Clear()
{
    FImage = QImage();
    changed();
}

void TPicture::SetTransparent(bool transparent)
{
    FTransparent = transparent;
}

QImage TPicture::DrawnImage() const
{
    if (!FTransparent || FImage.isNull())
        return FImage;
    QImage masked = FImage.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = FImage.pixel(0, FImage.height() - 1);
    for (int y = 0; y < masked.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(masked.scanLine(y));
        for (int x = 0; x < masked.width(); ++x)
            if ((line[x] | 0xFF000000) == (key | 0xFF000000))
                line[x] = 0;
    }
    return masked;
}
