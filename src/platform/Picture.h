#pragma once
// A picture holding one bitmap graphic, with a change notification. A
// transparent bitmap leaves out the pixels of its bottom-left pixel's colour.
// Beside the graphic it may hold the same drawing at twice the density, which
// dense screens are painted from; sizes are always those of the graphic.

#include "platform/Component.h"
#include "platform/platform_export.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <future>
#include <memory>

class TPictureDecodePrivate;
class TPicturePrivate;

// A picture file decoding on a worker thread while its caller goes on with
// other work; TPicture::LoadFromFile takes the result exactly as if it had
// decoded the file itself. Without a thread or a second processor to spare it
// decodes when taken.
class PLATFORM_EXPORT TPictureDecode
{
public:
    explicit TPictureDecode(const QString &fileName);
    ~TPictureDecode();
    TPictureDecode(const TPictureDecode &) = delete;
    TPictureDecode &operator=(const TPictureDecode &) = delete;

    const QString &FileName() const;
    /// Waits for the decode; a second call gets a null image.
    QImage Take();

private:
    friend class TPictureDecodePrivate;
    std::unique_ptr<TPictureDecodePrivate> d;
};

class PLATFORM_EXPORT TPicture
{
public:
    TPicture();
    TPicture(const TPicture &other);
    TPicture &operator=(const TPicture &other);
    ~TPicture();

    bool HasGraphic() const;
    int Width() const;
    int Height() const;
    const QImage &Graphic() const;

    void Assign(const TPicture &other);
    /// Drops any denser copy: it would no longer show the same drawing.
    void SetGraphic(const QImage &image);
    /// Also takes "name@2x.ext" beside the file as the denser copy when it is
    /// exactly twice the size. A file that is missing or cannot be read leaves
    /// the picture as it was, prints a warning naming the file and returns false.
    bool LoadFromFile(const QString &fileName);
    bool LoadFromFile(TPictureDecode &decode);
    void Clear();

    /// The drawing at twice the density of the graphic, or null.
    const QImage &DenseGraphic() const;
    /// Refused (returns false) unless the graphic is set and image is exactly
    /// twice its size.
    bool SetDenseGraphic(const QImage &image);

    bool Transparent() const;
    void SetTransparent(bool transparent);

    /// The graphic as drawn: with its transparent colour masked out when set.
    QImage DrawnImage() const;
    /// The same for a screen of pixelRatio: the denser copy, carrying ratio 2,
    /// from 1.5 up when there is one.
    QImage DrawnImage(qreal pixelRatio) const;

    std::function<void()> OnChange;

private:
    void changed();
    bool Load(const QString &fileName, const QImage &image);

    friend class TPicturePrivate;
    std::unique_ptr<TPicturePrivate> d;
};
