#pragma once
// The record syntax of every data file the program keeps: items separated by commas,
// texts in double quotes, numbers bare, one record per line ended by CR LF.
//
// A line end separates items exactly as a comma does, so a reader that takes fewer
// items than a line holds finds the rest of that line at its next read. Files are
// therefore read as a stream of items, never line by line.
#include <filesystem>
#include <string>
#include <string_view>

namespace trelkin {

struct Item {
    std::string text;    // the characters of the item (quotes removed, blanks around a bare item trimmed)
    bool quoted = false; // written as a quoted text
};

class ItemReader {
public:
    explicit ItemReader(std::string content);
    // Reads the whole file; throws Failure when it cannot be opened.
    static ItemReader fromFile(const std::filesystem::path& path);

    // True when no character is left: the end-of-file test of the record loops.
    bool atEnd() const { return pos_ >= data_.size() && !pendingEmpty_; }

    // The next item wherever it stands. Throws Failure when reading past the end.
    Item next();
    // The next item as text; an empty item is "".
    std::string readText();
    // The next item as a number: empty is 0; a bare item or a quoted text must read
    // as a number (strict conversion), otherwise Failure.
    double readNumber();
    float readSingle();

private:
    void consumeSeparator();
    bool atLineEnd() const;

    std::string data_;
    size_t pos_ = 0;
    bool pendingEmpty_ = false; // a comma was the last character: one empty item is left
};

// An item already read as text, used as a number: an empty (or blank) item is 0, anything
// else must read as a number by the strict conversion. Throws Failure when it does not.
double itemNumber(std::string_view itemText);
float itemSingle(std::string_view itemText);

// Builds one record. Texts are quoted as held; a double quote inside a text cannot be
// read back, so it is written as a single quote.
class RecordWriter {
public:
    RecordWriter& text(std::string_view value);
    RecordWriter& number(double value);         // up to 15 significant digits
    RecordWriter& single(float value);          // up to 7 significant digits
    RecordWriter& bare(std::string_view value); // an item written exactly as given, unquoted
    RecordWriter& unset();                      // a value never set: nothing between the commas
    // The record with its CR LF.
    std::string line() const { return line_ + "\r\n"; }

private:
    void separate();
    std::string line_;
    bool first_ = true;
};

} // namespace trelkin
