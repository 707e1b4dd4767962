#pragma once
// What the fuzz targets share.
//
// A reader of an outside file may refuse what it is given, and it does so in one way
// only: by throwing Failure. Anything else that escapes (another exception, a crash, a
// sanitizer report) is a fault, and so is a broken property: a record that does not come
// back as it was written, or a number that is not finite. `fault()` stops the run so that
// the fuzzer keeps the input.
//
// A reader of records is fuzzed in one line:
//   TRELKIN_FUZZ_RECORDS(PositionRecord)
// which reads every record of the input with PositionRecord::read, writes each with line()
// and checks that what was written reads back as the same items (see recordsReadBack).
#include "common/Failure.h"
#include "common/FileText.h"
#include "common/ItemLine.h"
#include "common/NumberText.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace trelkin::fuzz {

inline std::string text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

[[noreturn]] inline void fault(std::string_view what, std::string_view detail = {}) {
    std::fprintf(stderr, "\nproperty broken: %.*s\n  %.*s\n", static_cast<int>(what.size()), what.data(),
                 static_cast<int>(detail.size()), detail.data());
    std::abort();
}

inline void check(bool holds, const char* what, std::string_view detail = {}) {
    if (!holds) fault(what, detail);
}

inline void checkFinite(double value, const char* what) {
    if (!std::isfinite(value)) fault(what, formatNumber(value));
}

// Runs `step`; true when it refused its input with Failure.
template <class Step>
bool refuses(Step&& step) {
    try {
        step();
        return false;
    } catch (const Failure&) { return true; }
}

// A text as the record writer stores it: a double quote cannot be stored inside a quoted
// text and becomes a single quote.
inline std::string asStored(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c == '"') c = '\'';
    return out;
}

// Two items that hold the same value: the same text once stored, or two numbers that
// agree to single precision (a number is written in its shortest form, "1.50" as "1.5",
// a single to 7 digits, an empty number item as 0 or as nothing).
inline bool sameItem(const Item& before, const Item& after) {
    if (asStored(before.text) == after.text) return true;
    if (after.quoted) return false;
    if (trim(before.text).empty() && after.text.empty()) return true;
    const auto written = tryParseNumber(after.text);
    if (!written) return false;
    if (trim(before.text).empty()) return *written == 0;
    const auto read = tryParseNumber(before.text);
    if (!read) return false;
    return std::fabs(*read - *written) <= 1e-6 * std::max(1.0, std::fabs(*read));
}

// The items of one written line, which must be one whole record: a line that reads as
// more or fewer items than it was written with would shift every record after it.
inline std::vector<Item> itemsOfLine(const std::string& line) {
    std::vector<Item> items;
    ItemReader reader(line);
    while (!reader.atEnd()) items.push_back(reader.next());
    check(line.size() >= 2 && line.compare(line.size() - 2, 2, "\r\n") == 0, "a record line without its CR LF", line);
    return items;
}

// Reads every record of `content` with `read` until the end or the first refusal, and
// checks what writing them does:
//   - each record's line, read back, gives the same items as the record was read from
//     (texts as stored, numbers as numbers) and every bare item is empty or a finite number;
//   - the records' lines together read back as the same number of records, each written
//     again as the same bytes.
// `writable(record)` says which records the program ever writes back (all by default).
// Returns the records read.
template <class Record, class Read, class Writable>
std::vector<Record> recordsReadBack(const std::string& content, Read read, Writable writable) {
    std::vector<Record> records;
    {
        ItemReader items(content);
        try {
            while (!items.atEnd()) records.push_back(read(items));
        } catch (const Failure&) {}
    }
    // The items each record was read from, taken again one record at a time: a record
    // took as many items as its line holds, as long as every record before it can be
    // written (the count of one that cannot may differ, and the rest are not compared).
    std::vector<std::vector<Item>> sources(records.size());
    ItemReader raw(content);
    for (std::size_t r = 0; r < records.size() && writable(records[r]); ++r) {
        const std::size_t count = itemsOfLine(records[r].line()).size();
        for (std::size_t i = 0; i < count; ++i) sources[r].push_back(raw.next());
    }

    std::string file;
    std::vector<std::string> lines;
    for (std::size_t r = 0; r < records.size(); ++r) {
        if (!writable(records[r])) continue;
        const std::string line = records[r].line();
        const std::vector<Item> written = itemsOfLine(line);
        for (std::size_t i = 0; i < written.size(); ++i) {
            if (i < sources[r].size())
                check(sameItem(sources[r][i], written[i]), "an item does not read back as it was read",
                      "read \"" + sources[r][i].text + "\", written \"" + written[i].text + "\"");
            if (!written[i].quoted && !written[i].text.empty())
                check(tryParseNumber(written[i].text).has_value(), "a bare item that is not a finite number",
                      written[i].text);
        }
        file += line;
        lines.push_back(line);
    }

    ItemReader again(file);
    for (const std::string& line : lines) {
        Record back{};
        check(!refuses([&] { back = read(again); }), "a written record does not read back", line);
        check(back.line() == line, "a record read back is written differently", line + " / " + back.line());
    }
    check(again.atEnd(), "written records read back with items left over", file);
    return records;
}

template <class Record, class Read>
std::vector<Record> recordsReadBack(const std::string& content, Read read) {
    return recordsReadBack<Record>(content, read, [](const Record&) { return true; });
}

template <class Record>
std::vector<Record> recordsReadBack(const std::string& content) {
    return recordsReadBack<Record>(content, [](ItemReader& items) { return Record::read(items); });
}

// A folder of this process's own for readers that take a file rather than its text:
// in memory where the system offers one, since some of them sync what they write.
inline const std::filesystem::path& scratchFolder() {
    static const std::filesystem::path folder = [] {
        const std::filesystem::path shm = "/dev/shm";
        const std::filesystem::path base =
            std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
        std::filesystem::path made = base / ("trelkin-fuzz-" + std::to_string(::getpid()));
        std::filesystem::remove_all(made);
        std::filesystem::create_directories(made);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(scratchFolder(), ignored);
        });
        return made;
    }();
    return folder;
}

// Puts `content` into the scratch folder under `name` and returns its path.
inline std::filesystem::path scratchFile(const std::string& name, std::string_view content) {
    const std::filesystem::path path = scratchFolder() / name;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) fault("cannot write the scratch file", path.string());
    if (!content.empty() && std::fwrite(content.data(), 1, content.size(), file) != content.size())
        fault("cannot write the scratch file", path.string());
    std::fclose(file);
    return path;
}

} // namespace trelkin::fuzz

#define TRELKIN_FUZZ_RECORDS(Record)                                                                                   \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {                                \
        trelkin::fuzz::recordsReadBack<Record>(trelkin::fuzz::text(data, size));                                       \
        return 0;                                                                                                      \
    }
