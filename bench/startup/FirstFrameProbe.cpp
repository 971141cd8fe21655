// A Qt generic plugin that either program of the start-up pair loads through
// QT_QPA_GENERIC_PLUGINS: when the first paint pass of a window is over it
// writes "first-frame <monotonic ns>" to stderr and then quits, so
// the runner times both programs the same way without a hook in either.
#include <QApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

// On the runner's clock, which took the time just before starting us.
long long MonotonicNow()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// A window paints its first frame while it handles its first expose event:
// the probe lets the window handle that event inside the filter, so that it
// can take the time when the frame is done rather than when the event loop
// next gets round to it (the setup program does its idle work first).
class Probe : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (FSeen || event->type() != QEvent::Expose || !watched->isWindowType())
            return false;
        auto *window = static_cast<QWindow *>(watched);
        static_cast<QObject *>(window)->event(event);
        if (!window->isExposed())
            return true;
        FSeen = true;
        std::fprintf(stderr, "first-frame %lld\n", MonotonicNow());
        std::fflush(stderr);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return true;
    }

private:
    bool FSeen = false;
};

} // namespace

class FirstFrameProbePlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "probe.json")
public:
    QObject *create(const QString &, const QString &) override
    {
        // The application deletes the objects its generic plugins create.
        auto *probe = new Probe;
        qApp->installEventFilter(probe);
        return probe;
    }
};

#include "FirstFrameProbe.moc"
