// The base address: the switch's BaseAddressStr setter on any text and any
// switch count, and the main window's handlers for a change of the edit's text
// and for Enter. Each is held against a reading of the rules written here, and
// Enter always leaves a multiple of 8 from 100 to 3F0, which the switch shows,
// and a second Enter changes nothing.
#include "FuzzSupport.h"

#include "app/form/template.h"
#include "platform/Color.h"
#include "platform/StdCtrls.h"
#include "platform/SysUtils.h"
#include "setupctrls/SetupCtrls.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>

namespace {

int HexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

QString Hex(std::uint64_t value)
{
    return QString::asprintf("%llX", static_cast<unsigned long long>(value));
}

// What the setter makes of a text: nothing for no digit, an error for more than
// eight significant digits, else the value before masking.
struct SetterReading
{
    bool hasDigits = false;
    bool tooLong = false;
    std::uint32_t value = 0;
};

SetterReading ReadForSetter(const QString &text)
{
    SetterReading r;
    int significant = 0;
    for (const QChar c : text) {
        const int d = HexDigit(c);
        if (d < 0)
            continue;
        r.hasDigits = true;
        if (significant == 0 && d == 0)
            continue;
        if (++significant > 8)
            r.tooLong = true;
        else
            r.value = r.value * 16 + std::uint32_t(d);
    }
    return r;
}

// Enter's reading: the first eight significant digits count, later ones are
// dropped; then the nearest multiple of 8 (a half to the multiple of 16),
// clamped to 100..3F0.
std::uint32_t NormalisedForEnter(const QString &text)
{
    std::uint64_t value = 0;
    int significant = 0;
    for (const QChar c : text) {
        const int d = HexDigit(c);
        if (d < 0 || (significant == 0 && d == 0) || significant == 8)
            continue;
        ++significant;
        value = value * 16 + std::uint64_t(d);
    }
    std::uint64_t rounded = value / 8 * 8;
    const std::uint64_t rest = value % 8;
    if (rest > 4 || (rest == 4 && rounded % 16 != 0))
        rounded += 8;
    return std::uint32_t(std::clamp<std::uint64_t>(rounded, 0x100, 0x3F0));
}

quint32 MaskOf(int switches)
{
    const int n = std::min(switches, 10);
    return ((1u << n) - 1u) << (10 - n);
}

void CheckSetter(FuzzInput &in)
{
    TBaseAddress control;
    const int switches = in.Byte() % 13;
    control.SetNumSwitches(quint8(switches));
    FUZZ_CHECK(control.Mask() == MaskOf(switches));
    const QString first = Hex(in.Dword() & 0x3FF);
    control.SetBaseAddressStr(first);
    const int before = control.BaseAddress();
    FUZZ_CHECK(quint32(before) == (first.toUInt(nullptr, 16) & control.Mask()));

    const QString text = in.Utf16(in.Byte());
    const SetterReading r = ReadForSetter(text);
    std::optional<int> after;
    try {
        control.SetBaseAddressStr(text);
        FUZZ_CHECK(!r.tooLong);
        after = control.BaseAddress();
    } catch (const EConvertError &) {
        FUZZ_CHECK(r.hasDigits && r.tooLong);
    }
    if (after && r.hasDigits)
        FUZZ_CHECK(quint32(*after) == (r.value & control.Mask()));
    else
        FUZZ_CHECK(control.BaseAddress() == before);
    // The text always names the stored value, inside the switch window.
    FUZZ_CHECK(control.BaseAddressStr() == Hex(quint32(control.BaseAddress())));
    FUZZ_CHECK((quint32(control.BaseAddress()) & ~control.Mask()) == 0);

    // Writing back what it reads changes nothing.
    const QString shown = control.BaseAddressStr();
    control.SetBaseAddressStr(shown);
    FUZZ_CHECK(control.BaseAddressStr() == shown);
}

std::unique_ptr<TMainForm> &Form()
{
    static std::unique_ptr<TMainForm> form;
    return form;
}

void CheckEntry(FuzzInput &in)
{
    TMainForm &form = *Form();
    // Starts from what the last Enter left, as a user's next edit would.
    const int before = form.BaseBA->BaseAddress();
    const QString beforeLabel = form.BaseFeedbackLabel->Caption();

    const QString text = in.Utf16(in.Byte());
    form.BaseEdit->SetText(text);
    const SetterReading r = ReadForSetter(form.BaseEdit->Text());
    if (r.tooLong) {
        FUZZ_CHECK(form.BaseEdit->Color() == form.BasePanel->Color());
        FUZZ_CHECK(form.BaseBA->BaseAddress() == before);
        FUZZ_CHECK(form.BaseFeedbackLabel->Caption() == beforeLabel);
    } else {
        FUZZ_CHECK(form.BaseEdit->Color() == clWindow);
        const quint32 shown = r.hasDigits ? r.value & form.BaseBA->Mask() : quint32(before);
        FUZZ_CHECK(quint32(form.BaseBA->BaseAddress()) == shown);
        const QString typed = form.BaseEdit->Text().trimmed().toUpper();
        FUZZ_CHECK(form.BaseFeedbackLabel->Caption() == (typed != Hex(shown) ? Hex(shown) : ""));
    }

    const quint32 expected = NormalisedForEnter(form.BaseEdit->Text());
    for (int press = 0; press < 2; ++press) {
        char16_t key = 13;
        form.BaseEditKeyPress(form.BaseEdit, key);
        FUZZ_CHECK(key == 0);
        const QString result = form.BaseEdit->Text();
        FUZZ_CHECK(result == Hex(expected));
        FUZZ_CHECK(expected % 8 == 0 && expected >= 0x100 && expected <= 0x3F0);
        FUZZ_CHECK(quint32(form.BaseBA->BaseAddress()) == expected);
        FUZZ_CHECK(form.BaseBA->BaseAddressStr() == result);
        FUZZ_CHECK(form.BaseFeedbackLabel->Caption().isEmpty());
        FUZZ_CHECK(form.BaseEdit->Color() == clWindow);
    }

    // The key filter lets through only hexadecimal digits (lower case raised)
    // and backspace.
    char16_t key = char16_t(in.Word());
    if (key != 13) {
        const char16_t typed = key;
        form.BaseEditKeyPress(form.BaseEdit, key);
        if (typed >= u'a' && typed <= u'f')
            FUZZ_CHECK(key == typed - u'a' + u'A');
        else if (typed == 8 || HexDigit(QChar(typed)) >= 0)
            FUZZ_CHECK(key == typed);
        else
            FUZZ_CHECK(key == 0);
        FUZZ_CHECK(form.BaseEdit->Text() == Hex(expected));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzStartApplication();
    // The main window is costly to build, so every input uses the same one.
    Form() = std::make_unique<TMainForm>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput in(data, size);
    CheckSetter(in);
    CheckEntry(in);
    FuzzFlushDeferredDeletes();
    return 0;
}
