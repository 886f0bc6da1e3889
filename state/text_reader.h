// Reading the game's text data files: a stream of integers separated by blanks or line ends,
// fixed-width text fields that stop at the line end, and skipping the rest of a line.
// Lines may end in LF, CR LF or CR.
#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/file_error.h"

// A text file that cannot be read, or text that is not what its reader takes; it names the
// file (when the text came from one) and the line.
class TextReadError : public platform::FileError {
public:
    using platform::FileError::FileError;
    explicit TextReadError(const platform::FileError& e) : platform::FileError(e) {}
};

class TextReader {
public:
    // `path` only names the text in errors.
    explicit TextReader(std::string content, std::filesystem::path path = {})
        : text_(std::move(content)), path_(std::move(path)) {}
    // Throws TextReadError when the file cannot be opened or read.
    static TextReader FromFile(const std::filesystem::path& path);

    // Skips blanks and line ends, then reads an optionally signed decimal integer that must
    // end at a blank, a line end or the end of the text. Throws TextReadError otherwise and
    // at the end of the text.
    long long ReadInt();
    // Moves past blanks and line ends; false when the text ends there.
    bool SkipBlanks();
    // The next n characters of the current line, or what is left of it; never crosses the
    // line end.
    std::string ReadField(std::size_t n);
    // What is left of the current line; the line end is consumed.
    std::string ReadLine();
    // Moves past the next line end (or to the end of the text).
    void SkipLine();

    bool AtEnd() const { return pos_ >= text_.size(); }
    bool AtLineEnd() const { return AtEnd() || IsLineEnd(text_[pos_]); }
    std::size_t Line() const { return line_; }  // 1-based line of the read position
    const std::filesystem::path& Path() const { return path_; }
    // An error at the read position: "line <n>: " and `what`, naming the file.
    TextReadError ErrorHere(const std::string& what) const;

private:
    static bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }
    void ConsumeLineEnd();
    std::string text_;
    std::filesystem::path path_;
    std::size_t pos_ = 0;
    std::size_t line_ = 1;
};
