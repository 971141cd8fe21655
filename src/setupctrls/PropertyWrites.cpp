// Properties written by name (setProperty(), Qt Designer, QUiLoader) reach the
// setters through Qt's conversions, which turn any number into a value of an
// enumeration or flags type. A number that names no value is refused here, so
// the write fails and nothing changes; a value no setter could have stored
// never reaches one.
#include "platform/Anchors.h"
#include "platform/Controls.h"
#include "setupctrls/CoreTypes.h"

#include <QCoreApplication>
#include <QMetaType>

#include <cmath>

#include <utility>

namespace {

template <typename Target, typename Number> void RefuseOutside(qint64 lowest, qint64 highest)
{
    QMetaType::registerConverterFunction(
        [lowest, highest](const void *from, void *to) {
            const auto number = *static_cast<const Number *>(from);
            // Compared before any narrowing: an unsigned number past qint64 is outside.
            if constexpr (std::is_unsigned_v<Number>) {
                if (number > quint64(highest))
                    return false;
            }
            const auto value = qint64(number);
            if (value < lowest || value > highest)
                return false;
            *static_cast<Target *>(to) = Target(int(value));
            return true;
        },
        QMetaType::fromType<Number>(), QMetaType::fromType<Target>());
}

// A fraction names no value either.
template <typename Target, typename Real> void RefuseRealOutside(qint64 lowest, qint64 highest)
{
    QMetaType::registerConverterFunction(
        [lowest, highest](const void *from, void *to) {
            const double number = *static_cast<const Real *>(from);
            if (!(number >= double(lowest) && number <= double(highest)) ||
                number != std::floor(number))
                return false;
            *static_cast<Target *>(to) = Target(int(number));
            return true;
        },
        QMetaType::fromType<Real>(), QMetaType::fromType<Target>());
}

template <typename Target> void RefuseNumbersOutside(qint64 lowest, qint64 highest)
{
    RefuseOutside<Target, short>(lowest, highest);
    RefuseOutside<Target, ushort>(lowest, highest);
    RefuseRealOutside<Target, double>(lowest, highest);
    RefuseRealOutside<Target, float>(lowest, highest);
    RefuseOutside<Target, int>(lowest, highest);
    RefuseOutside<Target, uint>(lowest, highest);
    RefuseOutside<Target, qlonglong>(lowest, highest);
    RefuseOutside<Target, qulonglong>(lowest, highest);
}

void RegisterPropertyChecks()
{
    // Runs with every application object a process makes (the command line
    // makes one before the window's), and Qt keeps one converter per pair.
    static bool registered = false;
    if (std::exchange(registered, true))
        return;
    RefuseNumbersOutside<TOrientationType>(otUp, otRight);
    RefuseNumbersOutside<TJumperState>(jsOpen, jsRight);
    RefuseNumbersOutside<THighlightType>(htOptions, htCalibration);
    RefuseNumbersOutside<TBorderStyle>(bsNone, bsSingle);
    // Any set of the four anchors, and nothing else.
    RefuseNumbersOutside<TAnchors>(0, akLeft | akTop | akRight | akBottom);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(RegisterPropertyChecks)
