// Registry reads through the in-memory source and the PCI bus source.
#include "TestUtil.h"
#include "platform/Registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// Reads registry values through TRegistry over two kinds of source: a TMemoryRegistry that the
// test fills, and a TSysfsPciRegistry pointed at a directory tree. The usual path is to build the
// source, wrap it in a TRegistry, set the root key, open Key and then read. Failures are told
// apart by message text, which ErrorOf extracts. SysfsBus writes a small bus into a temporary
// directory, so its tests need no PCI hardware; the last test uses the host's own bus.
const QString Key = QStringLiteral("Software\\BUSWALK\\KXDRV\\Parameters");

// Gives the four bytes of a REG_DWORD in little-endian order on any host; -7 becomes F9 FF FF FF.
QByteArray Dword(qint32 value)
{
    QByteArray data(4, '\0');
    qToLittleEndian<qint32>(value, data.data());
    return data;
}

// An action that finishes normally gives an empty string, so comparing with a message also fails
// when nothing was thrown. Other exception types pass through to gtest.
QString ErrorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const ERegistryException &e) {
        return e.Message();
    }
    return {};
}

TEST(Registry, OpenKeyCreatesOnlyWhenAskedAndAllowed)
{
    TMemoryRegistry source;
    TRegistry registry(source);
    registry.SetRootKey(TRootKey::LocalMachine);
    EXPECT_FALSE(registry.OpenKey(Key, false));
    EXPECT_FALSE(source.KeyExists(TRootKey::LocalMachine, Key));

    // The registry object stays the same while the source changes, so OpenKey has to ask the live
    // source each time.
    source.SetCreatable(false);
    EXPECT_FALSE(registry.OpenKey(Key, true));
    EXPECT_FALSE(source.KeyExists(TRootKey::LocalMachine, Key));

    source.SetCreatable(true);
    EXPECT_TRUE(registry.OpenKey(Key, true));
    EXPECT_TRUE(source.KeyExists(TRootKey::LocalMachine, Key));
    // Another root is another tree.
    EXPECT_FALSE(source.KeyExists(TRootKey::CurrentUser, Key));
}

// The bad values each differ from the good one in a single respect, so type and length are checked
// separately.
TEST(Registry, ReadIntegerAcceptsOnlyA32BitInteger)
{
    TMemoryRegistry source;
    source.SetValue(TRootKey::LocalMachine, Key, "NumDevices", {REG_DWORD, Dword(-7)});
    source.SetValue(TRootKey::LocalMachine, Key, "Bytes", {REG_BINARY, Dword(3)});
    source.SetValue(TRootKey::LocalMachine, Key, "Short", {REG_DWORD, QByteArray(2, '\1')});
    TRegistry registry(source);
    registry.SetRootKey(TRootKey::LocalMachine);

    // Not open yet: nothing can be read.
    EXPECT_EQ(ErrorOf([&] { registry.ReadInteger("NumDevices"); }),
              "Failed to get data for 'NumDevices'");

    // The leading backslash must be accepted as well as the changed case.
    ASSERT_TRUE(registry.OpenKey("\\" + Key.toUpper(), false)); // names ignore case
    EXPECT_EQ(registry.ReadInteger("numdevices"), -7);
    EXPECT_EQ(ErrorOf([&] { registry.ReadInteger("Missing"); }),
              "Failed to get data for 'Missing'");
    EXPECT_EQ(ErrorOf([&] { registry.ReadInteger("Bytes"); }), "Invalid data type for 'Bytes'");
    EXPECT_EQ(ErrorOf([&] { registry.ReadInteger("Short"); }), "Invalid data type for 'Short'");
}

// One stored value and one read of it. The limit is a maximum, not an exact size.
struct BinaryCase
{
    const char *name;
    unsigned type;
    int size;
    qint64 limit;
    bool raises;
};

class RegistryBinary : public ::testing::TestWithParam<BinaryCase>
{
};

TEST_P(RegistryBinary, ReadsOrRaises)
{
    const BinaryCase &c = GetParam();
    TMemoryRegistry source;
    QByteArray data(c.size, '\0');
    // Counting bytes make a shortened or shifted result visible; a block of zeros would hide a
    // shift.
    for (int i = 0; i < c.size; ++i)
        data[i] = char(i);
    source.SetValue(TRootKey::LocalMachine, Key, "PCICommonConfig", {c.type, data});
    TRegistry registry(source);
    registry.SetRootKey(TRootKey::LocalMachine);
    ASSERT_TRUE(registry.OpenKey(Key, false));
    if (c.raises) {
        EXPECT_EQ(ErrorOf([&] { registry.ReadBinaryData("PCICommonConfig", c.limit); }),
                  "Invalid data type for 'PCICommonConfig'");
    } else {
        EXPECT_EQ(registry.ReadBinaryData("PCICommonConfig", c.limit), data);
    }
}

// The limit is inclusive: 128 bytes under a limit of 128 are read, 129 raise. The string and
// integer rows fit their limit easily, so it is their type that is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, RegistryBinary,
    ::testing::Values(BinaryCase{"Binary", REG_BINARY, 128, 128, false},
                      BinaryCase{"BinaryBelowLimit", REG_BINARY, 64, 4096, false},
                      BinaryCase{"NoneType", REG_NONE, 64, 64, false},
                      BinaryCase{"MultiString", REG_MULTI_SZ, 8, 64, false},
                      BinaryCase{"LargerThanLimit", REG_BINARY, 129, 128, true},
                      BinaryCase{"String", REG_SZ, 8, 64, true},
                      BinaryCase{"ExpandString", REG_EXPAND_SZ, 8, 64, true},
                      BinaryCase{"Integer", REG_DWORD, 4, 64, true}),
    [](const auto &info) { return std::string(info.param.name); });

// Unlike ReadInteger, which throws for a missing value, ReadBinaryData returns an empty array.
TEST(Registry, MissingBinaryValueReadsAsNothing)
{
    TMemoryRegistry source;
    source.AddKey(TRootKey::LocalMachine, Key);
    TRegistry registry(source);
    registry.SetRootKey(TRootKey::LocalMachine);
    ASSERT_TRUE(registry.OpenKey(Key, false));
    EXPECT_TRUE(registry.ReadBinaryData("PCICommonConfig", 4096).isEmpty());
}

// A small PCI bus: devices in scrambled directory order, one with a short header.
class SysfsBus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Each device has its own fill value, so the order of the headers can be told from the
        // data alone.
        AddDevice("0000:00:02.0", 256, 0x20);
        AddDevice("0000:00:00.0", 64, 0x00);
        AddDevice("0000:00:01.0", 10, 0x10);
        AddDevice("0000:01:00.0", 4096, 0x30);
    }

    // Fills the config file with a repeating run of 16 values: a fill of 0x20 gives 20 to 2F, then
    // 20 again. The file is closed on return, before a source reads it.
    void AddDevice(const QString &name, int size, int fill)
    {
        QDir(dir.path()).mkdir(name);
        QFile config(dir.path() + "/" + name + "/config");
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        QByteArray bytes(size, '\0');
        for (int i = 0; i < size; ++i)
            bytes[i] = char(fill + i % 16);
        config.write(bytes);
    }

    // Must use the same formula as AddDevice, since it predicts the first 64 bytes of that file.
    QByteArray Header(int fill) const
    {
        QByteArray bytes(64, '\0');
        for (int i = 0; i < 64; ++i)
            bytes[i] = char(fill + i % 16);
        return bytes;
    }

    QTemporaryDir dir;
};

TEST_F(SysfsBus, ServesTheDriverKeyInBusOrder)
{
    TSysfsPciRegistry source(dir.path());
    TRegistry registry(source);
    registry.SetRootKey(TRootKey::LocalMachine);
    ASSERT_TRUE(registry.OpenKey(Key, true));
    // The device with a 10-byte header is left out.
    EXPECT_EQ(registry.ReadInteger("NumDevices"), 3);
    // The 256-byte and 4096-byte files also contribute only 64 bytes each, which makes 192 in all.
    EXPECT_EQ(registry.ReadBinaryData("PCICommonConfig", 3 * 64),
              Header(0x00) + Header(0x20) + Header(0x30));
    EXPECT_EQ(ErrorOf([&] { registry.ReadInteger("Other"); }), "Failed to get data for 'Other'");
}

TEST_F(SysfsBus, HasNoOtherKeysAndCreatesNone)
{
    TSysfsPciRegistry source(dir.path());
    TRegistry registry(source);
    registry.SetRootKey(TRootKey::CurrentUser);
    // Creation is requested in every open here, so the refusals come from the source.
    EXPECT_FALSE(registry.OpenKey(Key, true));
    registry.SetRootKey(TRootKey::LocalMachine);
    EXPECT_FALSE(registry.OpenKey("Software\\Other", true));

    // A missing directory means no key at all, not a key with zero devices.
    TSysfsPciRegistry missing(dir.path() + "/absent");
    TRegistry none(missing);
    none.SetRootKey(TRootKey::LocalMachine);
    EXPECT_FALSE(none.OpenKey(Key, true));
}

TEST(Registry, ThisMachinesBusIsConsistent)
{
    if (!QDir("/sys/bus/pci/devices").exists())
        GTEST_SKIP() << "no PCI bus in sysfs";
    TRegistry registry(DefaultRegistrySource());
    registry.SetRootKey(TRootKey::LocalMachine);
    ASSERT_TRUE(registry.OpenKey(Key, false));
    const int count = registry.ReadInteger("NumDevices");
    // The limit equals the size the count implies: a longer block raises, a shorter one fails the
    // comparison.
    EXPECT_EQ(registry.ReadBinaryData("PCICommonConfig", qint64(count) * 64).size(), count * 64);
}

} // namespace
