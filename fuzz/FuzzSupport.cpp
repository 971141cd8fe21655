/*
 * Runs many fuzz inputs inside one lasting application and aborts the process at a broken property
 * or an unexpected message box. The input reader moves a single position forward, so the order of
 * reads decides which bytes each value gets.
 */
#include "FuzzSupport.h"

#include "platform/Application.h"

#include <QCoreApplication>
#include <QEvent>
#include <cstdio>
#include <cstdlib>

void FuzzFail(const char *condition, const char *file, int line)
{
    std::fprintf(stderr, "%s:%d: property broken: %s\n", file, line, condition);
    std::fflush(stderr);
    std::abort();
}

void FuzzStartApplication()
{
    if (Application)
        return;
    // Qt picks its platform while the application is constructed, so this must come first.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    // Lives until the process ends: every input runs inside it.
    static TApplication app(argc, argv);
    // Millions of inputs would repeat the platform's notes (an offscreen window
    // cannot be raised, ...); only the serious messages are kept.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    app.MessageBoxHook = [](const QString &text, const QString &caption, unsigned) -> int {
        std::fprintf(stderr, "unexpected message box: %s: %s\n", qPrintable(caption),
                     qPrintable(text));
        FuzzFail("no message box", __FILE__, __LINE__);
    };
}

void FuzzFlushDeferredDeletes()
{
    // Qt leaves deferred deletions to an event loop unless they are requested by type, as here;
    // null means every receiver.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QByteArray FuzzInput::Bytes(std::size_t n)
{
    // Keeps FPos from passing FSize, so this subtraction cannot wrap.
    n = std::min(n, FSize - FPos);
    const QByteArray out(reinterpret_cast<const char *>(FData + FPos), qsizetype(n));
    FPos += n;
    return out;
}

QString FuzzInput::Utf16(std::size_t n)
{
    QString out;
    // With three bytes left and n = 5, two characters result, the second completed by a zero byte.
    while (n-- > 0 && !Empty())
        out += QChar(char16_t(Word()));
    return out;
}
