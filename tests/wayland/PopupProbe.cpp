// A Qt generic plugin that the Wayland test loads into the program through
// QT_QPA_GENERIC_PLUGINS, so that the program carries no test hook: once the
// main window's Settings menu lists the interrupt option, it chooses that item
// as a user would, notes where the program asked its popup to open, and
// prints what the popup shows. It quits once the file named by
// POPUP_PROBE_QUIT exists (the test has read the window system's view), or
// after 30 seconds.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QGenericPlugin>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <cstdio>

namespace {

const QString Option = QStringLiteral("IRQ Level");

QString Point(QPoint p)
{
    return QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
}

void Print(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

class Probe : public QObject
{
public:
    Probe()
    {
        connect(&FTimer, &QTimer::timeout, this, &Probe::step);
        FTimer.start(100);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Where the program placed the popup, before any window system moved it.
        if (event->type() == QEvent::Show && !FPopup && watched->isWidgetType()) {
            auto *w = static_cast<QWidget *>(watched);
            if (w->isWindow() && w->windowTitle() == Option) {
                FPopup = w;
                FRequested = w->pos();
            }
        }
        return false;
    }

private:
    QAction *settingsItem() const
    {
        if (!FMain || !FMain->menuBar())
            return nullptr;
        for (QAction *entry : FMain->menuBar()->actions())
            if (entry->menu() && entry->text() == QLatin1String("&Settings"))
                for (QAction *item : entry->menu()->actions())
                    if (item->text().remove(u'&') == Option)
                        return item;
        return nullptr;
    }

    void step()
    {
        if (++FTicks > 300) {
            Print(QStringLiteral("probe: gave up"));
            qApp->exit(3);
            return;
        }
        if (!FMain) {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *main = qobject_cast<QMainWindow *>(w);
                    main && main->isVisible() && main->menuBar())
                    FMain = main;
            return;
        }
        if (!FTriggered) {
            QAction *item = settingsItem();
            // The circles list themselves at the first paint; give the help
            // window its moment to come up too.
            if (!item || FTicks < 15)
                return;
            const QWidget *board = nullptr,
                          *panel = FMain->findChild<QWidget *>(QStringLiteral("IRQPanel"));
            for (const QWidget *w : FMain->findChildren<QWidget *>())
                if (qstrcmp(w->metaObject()->className(), "TBoardImage") == 0)
                    board = w;
            if (board && panel)
                Print(QStringLiteral("board %1\npanel %2")
                          .arg(Point(board->pos()), Point(panel->pos())));
            FTriggered = true;
            item->trigger();
            return;
        }
        if (!FPopup || !FPopup->isVisible())
            return;
        if (!FReported) {
            // Let the window system answer the placement first.
            if (++FSettle < 10)
                return;
            FReported = true;
            report();
        }
        const QByteArray quit = qgetenv("POPUP_PROBE_QUIT");
        if (quit.isEmpty() || QFile::exists(QString::fromLocal8Bit(quit)))
            qApp->quit();
    }

    void report()
    {
        Print(QStringLiteral("platform %1").arg(QGuiApplication::platformName()));
        Print(QStringLiteral("main %1").arg(FMain->isVisible() ? "shown" : "hidden"));
        const QScreen *screen = QGuiApplication::primaryScreen();
        Print(QStringLiteral("screen %1,%2")
                  .arg(screen->geometry().width())
                  .arg(screen->geometry().height()));
        const QWindow *parent =
            FPopup->windowHandle() ? FPopup->windowHandle()->transientParent() : nullptr;
        Print(QStringLiteral("popup-requested ") + Point(FRequested));
        Print(QStringLiteral("popup-frame ") + Point(FPopup->frameGeometry().topLeft()));
        Print(QStringLiteral("popup-client ") + Point(FPopup->geometry().topLeft()));
        Print(QStringLiteral("popup-size %1,%2")
                  .arg(FPopup->frameGeometry().width())
                  .arg(FPopup->frameGeometry().height()));
        Print(QStringLiteral("popup-transient %1")
                  .arg(parent && parent == FMain->windowHandle() ? "main" : "none"));
        int drawn = 0;
        for (const QWidget *w : FPopup->findChildren<QWidget *>()) {
            const QByteArray cls = w->metaObject()->className();
            if (w->isVisible() && (cls.endsWith("Jumper") || cls == "TBaseAddress"))
                ++drawn;
        }
        QStringList values;
        for (const QComboBox *box : FPopup->findChildren<QComboBox *>())
            values << u'"' + box->currentText() + u'"';
        Print(QStringLiteral("lists ") + values.join(u' '));
        // Last: the test reads the report once this line is there.
        Print(QStringLiteral("drawn %1").arg(drawn));
    }

    QTimer FTimer;
    QMainWindow *FMain = nullptr;
    QWidget *FPopup = nullptr;
    QPoint FRequested;
    bool FTriggered = false, FReported = false;
    int FTicks = 0, FSettle = 0;
};

} // namespace

class PopupProbePlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "popupprobe.json")
public:
    QObject *create(const QString &, const QString &) override
    {
        // The application deletes the objects its generic plugins create.
        auto *probe = new Probe;
        qApp->installEventFilter(probe);
        return probe;
    }
};

#include "PopupProbe.moc"
