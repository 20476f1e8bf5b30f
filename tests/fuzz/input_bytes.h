// The fuzzer's bytes read front to back as the values a target needs. Read past the end, every
// value is 0, so any input, the empty one included, is a complete run; seed files are written
// in the same order the target reads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzzing {

class InputBytes {
public:
    InputBytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool Empty() const { return position_ >= size_; }

    std::uint8_t Byte() { return Empty() ? 0 : data_[position_++]; }

    bool Flag() { return (Byte() & 1) != 0; }

    // A value from 0 to count - 1; count is at most 256.
    int Below(int count) { return Byte() % count; }

    std::int32_t Int32() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            value = value << 8 | Byte();
        }
        return static_cast<std::int32_t>(value);
    }

    // A byte for its length, at most longest, then that many bytes.
    std::string Text(std::size_t longest) {
        const std::size_t length = Byte() % (longest + 1);
        std::string text;
        for (std::size_t i = 0; i < length && !Empty(); ++i) {
            text.push_back(static_cast<char>(Byte()));
        }
        return text;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

// Stops the run with the message when a property fails: libFuzzer keeps the input that did it.
[[noreturn]] inline void Fail(const std::string& message) {
    std::fprintf(stderr, "property failed: %s\n", message.c_str());
    std::abort();
}

// Fails with the message unless the property holds.
inline void Check(bool holds, const std::string& message) {
    if (!holds) {
        Fail(message);
    }
}

} // namespace fuzzing
