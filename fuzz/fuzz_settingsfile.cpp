// The settings file reader on any bytes: either it opens them to settings that
// write back to a file reading as the same settings, byte for byte the same
// when written again, or it refuses them with a message; never anything else.
#include "FuzzSupport.h"

#include "cardmodel/SettingsFile.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const SettingsFileResult read = ParseSettingsFile(bytes);
    if (!read.Settings) {
        FUZZ_CHECK(!read.Error.Problem.isEmpty());
        FUZZ_CHECK(!read.Error.Text().isEmpty());
        return 0;
    }
    FUZZ_CHECK(read.Error.Problem.isEmpty());
    const CardSettings &s = *read.Settings;
    FUZZ_CHECK(!UnsavableSetting(s));
    FUZZ_CHECK(s.AutoFitted != s.RtsFitted);
    FUZZ_CHECK(!s.IrqA || s.IrqA != s.IrqB);
    const QByteArray written = SettingsFileBytes(s);
    const SettingsFileResult again = ParseSettingsFile(written);
    FUZZ_CHECK(again.Settings);
    FUZZ_CHECK(SameOptions(*again.Settings, s));
    FUZZ_CHECK(SettingsFileBytes(*again.Settings) == written);
    return 0;
}
