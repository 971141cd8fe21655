// Hover to popup drawn, for every circle of the real main window, started as
// the program starts it. Each run is a process of its own, since a first hover
// happens once per process: the runner starts itself RUNS times with --once
// and gives each circle's median over the runs, first hovers and later ones,
// with the median and the maximum over the circles.
// Usage: hover_bench [RUNS] [LABEL]    (hover_bench --once: one run, raw lines)
#include "app/form/template.h"
#include "platform/Application.h"
#include "setupctrls/BoardHighlight.h"
#include "setupctrls/HelpForms.h"
#include "setupctrls/PopupForm.h"
#include "setupctrls/SetupSupporter.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

constexpr int Rounds = 3; // the first hover of each circle, then two later ones

long long MonotonicNow()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// Times one hover: from the enter event sent to the circle until its popup's
// window has handled its expose event, which paints it, as the start-up probe
// does for the first frame.
class HoverDriver : public QObject
{
public:
    explicit HoverDriver(TMainForm &form) : FForm(form)
    {
        for (QObject *child : form.BoardImage1->children())
            if (auto *circle = qobject_cast<TBoardHighlight *>(child))
                FCircles << circle;
        qApp->installEventFilter(this);
    }

    void Start()
    {
        // The pointer rests where no popup opens, so that a leave closes the popup.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCursor::setPos(screen.bottomRight() - QPoint(1, 1));
        WaitForLateParts();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (FStart == 0 || event->type() != QEvent::Expose || !watched->isWindowType())
            return false;
        auto *window = static_cast<QWindow *>(watched);
        QWidget *widget = QWidget::find(window->winId());
        if (!qobject_cast<TPopupForm *>(widget))
            return false;
        static_cast<QObject *>(window)->event(event);
        if (!window->isExposed())
            return true;
        const long long end = MonotonicNow();
        TBoardHighlight *circle = FCircles[FIndex];
        std::printf("hover %d %s %.3f\n", FRound, qPrintable(circle->objectName()),
                    double(end - FStart) / 1e6);
        FStart = 0;
        QTimer::singleShot(30, this, [this] { Leave(); });
        return true;
    }

private:
    // The late parts and the help window come first, as for a user: a hover
    // before them would build them on its way.
    void WaitForLateParts()
    {
        const TSetupSupporter *supporter = FForm.SetSup;
        if (FForm.ComProtPanel && supporter && supporter->HelpForm() &&
            supporter->HelpForm()->isVisible()) {
            QTimer::singleShot(200, this, [this] { Next(); });
            return;
        }
        QTimer::singleShot(50, this, [this] { WaitForLateParts(); });
    }

    void Next()
    {
        if (FIndex + 1 >= FCircles.size()) {
            FIndex = -1;
            if (++FRound == Rounds) {
                std::fflush(stdout);
                QCoreApplication::exit(0);
                return;
            }
        }
        ++FIndex;
        TBoardHighlight *circle = FCircles[FIndex];
        const QPointF inside(circle->width() / 2.0, circle->height() / 2.0);
        QEnterEvent enter(inside, circle->mapTo(circle->window(), inside),
                          circle->mapToGlobal(inside));
        FStart = MonotonicNow();
        QCoreApplication::sendEvent(circle, &enter);
        QTimer::singleShot(2000, this, [this, round = FRound, index = FIndex] {
            if (FStart != 0 && round == FRound && index == FIndex) {
                std::fprintf(stderr, "hover_bench: no popup drawn for %s\n",
                             qPrintable(FCircles[index]->objectName()));
                QCoreApplication::exit(1);
            }
        });
    }

    void Leave()
    {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(FCircles[FIndex], &leave);
        for (TBoardHighlight *circle : FCircles)
            if (circle->Popup() && circle->Popup()->isVisible())
                circle->Popup()->close();
        QTimer::singleShot(30, this, [this] { Next(); });
    }

    TMainForm &FForm;
    QList<TBoardHighlight *> FCircles;
    int FRound = 0;
    int FIndex = -1;
    long long FStart = 0;
};

int RunOnce(int argc, char **argv)
{
    TApplication app(argc, argv);
    TApplication::setApplicationName(QStringLiteral("Setup"));
    TMainForm mainForm(nullptr, lbAtFirstIdle);
    app.SetMainForm(&mainForm);
    HoverDriver driver(mainForm);
    driver.Start();
    return app.Run();
}

// name -> one list of milliseconds per round
using Samples = std::map<std::string, std::vector<std::vector<double>>>;

bool SpawnOnce(const char *self, Samples &samples, std::vector<std::string> &order)
{
    int out[2];
    if (pipe(out) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // The platform's warnings are kept aside, and shown only if the run fails.
    char errors[] = "/tmp/hover_bench.XXXXXX";
    const int errorsFd = mkstemp(errors);
    if (errorsFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, errorsFd, 2);
    char once[] = "--once";
    char *args[] = {const_cast<char *>(self), once, nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, self, &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        if (errorsFd >= 0) {
            close(errorsFd);
            unlink(errors);
        }
        return false;
    }
    std::string output;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, size_t(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    const bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (errorsFd >= 0) {
        if (!ok) {
            lseek(errorsFd, 0, SEEK_SET);
            for (ssize_t n; (n = read(errorsFd, buffer, sizeof buffer)) > 0;)
                fwrite(buffer, 1, size_t(n), stderr);
        }
        close(errorsFd);
        unlink(errors);
    }
    if (!ok)
        return false;
    size_t at = 0;
    int lines = 0;
    while ((at = output.find("hover ", at)) != std::string::npos) {
        int round = 0;
        char name[64] = {};
        double ms = 0;
        if (std::sscanf(output.c_str() + at, "hover %d %63s %lf", &round, name, &ms) == 3 &&
            round >= 0 && round < Rounds) {
            auto &rounds = samples[name];
            if (rounds.empty())
                order.push_back(name);
            rounds.resize(Rounds);
            rounds[size_t(round)].push_back(ms);
            ++lines;
        }
        at += 6;
    }
    return lines > 0;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void Report(const Samples &samples, const std::vector<std::string> &order, int runs,
            const char *label)
{
    std::printf("hover to popup drawn on %s, %d runs (each circle: median of the runs, ms)\n",
                label, runs);
    std::printf("%-10s %8s %8s %8s\n", "circle", "first", "later", "worst");
    std::vector<double> firsts, laters;
    double worst = 0;
    for (const std::string &name : order) {
        const auto &rounds = samples.at(name);
        std::vector<double> later;
        for (size_t r = 1; r < rounds.size(); ++r)
            later.insert(later.end(), rounds[r].begin(), rounds[r].end());
        const double first = Median(rounds[0]);
        const double again = Median(later);
        const double circleWorst = *std::max_element(rounds[0].begin(), rounds[0].end());
        firsts.push_back(first);
        laters.push_back(again);
        worst = std::max(worst, circleWorst);
        std::printf("%-10s %8.2f %8.2f %8.2f\n", name.c_str(), first, again, circleWorst);
    }
    std::printf("first hovers: median %.2f, max %.2f; later: median %.2f, max %.2f; "
                "slowest single first hover %.2f\n",
                Median(firsts), *std::max_element(firsts.begin(), firsts.end()), Median(laters),
                *std::max_element(laters.begin(), laters.end()), worst);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::string(argv[1]) == "--once") {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
            qEnvironmentVariableIsEmpty("DISPLAY"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return RunOnce(argc, argv);
    }
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const char *platform = getenv("QT_QPA_PLATFORM");
    const char *label = argc > 2 ? argv[2] : (platform && *platform ? platform : "X");
    Samples samples;
    std::vector<std::string> order;
    for (int i = 0; i < runs; ++i)
        if (!SpawnOnce("/proc/self/exe", samples, order)) {
            std::fprintf(stderr, "hover_bench: a run failed\n");
            return 1;
        }
    Report(samples, order, runs, label);
    return 0;
}
