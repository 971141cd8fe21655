#pragma once
// A picture holding one bitmap graphic, with a change notification. A
// transparent bitmap leaves out the pixels of its bottom-left pixel's colour.

#include "platform/Component.h"

#include <QImage>
#include <QString>

class TPicture
{
public:
    bool HasGraphic() const { return !FImage.isNull(); }
    int Width() const { return FImage.width(); }
    int Height() const { return FImage.height(); }
    const QImage &Graphic() const { return FImage; }

    void Assign(const TPicture &other);
    void SetGraphic(const QImage &image);
    bool LoadFromFile(const QString &fileName);
    void Clear();

    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool transparent);

    // The graphic as drawn: with its transparent colour masked out when set.
    QImage DrawnImage() const;

    std::function<void()> OnChange;

private:
    void changed();

    QImage FImage;
    bool FTransparent = false;
};
