/*
 * Implements the FAA reader's opening, block reads and closing, along with the fixed-column
 * helpers. The reader owns the FILE and one heap buffer that every call to fill reuses.
 */
#include "navdb/reduction/FaaFile.h"

#include "common/Failure.h"

namespace trelkin {

FaaLineReader::FaaLineReader(const std::filesystem::path& file, std::size_t keep, std::size_t bufferSize)
    : name_(file.filename().string()), keep_(keep), bufferSize_(bufferSize) {
    if (file.empty()) throw Failure("No FAA file name");
    std::error_code error;
    // The error_code form keeps is_directory from throwing, so a path it cannot examine still
    // reaches fopen.
    if (std::filesystem::is_directory(file, error)) throw Failure("Not a file: " + name_);
    file_ = std::fopen(file.c_str(), "rb");
    if (!file_) throw Failure("File not found: " + name_);
    // The blocks go straight into our own buffer; a second buffer in the stream
    // would only copy them once more.
    std::setvbuf(file_, nullptr, _IONBF, 0);
    buffer_.reset(new char[bufferSize_]);
}

FaaLineReader::~FaaLineReader() {
    if (file_) std::fclose(file_);
}

std::size_t FaaLineReader::fill() {
    const std::size_t n = std::fread(buffer_.get(), 1, bufferSize_, file_);
    // A zero count without ferror is the end of the file; a short but nonzero block is returned as
    // it is.
    if (n == 0 && std::ferror(file_)) throw Failure("Cannot read file: " + name_);
    return n;
}

std::string_view fixedRecord(std::string_view line, std::size_t length, std::string& padded) {
    // A long enough line is cut in place with no copy; a shorter one is copied into `padded`, so
    // the view lasts only until `padded` changes.
    if (line.size() >= length) return line.substr(0, length);
    padded.assign(line);
    padded.resize(length, ' ');
    return padded;
}

std::string_view rawColumn(std::string_view record, std::size_t first, std::size_t last) {
    // `first` counts from 1, so columns 4 to 14 are substr(3, 11).
    return record.substr(first - 1, last - first + 1);
}

std::string_view column(std::string_view record, std::size_t first, std::size_t last) {
    std::string_view field = rawColumn(record, first, last);
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!field.empty() && blank(field.front())) field.remove_prefix(1);
    while (!field.empty() && blank(field.back())) field.remove_suffix(1);
    return field;
}

void refuseOutputAsInput(const std::filesystem::path& input, const std::filesystem::path& folder,
                         std::initializer_list<const char*> outputs) {
    const std::string inputName = input.filename().string();
    for (const char* output : outputs) {
        std::error_code error;
        // The name is compared as well, so a file called data.dat in any folder is refused;
        // equivalent() with an error code gives false when an output does not exist yet.
        if (inputName == output || std::filesystem::equivalent(input, folder / output, error))
            throw Failure(std::string("The FAA file cannot be ") + output);
    }
}

} // namespace trelkin
