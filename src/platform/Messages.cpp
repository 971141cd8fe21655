/*
 * Wraps a message record in a synchronous Qt event that refers to it, so the handler writes Result
 * straight into the sender's record.
 */
#include "platform/Messages.h"

#include <QCoreApplication>

QEvent::Type TMessageEvent::EventType()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

std::intptr_t SendMessage(QObject *target, unsigned msg, std::uintptr_t wParam,
                          std::intptr_t lParam)
{
    TMessage message{msg, wParam, lParam, 0};
    Perform(target, message);
    return message.Result;
}

void Perform(QObject *target, TMessage &message)
{
    // Without a target, SendMessage returns 0.
    if (!target)
        return;
    TMessageEvent event(message);
    QCoreApplication::sendEvent(target, &event);
}
