#include "app/DesktopIdentity.h"

#include <QGuiApplication>
#include <QIcon>
#include <QIconEngine>

namespace {

#ifdef SETUP_WINDOW_ICON
// Decodes the icon the first time something wants to see it: a window system
// that shows window icons asks as the window is made; others never ask, and the
// program starts without decoding it.
class DeferredIconEngine : public QIconEngine
{
public:
    explicit DeferredIconEngine(QString path) : FPath(std::move(path)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        return Icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().availableSizes(mode, state);
    }
    bool isNull() override { return Icon().isNull(); }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }
    QIconEngine *clone() const override { return new DeferredIconEngine(FPath); }

private:
    const QIcon &Icon()
    {
        if (!FDecoded) {
            FIcon = QIcon(FPath);
            FDecoded = true;
        }
        return FIcon;
    }

    QString FPath;
    QIcon FIcon;
    bool FDecoded = false;
};
#endif

} // namespace

void ApplyDesktopIdentity()
{
    QGuiApplication::setDesktopFileName(QStringLiteral("com.orvex.TX7QSetup"));
#ifdef SETUP_WINDOW_ICON
    // The icon lives in this static library's resources, which only a reference
    // keeps linked in.
    Q_INIT_RESOURCE(icon);
    QGuiApplication::setWindowIcon(
        QIcon(new DeferredIconEngine(QStringLiteral(":/icons/com.orvex.TX7QSetup.png"))));
#endif
}
