// The registry layer and the installed-cards scan, through a registry in memory
// whose key and values the input decides. The reads give exactly what the
// source holds or the documented error, and the scan hands on only whole
// records that the read returned, the maker's ones, each once and in order.
#include "FuzzSupport.h"

#include "platform/Application.h"
#include "platform/Forms.h"
#include "platform/Registry.h"
#include "platform/StdCtrls.h"
#include "setupctrls/SetupCtrls.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <optional>

namespace {

const QString Key = QStringLiteral("Software\\BUSWALK\\KXDRV\\Parameters");
const QString Count = QStringLiteral("NumDevices");
const QString Config = QStringLiteral("PCICommonConfig");
constexpr int RecordSize = 64;
constexpr int MaxRecords = 64;
constexpr unsigned Types[] = {REG_NONE,  REG_SZ,       REG_EXPAND_SZ, REG_BINARY,
                              REG_DWORD, REG_MULTI_SZ, REG_QWORD,     0x7FFFFFFF};

// The source in memory, which also keeps what it handed out last for a value,
// so the scan's view of the bytes can be held against it.
class WatchedRegistry : public TMemoryRegistry
{
public:
    std::optional<TRegValue> Value(TRootKey root, const QString &key,
                                   const QString &name) const override
    {
        auto value = TMemoryRegistry::Value(root, key, name);
        if (value && name.compare(Config, Qt::CaseInsensitive) == 0)
            configReads.append(value->Data);
        return value;
    }
    mutable QList<QByteArray> configReads;
};

struct Setting
{
    bool keyPresent, creatable;
    std::optional<TRegValue> count, config;
};

Setting Decode(FuzzInput &in)
{
    Setting s;
    const std::uint8_t flags = in.Byte();
    s.keyPresent = flags & 1;
    s.creatable = flags & 2;
    if (flags & 4) {
        TRegValue v;
        v.Type = (flags & 8) ? Types[in.Byte() % std::size(Types)] : REG_DWORD;
        // Mostly a plausible count, sometimes any 32 bits or a wrong length.
        const std::uint8_t how = in.Byte();
        const std::int32_t n = how < 200 ? std::int32_t(how % 70) - 2 : std::int32_t(in.Dword());
        v.Data.resize(4);
        qToLittleEndian<qint32>(n, v.Data.data());
        if (how == 255)
            v.Data.resize(in.Byte() % 9);
        s.count = v;
    }
    if (flags & 16) {
        TRegValue v;
        v.Type = (flags & 32) ? Types[in.Byte() % std::size(Types)] : REG_BINARY;
        const int length = in.Word() % ((MaxRecords + 6) * RecordSize);
        const QByteArray fill = in.Rest();
        v.Data.resize(length);
        for (int i = 0; i < length; ++i)
            v.Data[i] = fill.isEmpty() ? '\0' : fill[i % fill.size()];
        // Whole records carry their index, so the event can tell which one it
        // got; about half are the maker's. A trailing part record claims to be
        // the maker's, so examining it would show.
        for (int r = 0; r * RecordSize < length; ++r) {
            char *record = v.Data.data() + r * RecordSize;
            const int left = length - r * RecordSize;
            const bool maker = left < RecordSize || (record[std::min(4, left - 1)] & 1);
            if (left >= 2)
                qToLittleEndian<quint16>(maker ? MakerVendorID : quint16(0x8086), record);
            if (left >= 4)
                qToLittleEndian<quint16>(quint16(r), record + 2);
        }
        s.config = v;
    }
    return s;
}

void Fill(TMemoryRegistry &source, const Setting &s)
{
    source.SetCreatable(s.creatable);
    if (s.keyPresent)
        source.AddKey(TRootKey::LocalMachine, Key);
    if (s.keyPresent && s.count)
        source.SetValue(TRootKey::LocalMachine, Key, Count, *s.count);
    if (s.keyPresent && s.config)
        source.SetValue(TRootKey::LocalMachine, Key, Config, *s.config);
}

bool IsTextOrInteger(unsigned type)
{
    return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_DWORD;
}

// The count the scan should use: 0 whenever reading it fails.
std::int32_t ExpectedCount(const Setting &s)
{
    if (!s.keyPresent || !s.count || s.count->Type != REG_DWORD || s.count->Data.size() != 4)
        return 0;
    return qFromLittleEndian<qint32>(s.count->Data.constData());
}

void CheckRegistryLayer(const Setting &s, FuzzInput &in)
{
    TMemoryRegistry source;
    Fill(source, s);
    TRegistry registry(source);
    registry.SetRootKey(TRootKey::LocalMachine);
    const bool canCreate = in.Byte() & 1;
    const bool open = registry.OpenKey(Key, canCreate);
    FUZZ_CHECK(open == (s.keyPresent || (canCreate && s.creatable)));
    FUZZ_CHECK(registry.HasCurrentKey() == open);

    // Names ignore letter case.
    const QString countName = (in.Byte() & 1) ? Count.toUpper() : Count;
    try {
        const int n = registry.ReadInteger(countName);
        FUZZ_CHECK(open && s.count && s.count->Type == REG_DWORD && s.count->Data.size() == 4);
        FUZZ_CHECK(n == ExpectedCount(s));
    } catch (const ERegistryException &e) {
        const bool readable = open && s.keyPresent && s.count;
        FUZZ_CHECK(!readable || s.count->Type != REG_DWORD || s.count->Data.size() != 4);
        FUZZ_CHECK(e.Message() == (readable ? "Invalid data type for '" + countName + "'"
                                            : "Failed to get data for '" + countName + "'"));
    }

    const qint64 limit = qint64(in.Word()) - 8;
    try {
        const QByteArray data = registry.ReadBinaryData(Config, limit);
        if (open && s.keyPresent && s.config) {
            FUZZ_CHECK(!IsTextOrInteger(s.config->Type) && s.config->Data.size() <= limit);
            FUZZ_CHECK(data == s.config->Data);
        } else {
            FUZZ_CHECK(data.isEmpty());
        }
    } catch (const ERegistryException &e) {
        FUZZ_CHECK(open && s.keyPresent && s.config);
        FUZZ_CHECK(IsTextOrInteger(s.config->Type) || s.config->Data.size() > limit);
        FUZZ_CHECK(e.Message() == "Invalid data type for '" + Config + "'");
    }
}

void CheckScan(const Setting &s)
{
    WatchedRegistry source;
    Fill(source, s);

    TForm main;
    Application->SetMainForm(&main);
    auto *supporter = new TSetupSupporter(&main);
    supporter->SetRegistry(&source);
    QList<int> calls;
    bool examinedUnread = false;
    // Describes the records whose sixth byte is odd; the others get no line.
    supporter->OnGetCardString = [&](TObject *sender, PPCI_COMMON_CONFIG pcc) {
        FUZZ_CHECK(sender == supporter);
        FUZZ_CHECK(pcc->VendorID == MakerVendorID);
        const int index = pcc->DeviceID;
        calls << index;
        // The record must be the one the read returned at its place, byte for byte.
        const QByteArray &read =
            source.configReads.isEmpty() ? QByteArray() : source.configReads.last();
        if (qsizetype(index + 1) * RecordSize > read.size() ||
            std::memcmp(pcc, read.constData() + index * RecordSize, RecordSize) != 0)
            examinedUnread = true;
        const auto *bytes = reinterpret_cast<const unsigned char *>(pcc);
        return (bytes[5] & 1) ? QStringLiteral("Card %1").arg(index) : QString();
    };

    const std::int32_t count = ExpectedCount(s);
    const bool readsConfig = count > 0 && s.keyPresent && s.config;
    const bool readError = readsConfig && (IsTextOrInteger(s.config->Type) ||
                                           s.config->Data.size() > qint64(count) * RecordSize);
    bool raised = false;
    try {
        bool done = true;
        supporter->AppIdle(Application, done);
    } catch (const ERegistryException &e) {
        raised = true;
        FUZZ_CHECK(e.Message() == "Invalid data type for '" + Config + "'");
    }
    Application->SetMainForm(nullptr);
    FUZZ_CHECK(raised == readError);
    FUZZ_CHECK(!examinedUnread);
    // Nothing is read unless there is a count to read it for.
    FUZZ_CHECK(source.configReads.isEmpty() || count > 0);

    // Exactly the maker's whole records within the count and the buffer, in order.
    QList<int> expected;
    QStringList lines;
    if (readsConfig && !readError) {
        const QByteArray &data = s.config->Data;
        const qsizetype records =
            std::min<qsizetype>({qsizetype(count), MaxRecords, data.size() / RecordSize});
        for (qsizetype r = 0; r < records; ++r) {
            const char *record = data.constData() + r * RecordSize;
            if (qFromLittleEndian<quint16>(record) != MakerVendorID)
                continue;
            expected << int(r);
            if (record[5] & 1)
                lines << QStringLiteral("Card %1").arg(r);
        }
    }
    FUZZ_CHECK(calls == expected);
    TPCIForm *form = supporter->PCIForm();
    FUZZ_CHECK(form && form->PCIMemo);
    if (raised) {
        FUZZ_CHECK(form->PCIMemo->Lines().isEmpty());
        FUZZ_CHECK(supporter->HeaderLabel()->Caption().isEmpty());
    } else if (lines.isEmpty()) {
        FUZZ_CHECK(form->PCIMemo->Lines() == QStringList{"No Card Found In Registry"});
        FUZZ_CHECK(supporter->HeaderLabel()->Caption().startsWith("No "));
    } else {
        FUZZ_CHECK(form->PCIMemo->Lines() == lines);
        FUZZ_CHECK(!supporter->HeaderLabel()->Caption().startsWith("No "));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzStartApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput in(data, size);
    const std::uint8_t probes[3] = {in.Byte(), in.Byte(), in.Byte()};
    const Setting setting = Decode(in);
    FuzzInput probeInput(probes, sizeof probes);
    CheckRegistryLayer(setting, probeInput);
    CheckScan(setting);
    FuzzFlushDeferredDeletes();
    return 0;
}
