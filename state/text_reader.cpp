/*
 * Walks a text held in memory with one read position shared by all readers. SkipBlanks and ReadInt
 * cross line ends in search of content, while ReadField and ReadLine start exactly where the last
 * call stopped, so ReadLine after ReadInt gives the rest of the integer's line. ConsumeLineEnd
 * alone raises the line count.
 */
#include "state/text_reader.h"

#include <limits>
#include <vector>

TextReader TextReader::FromFile(const std::filesystem::path& path) {
    std::vector<std::uint8_t> bytes;
    try {
        bytes = platform::ReadWholeFile(path);
    } catch (const platform::FileError& e) {
        throw TextReadError(e);
    }
    return TextReader(std::string(bytes.begin(), bytes.end()), path);
}

TextReadError TextReader::ErrorHere(const std::string& what) const {
    return TextReadError(path_, "line " + std::to_string(line_) + ": " + what);
}

void TextReader::ConsumeLineEnd() {
    if (AtEnd()) return;
    if (text_[pos_] == '\r') {
        ++pos_;
        // CR LF is taken as one line end, so it counts once.
        if (!AtEnd() && text_[pos_] == '\n') ++pos_;
        ++line_;
    } else if (text_[pos_] == '\n') {
        ++pos_;
        ++line_;
    }
}

bool TextReader::SkipBlanks() {
    while (!AtEnd() && static_cast<unsigned char>(text_[pos_]) <= ' ') {
        if (IsLineEnd(text_[pos_])) ConsumeLineEnd();
        else ++pos_;
    }
    return !AtEnd();
}

long long TextReader::ReadInt() {
    if (!SkipBlanks()) throw ErrorHere("integer expected, end of file");
    const std::size_t start = pos_;
    bool negative = false;
    if (text_[pos_] == '+' || text_[pos_] == '-') negative = text_[pos_++] == '-';
    long long value = 0;
    std::size_t digits = 0;
    while (!AtEnd() && text_[pos_] >= '0' && text_[pos_] <= '9') {
        // Tested before multiplying, so the value cannot overflow: with a 32-bit int the largest
        // number accepted is 2147483639.
        if (value > (std::numeric_limits<int>::max() - 9) / 10) {
            throw ErrorHere("integer too large");
        }
        value = value * 10 + (text_[pos_++] - '0');
        ++digits;
    }
    if (digits == 0 || (!AtEnd() && static_cast<unsigned char>(text_[pos_]) > ' ')) {
        // Back to the sign or first digit, past the skipped blanks, so the rejected text can be
        // read again as a field.
        pos_ = start;
        throw ErrorHere("integer expected");
    }
    return negative ? -value : value;
}

std::string TextReader::ReadField(std::size_t n) {
    const std::size_t start = pos_;
    while (pos_ - start < n && !AtLineEnd()) ++pos_;
    // The line end stays unread: further calls return an empty string until ReadLine or SkipLine
    // moves on.
    return text_.substr(start, pos_ - start);
}

// An empty line and the end of the text both give an empty string; AtEnd before the call tells
// them apart.
std::string TextReader::ReadLine() {
    const std::size_t start = pos_;
    while (!AtLineEnd()) ++pos_;
    std::string rest = text_.substr(start, pos_ - start);
    ConsumeLineEnd();
    return rest;
}

void TextReader::SkipLine() {
    while (!AtLineEnd()) ++pos_;
    ConsumeLineEnd();
}
