// The base address: typed in hexadecimal, shown at once on the DIP switch, and
// made a valid card address (a multiple of 8 from 100 to 3F0) on Enter.
#include "app/form/template.h"
#include "platform/SysUtils.h"

#include <cstdint>

namespace {

constexpr std::uint64_t MinBaseAddress = 0x100;
constexpr std::uint64_t MaxBaseAddress = 0x3F0;

// Reads the hexadecimal digits of text, dropping each character at which a
// 32-bit read fails: a non-digit, or a digit arriving once the value already
// exceeds $0FFFFFFF. Dropping a character leaves the text before it unchanged,
// so reading on from there gives what reading again from the start would, in
// one pass even for a long pasted text. No digit at all reads as 0.
std::uint32_t ReadHexDroppingFailures(const QString &text)
{
    std::uint32_t value = 0;
    for (const QChar c : text) {
        const int digit = HexDigitValue(c);
        if (digit < 0 || value > 0x0FFFFFFFu)
            continue;
        value = value * 16 + std::uint32_t(digit);
    }
    return value;
}

// The nearest multiple of 8, an exact half going to the multiple of 16; then
// clamped to the card's range.
std::uint64_t ValidBaseAddress(std::uint64_t value)
{
    const std::uint64_t below = value - value % 8;
    std::uint64_t rounded = below;
    if (value % 8 > 4 || (value % 8 == 4 && below % 16 != 0))
        rounded = below + 8;
    if (rounded < MinBaseAddress)
        return MinBaseAddress;
    if (rounded > MaxBaseAddress)
        return MaxBaseAddress;
    return rounded;
}

} // namespace

void TMainForm::BaseEditKeyPress(TObject *, char16_t &Key)
{
    if (Key == 8 || (Key >= u'0' && Key <= u'9') || (Key >= u'A' && Key <= u'F'))
        return;
    if (Key >= u'a' && Key <= u'f') {
        Key = char16_t(Key - u'a' + u'A');
        return;
    }
    if (Key == 13)
        NormaliseBaseAddress();
    Key = 0;
}

// Text without any digit is taken as 0, which the range turns into 100: Enter
// always leaves a valid address.
void TMainForm::NormaliseBaseAddress()
{
    const std::uint64_t address = ValidBaseAddress(ReadHexDroppingFailures(BaseEdit->Text()));
    // Changing the text runs BaseEditChange before the switch is set below.
    BaseEdit->SetText(FormatHex(address));
    BaseBA->SetBaseAddressStr(BaseEdit->Text());
}

void TMainForm::BaseEditChange(TObject *)
{
    try {
        BaseBA->SetBaseAddressStr(BaseEdit->Text());
        const QString shown = BaseBA->BaseAddressStr();
        BaseFeedbackLabel->SetCaption(BaseEdit->Text().trimmed().toUpper() != shown ? shown
                                                                                    : QString());
        BaseEdit->SetColor(clWindow);
    } catch (const std::exception &) {
        // The grey field is the only sign: the switch cannot show this text.
        BaseEdit->SetColor(BasePanel->Color());
    }
}
