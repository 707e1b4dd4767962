#include "common/FileText.h"

#include "common/Failure.h"

#include <atomic>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace trelkin {

namespace {
std::filesystem::path temporaryBeside(const std::filesystem::path& target) {
    static std::atomic<unsigned> counter{0};
    std::filesystem::path temp = target;
    temp += ".part" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
    return temp;
}

std::string fileName(const std::filesystem::path& p) { return p.filename().string(); }
} // namespace

std::string readWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Failure("File not found: " + fileName(path));
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) throw Failure("Cannot read file: " + fileName(path));
    return std::move(buffer).str();
}

PendingFile::PendingFile(std::filesystem::path target)
    : target_(std::move(target)), temp_(temporaryBeside(target_)) {
    stream_ = std::fopen(temp_.c_str(), "wb");
    if (!stream_) throw Failure("Cannot write file: " + fileName(target_));
}

PendingFile::PendingFile(PendingFile&& other) noexcept
    : target_(std::move(other.target_)), temp_(std::move(other.temp_)), stream_(other.stream_),
      prepared_(other.prepared_), committed_(other.committed_) {
    other.stream_ = nullptr;
    other.committed_ = true;
}

PendingFile::~PendingFile() {
    if (stream_) std::fclose(static_cast<std::FILE*>(stream_));
    if (!committed_) {
        std::error_code ignored;
        std::filesystem::remove(temp_, ignored);
    }
}

void PendingFile::write(std::string_view content) {
    if (!stream_) throw Failure("Cannot write file: " + fileName(target_));
    if (!content.empty() &&
        std::fwrite(content.data(), 1, content.size(), static_cast<std::FILE*>(stream_)) != content.size())
        throw Failure("Cannot write file: " + fileName(target_));
}

void PendingFile::prepare() {
    if (prepared_) return;
    if (!stream_) throw Failure("Cannot write file: " + fileName(target_));
    auto* f = static_cast<std::FILE*>(stream_);
    stream_ = nullptr;
    const bool flushed = std::fflush(f) == 0 && ::fsync(fileno(f)) == 0;
    const bool closed = std::fclose(f) == 0;
    if (!flushed || !closed) throw Failure("Cannot write file: " + fileName(target_));
    prepared_ = true;
}

void PendingFile::commit() {
    prepare();
    std::error_code error;
    std::filesystem::rename(temp_, target_, error);
    if (error) throw Failure("Cannot write file: " + fileName(target_));
    committed_ = true;
}

void commitTogether(std::initializer_list<PendingFile*> files) {
    for (PendingFile* file : files) file->prepare();
    for (PendingFile* file : files) file->commit();
}

void writeFileAtomically(const std::filesystem::path& path, std::string_view content) {
    PendingFile file(path);
    file.write(content);
    file.commit();
}

void appendToFile(const std::filesystem::path& path, std::string_view content) {
    std::FILE* f = std::fopen(path.c_str(), "ab");
    if (!f) throw Failure("Cannot write file: " + fileName(path));
    const bool written = content.empty() || std::fwrite(content.data(), 1, content.size(), f) == content.size();
    const bool closed = std::fclose(f) == 0;
    if (!written || !closed) throw Failure("Cannot write file: " + fileName(path));
}

} // namespace trelkin
