#include "common/FileText.h"

#include "common/Failure.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <signal.h>
#include <sstream>
#include <unistd.h>

namespace trelkin {

namespace {

// Temporary files are hidden (".data.dat.~1234-5.part") so no file list shows them, and
// carry the writer's process id so a later sweep can tell a dead save from a running one.
constexpr std::string_view kTemporaryEnd = ".part";
constexpr std::string_view kOldCopyEnd = ".prev";
constexpr std::string_view kMarker = ".~";

FileFaultHook& faultHook() {
    static FileFaultHook hook;
    return hook;
}

bool& hardLinksUsable() {
    static bool usable = true;
    return usable;
}

bool faultAt(FileStep step, const std::filesystem::path& target) {
    const FileFaultHook& hook = faultHook();
    return hook && hook(step, target);
}

std::string fileName(const std::filesystem::path& p) { return p.filename().string(); }

[[noreturn]] void cannotWrite(const std::filesystem::path& target) {
    throw Failure("Cannot write file: " + fileName(target));
}

std::filesystem::path besideTarget(const std::filesystem::path& target, std::string_view end) {
    static std::atomic<unsigned> counter{0};
    std::string name = "." + fileName(target);
    name += kMarker;
    name += std::to_string(::getpid()) + "-" + std::to_string(counter++);
    name += end;
    return target.parent_path() / name;
}

struct SaveName {
    std::string target; // the file the save was replacing
    long long pid = 0;
    bool oldCopy = false;
};

bool allDigits(std::string_view s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos; }

std::optional<long long> processId(std::string_view digits) {
    long long pid = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return pid;
}

// Takes a name apart as besideTarget() builds it: "." target ".~" pid "-" count end.
// Earlier versions of the program named their temporary files target ".part" pid "_"
// count, visibly; those are recognised too.
std::optional<SaveName> parseSaveName(std::string_view name) {
    SaveName parsed;
    if (const size_t part = name.rfind(".part"); part != std::string_view::npos && part > 0) {
        const std::string_view numbers = name.substr(part + 5);
        const size_t underscore = numbers.find('_');
        if (underscore != std::string_view::npos && allDigits(numbers.substr(0, underscore)) &&
            allDigits(numbers.substr(underscore + 1))) {
            const std::optional<long long> pid = processId(numbers.substr(0, underscore));
            if (!pid) return std::nullopt;
            parsed.target = std::string(name.substr(0, part));
            parsed.pid = *pid;
            return parsed;
        }
    }
    if (name.ends_with(kTemporaryEnd)) {
        name.remove_suffix(kTemporaryEnd.size());
    } else if (name.ends_with(kOldCopyEnd)) {
        name.remove_suffix(kOldCopyEnd.size());
        parsed.oldCopy = true;
    } else {
        return std::nullopt;
    }
    if (!name.starts_with('.')) return std::nullopt;
    const size_t marker = name.rfind(kMarker);
    if (marker == std::string_view::npos || marker < 2) return std::nullopt;
    const std::string_view numbers = name.substr(marker + kMarker.size());
    const size_t dash = numbers.find('-');
    if (dash == std::string_view::npos || !allDigits(numbers.substr(0, dash)) || !allDigits(numbers.substr(dash + 1)))
        return std::nullopt;
    const std::optional<long long> pid = processId(numbers.substr(0, dash));
    if (!pid) return std::nullopt;
    parsed.pid = *pid;
    parsed.target = std::string(name.substr(1, marker - 1));
    return parsed;
}

bool processAlive(long long pid) {
    if (pid == ::getpid()) return true; // a save of this very program, still going on
    if (pid <= 0) return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

} // namespace

const char* fileStepName(FileStep step) {
    switch (step) {
    case FileStep::Create: return "create";
    case FileStep::Write: return "write";
    case FileStep::Sync: return "sync";
    case FileStep::KeepOld: return "keep old";
    case FileStep::Replace: return "replace";
    }
    return "?";
}

void setFileFaultHook(FileFaultHook hook) { faultHook() = std::move(hook); }

void setHardLinksUsable(bool usable) { hardLinksUsable() = usable; }

void requireNoNul(const std::filesystem::path& path) {
    if (path.native().find('\0') != std::string::npos) throw Failure("A file name holds a NUL character");
}

bool isInterruptedSaveName(std::string_view name) { return parseSaveName(name).has_value(); }

void removeInterruptedSaves(const std::filesystem::path& folder) noexcept {
    try {
        std::error_code error;
        const std::filesystem::path where = folder.empty() ? std::filesystem::path(".") : folder;
        std::vector<std::filesystem::path> found;
        for (std::filesystem::directory_iterator it(where, error), end; !error && it != end; it.increment(error))
            if (isInterruptedSaveName(it->path().filename().string())) found.push_back(it->path());
        for (const std::filesystem::path& path : found) {
            const std::optional<SaveName> save = parseSaveName(path.filename().string());
            if (!save || processAlive(save->pid)) continue;
            std::error_code ignored;
            const std::filesystem::path target = where / save->target;
            // An old copy whose file is missing was moved aside just before the machine
            // stopped: it is the file, and goes back.
            if (save->oldCopy && !std::filesystem::exists(std::filesystem::symlink_status(target, ignored)))
                std::filesystem::rename(path, target, ignored);
            else
                std::filesystem::remove(path, ignored);
        }
    } catch (...) {
        // Cleaning up is a courtesy; it never stands in the way of the program.
    }
}

std::string readWholeFile(const std::filesystem::path& path) {
    requireNoNul(path);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Failure("File not found: " + fileName(path));
    // A folder opens like a file here and reads as nothing: it is no file of data.
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) throw Failure("Cannot read file: " + fileName(path));
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) throw Failure("Cannot read file: " + fileName(path));
    return std::move(buffer).str();
}

PendingFile::PendingFile(std::filesystem::path target, Durability durability)
    : target_(std::move(target)), durability_(durability) {
    requireNoNul(target_);
    removeInterruptedSaves(target_.parent_path());
    temp_ = besideTarget(target_, kTemporaryEnd);
    if (faultAt(FileStep::Create, target_)) cannotWrite(target_);
    // Created new, never opened through an existing name (such as a link someone left).
    const int fd = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) cannotWrite(target_);
    stream_ = ::fdopen(fd, "wb");
    if (!stream_) {
        ::close(fd);
        std::error_code ignored;
        std::filesystem::remove(temp_, ignored);
        cannotWrite(target_);
    }
}

PendingFile::PendingFile(PendingFile&& other) noexcept
    : target_(std::move(other.target_)), temp_(std::move(other.temp_)), oldCopy_(std::move(other.oldCopy_)),
      stream_(other.stream_), durability_(other.durability_), prepared_(other.prepared_), committed_(other.committed_),
      wroteOnce_(other.wroteOnce_), oldCopyKind_(other.oldCopyKind_) {
    other.stream_ = nullptr;
    other.committed_ = true;
    other.oldCopyKind_ = OldCopy::None;
}

PendingFile::~PendingFile() {
    if (stream_) std::fclose(static_cast<std::FILE*>(stream_));
    if (!committed_ && !temp_.empty()) {
        std::error_code ignored;
        std::filesystem::remove(temp_, ignored);
    }
}

void PendingFile::write(std::string_view content) {
    if (!stream_) cannotWrite(target_);
    if (!wroteOnce_) {
        wroteOnce_ = true;
        if (faultAt(FileStep::Write, target_)) cannotWrite(target_);
    }
    if (!content.empty() &&
        std::fwrite(content.data(), 1, content.size(), static_cast<std::FILE*>(stream_)) != content.size())
        cannotWrite(target_);
}

void PendingFile::prepare() {
    if (prepared_) return;
    if (!stream_) cannotWrite(target_);
    auto* f = static_cast<std::FILE*>(stream_);
    stream_ = nullptr;
    const bool flushed = std::fflush(f) == 0 && (durability_ == Durability::Scratch || ::fsync(fileno(f)) == 0);
    const bool closed = std::fclose(f) == 0;
    if (!flushed || !closed || faultAt(FileStep::Sync, target_)) cannotWrite(target_);
    prepared_ = true;
}

void PendingFile::replaceTarget() {
    if (faultAt(FileStep::Replace, target_)) cannotWrite(target_);
    std::error_code error;
    std::filesystem::rename(temp_, target_, error);
    if (error) cannotWrite(target_);
    committed_ = true;
}

void PendingFile::commit() {
    prepare();
    replaceTarget();
}

void PendingFile::keepOldCopy() {
    std::error_code error;
    const auto status = std::filesystem::symlink_status(target_, error);
    if (error || !std::filesystem::exists(status)) return; // a new file: nothing to keep
    if (faultAt(FileStep::KeepOld, target_)) cannotWrite(target_);
    // Only a file is replaced; a folder standing in its place stays where it is.
    if (!std::filesystem::is_regular_file(status) && !std::filesystem::is_symlink(status)) cannotWrite(target_);
    oldCopy_ = besideTarget(target_, kOldCopyEnd);
    // A second name for the old file keeps it whole while the new one takes its name.
    // Where the file system has no links the old file is moved aside instead.
    if (hardLinksUsable() && ::link(target_.c_str(), oldCopy_.c_str()) == 0) {
        oldCopyKind_ = OldCopy::Linked;
        return;
    }
    std::filesystem::rename(target_, oldCopy_, error);
    if (error) cannotWrite(target_);
    oldCopyKind_ = OldCopy::MovedAside;
}

void PendingFile::putOldCopyBack() noexcept {
    std::error_code ignored;
    if (committed_) {
        // The new file is in place: the old one takes its name back, or, for a file that
        // did not exist before, the new one goes.
        if (oldCopyKind_ == OldCopy::None) {
            std::filesystem::remove(target_, ignored);
        } else {
            std::error_code error;
            std::filesystem::rename(oldCopy_, target_, error);
            if (error) return; // the old copy stays for the next sweep; the new file is whole
        }
        committed_ = false; // the temporary name is gone; nothing for the destructor to do
        temp_.clear();
    } else if (oldCopyKind_ == OldCopy::Linked) {
        std::filesystem::remove(oldCopy_, ignored);
    } else if (oldCopyKind_ == OldCopy::MovedAside) {
        std::filesystem::rename(oldCopy_, target_, ignored);
    }
    oldCopyKind_ = OldCopy::None;
}

void PendingFile::dropOldCopy() noexcept {
    if (oldCopyKind_ == OldCopy::None) return;
    std::error_code ignored;
    std::filesystem::remove(oldCopy_, ignored);
    oldCopyKind_ = OldCopy::None;
}

void commitTogether(std::span<PendingFile* const> files) {
    for (PendingFile* file : files) file->prepare();
    size_t reached = 0;
    try {
        for (; reached < files.size(); ++reached) {
            files[reached]->keepOldCopy();
            files[reached]->replaceTarget();
        }
    } catch (...) {
        // Back to the old set, the file that failed first, then the ones before it.
        const size_t last = std::min(reached, files.size() - 1);
        for (size_t i = last + 1; i-- > 0;) files[i]->putOldCopyBack();
        throw;
    }
    for (PendingFile* file : files) file->dropOldCopy();
}

void writeFileAtomically(const std::filesystem::path& path, std::string_view content) {
    PendingFile file(path);
    file.write(content);
    file.commit();
}

void writeScratchFile(const std::filesystem::path& path, std::string_view content) {
    PendingFile file(path, Durability::Scratch);
    file.write(content);
    file.commit();
}

void appendToFile(const std::filesystem::path& path, std::string_view content) {
    requireNoNul(path);
    std::error_code error;
    const bool exists = std::filesystem::exists(path, error);
    if (error) cannotWrite(path);
    std::string whole = exists ? readWholeFile(path) : std::string();
    whole += content;
    writeFileAtomically(path, whole);
}

void appendRecords(const std::filesystem::path& path, std::string_view records) {
    requireNoNul(path);
    std::error_code error;
    const bool exists = std::filesystem::exists(path, error);
    if (error) cannotWrite(path);
    std::string whole = exists ? readWholeFile(path) : std::string();
    if (!whole.empty() && whole.back() != '\n' && whole.back() != '\r') whole += "\r\n";
    whole += records;
    writeFileAtomically(path, whole);
}

void removeOwnFile(const std::filesystem::path& path) {
    requireNoNul(path);
    std::error_code error;
    // remove() reports a file already gone as false, not as an error.
    if (!std::filesystem::remove(path, error) || error) throw Failure("Cannot delete file: " + fileName(path));
}

} // namespace trelkin
