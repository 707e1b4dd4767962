#pragma once
// Reading the FAA's fixed-column files. Both files hold one record per line, each
// line starting with the tag of its record kind. A tag counts only at the start of a
// line (or of the file), so the letters of a tag inside a name or a remark never cut
// a record or start one. Records are read through a large buffer, and only the first
// characters of a line that a record needs are kept, so memory stays the same
// whatever the size of the file.
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace trelkin {

// Hands out the lines of a file, line ends (LF or CR LF) removed; the last line need
// not end with a line end. A line that runs across two blocks of the file is handed out
// with its first `keep` characters only (or a few more): no record needs the rest.
class FaaLineReader {
public:
    // `keep`: the number of characters of each line the caller needs (the longest
    // record of the file). Throws Failure when the file cannot be opened.
    // The buffer is large enough that reading costs little more than the copy out of
    // the system's cache, and small enough to stay in the processor's cache while its
    // lines are looked for.
    FaaLineReader(const std::filesystem::path& file, std::size_t keep, std::size_t bufferSize = 256 * 1024);
    ~FaaLineReader();
    FaaLineReader(const FaaLineReader&) = delete;
    FaaLineReader& operator=(const FaaLineReader&) = delete;

    // Calls `visit(std::string_view line)` for each line, in order, up to the end of
    // the file. The view is valid only during the call and may be longer than `keep`.
    // Throws Failure on a read error.
    template <class Visit>
    void forEachLine(Visit&& visit);

private:
    std::size_t fill(); // reads the next block; 0 at the end of the file

    std::FILE* file_ = nullptr;
    std::string name_;
    std::size_t keep_;
    std::size_t bufferSize_;
    std::unique_ptr<char[]> buffer_;
};

// One record as the FAA lays it out: `length` characters, blanks where the line was
// shorter, so that every column of the record exists.
std::string_view fixedRecord(std::string_view line, std::size_t length, std::string& padded);

// Columns `first` to `last` (counted from 1) of a fixed record, blanks around removed.
std::string_view column(std::string_view record, std::size_t first, std::size_t last);
// The same columns as they stand, blanks kept.
std::string_view rawColumn(std::string_view record, std::size_t first, std::size_t last);

// Refuses an FAA file that is one of the files the reduction is about to write (it
// would be read while being replaced). Throws Failure.
void refuseOutputAsInput(const std::filesystem::path& input, const std::filesystem::path& folder,
                         std::initializer_list<const char*> outputs);

template <class Visit>
void FaaLineReader::forEachLine(Visit&& visit) {
    // A line that runs past the end of a block: its first `keep_` characters are
    // gathered here, the rest of it is skipped.
    std::string carry;
    carry.reserve(keep_ + 1);
    bool inLine = false;
    bool carryCut = false;

    for (;;) {
        const std::size_t n = fill();
        if (n == 0) break;
        const char* data = buffer_.get();
        std::size_t p = 0;
        while (p < n) {
            const void* found = std::memchr(data + p, '\n', n - p);
            if (!found) {
                const std::size_t room = carry.size() < keep_ + 1 ? keep_ + 1 - carry.size() : 0;
                const std::size_t take = std::min(room, n - p);
                carry.append(data + p, take);
                if (take < n - p) carryCut = true;
                inLine = true;
                break;
            }
            const std::size_t end = static_cast<std::size_t>(static_cast<const char*>(found) - data);
            std::string_view line;
            if (inLine) {
                const std::size_t room = carry.size() < keep_ + 1 ? keep_ + 1 - carry.size() : 0;
                const std::size_t take = std::min(room, end - p);
                carry.append(data + p, take);
                if (take < end - p) carryCut = true;
                if (!carryCut && !carry.empty() && carry.back() == '\r') carry.pop_back();
                line = carry;
            } else {
                std::size_t stop = end;
                if (stop > p && data[stop - 1] == '\r') --stop;
                line = std::string_view(data + p, stop - p);
            }
            visit(line);
            carry.clear();
            inLine = false;
            carryCut = false;
            p = end + 1;
        }
    }
    if (inLine) {
        if (!carryCut && !carry.empty() && carry.back() == '\r') carry.pop_back();
        visit(std::string_view(carry));
    }
}

} // namespace trelkin
