#pragma once
// Window messages that cross components. They travel as a TMessageEvent through
// QCoreApplication::sendEvent, so they are synchronous and pass the
// application's error guard like any other event.

#include "platform/platform_export.h"

#include <QEvent>
#include <QObject>
#include <cstdint>

constexpr unsigned WM_ACTIVATE = 0x0006;
constexpr unsigned WM_TIMER = 0x0113;
constexpr unsigned WM_USER = 0x0400;
constexpr unsigned WM_STARTTOUR = WM_USER + 162;
constexpr unsigned CM_MOUSEENTER = 0xB013;
constexpr unsigned CM_MOUSELEAVE = 0xB014;

constexpr unsigned WA_INACTIVE = 0;
constexpr unsigned WA_ACTIVE = 1;

struct PLATFORM_EXPORT TMessage
{
    unsigned Msg = 0;
    std::uintptr_t WParam = 0;
    std::intptr_t LParam = 0;
    std::intptr_t Result = 0;
};

class PLATFORM_EXPORT TMessageEvent : public QEvent
{
public:
    static QEvent::Type EventType();
    explicit TMessageEvent(TMessage &message) : QEvent(EventType()), Message(message) {}
    TMessage &Message;
};

/// Delivers a message synchronously; returns its Result (0 when nobody handled it).
PLATFORM_EXPORT std::intptr_t SendMessage(QObject *target, unsigned msg, std::uintptr_t wParam = 0,
                                          std::intptr_t lParam = 0);
/// Delivers an existing record unchanged (relays hand the record they received on).
PLATFORM_EXPORT void Perform(QObject *target, TMessage &message);
