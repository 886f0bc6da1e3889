// Binary records as the game's files hold them: little-endian numbers, single-precision reals
// and length-prefixed strings, byte for byte.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "platform/file_error.h"
#include "state/short_string.h"

// A record file that cannot be read or written, or bytes too short for their record.
class RecordIoError : public platform::FileError {
public:
    using platform::FileError::FileError;
    explicit RecordIoError(const std::string& what) : platform::FileError({}, what) {}
    explicit RecordIoError(const platform::FileError& e) : platform::FileError(e) {}
};

class RecordWriter {
public:
    void U8(std::uint8_t v) { bytes_.push_back(v); }
    void Char(char c) { bytes_.push_back(static_cast<std::uint8_t>(c)); }
    void U16(std::uint16_t v) { Put(v, 2); }
    void I16(std::int16_t v) { Put(static_cast<std::uint16_t>(v), 2); }
    void U32(std::uint32_t v) { Put(v, 4); }
    void I32(std::int32_t v) { Put(static_cast<std::uint32_t>(v), 4); }
    void F32(float v) {
        std::uint32_t bits;
        std::memcpy(&bits, &v, 4);
        Put(bits, 4);
    }
    void Zeros(std::size_t n) { bytes_.insert(bytes_.end(), n, 0); }
    void Bytes(std::span<const std::uint8_t> b) { bytes_.insert(bytes_.end(), b.begin(), b.end()); }
    // The length byte and all N characters of the field.
    template <std::size_t N>
    void Str(const ShortString<N>& s) {
        U8(s.RawLength());
        for (char c : s.RawChars()) Char(c);
    }

    std::size_t Size() const { return bytes_.size(); }
    const std::vector<std::uint8_t>& Data() const { return bytes_; }
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

private:
    void Put(std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i) bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    std::vector<std::uint8_t> bytes_;
};

// Reads fields in order from a byte range; reading past its end throws RecordIoError.
class RecordReader {
public:
    explicit RecordReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint8_t U8() { Need(1); return bytes_[pos_++]; }
    char Char() { return static_cast<char>(U8()); }
    std::uint16_t U16() { return static_cast<std::uint16_t>(Get(2)); }
    std::int16_t I16() { return static_cast<std::int16_t>(Get(2)); }
    std::uint32_t U32() { return Get(4); }
    std::int32_t I32() { return static_cast<std::int32_t>(Get(4)); }
    float F32() {
        const std::uint32_t bits = Get(4);
        float v;
        std::memcpy(&v, &bits, 4);
        return v;
    }
    // A length byte and an N-character field; a length above N is taken as N.
    template <std::size_t N>
    ShortString<N> Str() {
        const std::uint8_t length = U8();
        std::array<char, N> chars{};
        for (char& c : chars) c = Char();
        ShortString<N> s;
        s.SetRaw(length, chars);
        return s;
    }
    void Skip(std::size_t n) { Need(n); pos_ += n; }
    void Seek(std::size_t pos) {
        if (pos > bytes_.size()) throw RecordIoError("seek past the end of the record");
        pos_ = pos;
    }

    std::size_t Position() const { return pos_; }
    std::size_t Remaining() const { return bytes_.size() - pos_; }

private:
    void Need(std::size_t n) const {
        if (bytes_.size() - pos_ < n) throw RecordIoError("record ends too early");
    }
    std::uint32_t Get(int n) {
        Need(static_cast<std::size_t>(n));
        std::uint32_t v = 0;
        for (int i = 0; i < n; ++i) v |= static_cast<std::uint32_t>(bytes_[pos_++]) << (8 * i);
        return v;
    }
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

// One field list serves both directions: a record's fields are named once in a function
// template taking either of these, which write or read each field in turn.
class FieldWriter {
public:
    explicit FieldWriter(RecordWriter& w) : w_(w) {}
    void operator()(const std::uint8_t& v) { w_.U8(v); }
    void operator()(const char& v) { w_.Char(v); }
    void operator()(const std::int8_t& v) { w_.U8(static_cast<std::uint8_t>(v)); }
    void operator()(const std::uint16_t& v) { w_.U16(v); }
    void operator()(const std::int16_t& v) { w_.I16(v); }
    void operator()(const std::uint32_t& v) { w_.U32(v); }
    void operator()(const std::int32_t& v) { w_.I32(v); }
    void operator()(const float& v) { w_.F32(v); }
    template <std::size_t N>
    void operator()(const ShortString<N>& v) { w_.Str(v); }
    template <typename T, std::size_t N>
    void operator()(const std::array<T, N>& v) { for (const T& e : v) (*this)(e); }

private:
    RecordWriter& w_;
};

class FieldReader {
public:
    explicit FieldReader(RecordReader& r) : r_(r) {}
    void operator()(std::uint8_t& v) { v = r_.U8(); }
    void operator()(char& v) { v = r_.Char(); }
    void operator()(std::int8_t& v) { v = static_cast<std::int8_t>(r_.U8()); }
    void operator()(std::uint16_t& v) { v = r_.U16(); }
    void operator()(std::int16_t& v) { v = r_.I16(); }
    void operator()(std::uint32_t& v) { v = r_.U32(); }
    void operator()(std::int32_t& v) { v = r_.I32(); }
    void operator()(float& v) { v = r_.F32(); }
    template <std::size_t N>
    void operator()(ShortString<N>& v) { v = r_.Str<N>(); }
    template <typename T, std::size_t N>
    void operator()(std::array<T, N>& v) { for (T& e : v) (*this)(e); }

private:
    RecordReader& r_;
};

// Whole-file helpers; each throws RecordIoError naming the file on failure.
std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
// Writes a temporary file beside `path`, synced to the disk, and renames it over `path` only
// when it is complete: a failed write leaves the earlier file as it was.
void ReplaceFileBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
