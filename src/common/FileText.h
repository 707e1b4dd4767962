#pragma once
// Whole-file reading and the safe writing of the program's own files.
#include <filesystem>
#include <string>
#include <string_view>

namespace trelkin {

// Reads a whole file as bytes. Throws Failure when it cannot be opened.
std::string readWholeFile(const std::filesystem::path& path);

// Writes a file whole or not at all: the content goes to a temporary file in the same
// folder, which is then renamed over the target. On any failure the previous file is
// left exactly as it was and Failure is thrown.
void writeFileAtomically(const std::filesystem::path& path, std::string_view content);

// Appends to a file (created when missing). Throws Failure when it cannot be written.
void appendToFile(const std::filesystem::path& path, std::string_view content);

// A file written under a temporary name beside its target and renamed over it only on
// commit(). Used where several files must all succeed before any replaces its old copy.
class PendingFile {
public:
    explicit PendingFile(std::filesystem::path target);
    ~PendingFile(); // removes the temporary file when not committed
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    PendingFile(PendingFile&&) noexcept;

    void write(std::string_view content);
    const std::filesystem::path& temporaryPath() const { return temp_; }
    const std::filesystem::path& target() const { return target_; }
    // Puts the whole content safely on disk under the temporary name. Throws Failure.
    void prepare();
    // prepare(), then the rename over the target.
    void commit();

private:
    std::filesystem::path target_;
    std::filesystem::path temp_;
    void* stream_ = nullptr; // std::FILE*
    bool prepared_ = false;
    bool committed_ = false;
};

// Commits files that belong together (a database and its position file, the three
// settings files): all of them are put safely on disk first, and only then renamed over
// their targets one after another, so that a full disk or a failed write leaves every old
// file as it was.
void commitTogether(std::initializer_list<PendingFile*> files);
template <class Files>
void commitTogether(Files& files) {
    for (PendingFile& file : files) file.prepare();
    for (PendingFile& file : files) file.commit();
}

} // namespace trelkin
