// A Qt generic plugin that either program of the start-up pair loads through
// QT_QPA_GENERIC_PLUGINS: when the first paint pass of a window is over it
// writes "first-frame <monotonic ns>" to stderr and quits, so
// the runner times both programs the same way without a hook in either.
#include <QApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QTimer>
#include <QWidget>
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

class Probe : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!FSeen && event->type() == QEvent::Paint && watched->isWidgetType()) {
            FSeen = true;
            // Runs once the paint pass that this paint belongs to is over.
            QTimer::singleShot(0, this, [] {
                std::fprintf(stderr, "first-frame %lld\n", MonotonicNow());
                std::fflush(stderr);
                QCoreApplication::quit();
            });
        }
        return false;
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
