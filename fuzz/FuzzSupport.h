#pragma once
// What every fuzz target shares: the application object on the offscreen
// platform, a check that ends the run at the first broken property, and a
// reader that turns the fuzzer's bytes into values.

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

// Stops the run with a message; libFuzzer and the corpus replay both see the abort.
[[noreturn]] void FuzzFail(const char *condition, const char *file, int line);

#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition))                                                                          \
            FuzzFail(#condition, __FILE__, __LINE__);                                              \
    } while (0)

// Creates the application once, on the offscreen platform unless another is
// asked for, with a message-box answerer that fails the run: no target expects one.
void FuzzStartApplication();

// Destroys the objects whose deletion was deferred, so a long run does not grow.
void FuzzFlushDeferredDeletes();

// Consumes the input from the front; past the end every read gives zeros.
class FuzzInput
{
public:
    FuzzInput(const std::uint8_t *data, std::size_t size) : FData(data), FSize(size) {}

    std::uint8_t Byte() { return FPos < FSize ? FData[FPos++] : 0; }
    std::uint16_t Word() { return std::uint16_t(Byte() | (Byte() << 8)); }
    std::uint32_t Dword() { return Word() | (std::uint32_t(Word()) << 16); }
    std::uint64_t Qword() { return Dword() | (std::uint64_t(Dword()) << 32); }
    bool Empty() const { return FPos >= FSize; }
    // Up to n bytes.
    QByteArray Bytes(std::size_t n);
    // The rest of the input, as it is.
    QByteArray Rest() { return Bytes(FSize - FPos); }
    // A text of up to n characters, each from two bytes: any UTF-16 unit,
    // surrogates and controls included.
    QString Utf16(std::size_t n);

private:
    const std::uint8_t *FData;
    std::size_t FSize;
    std::size_t FPos = 0;
};
