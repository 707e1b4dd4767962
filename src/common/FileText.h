#pragma once
// Whole-file reading and the safe writing of the program's own files.
//
// Every file the program writes goes through here: it is written under a temporary name
// beside its target, put on disk, and only then renamed over the target, so a save that
// fails at any step leaves the previous file exactly as it was. Files that belong together
// are replaced together or not at all (commitTogether). A name holding a NUL character is
// refused before anything is opened, written or removed: the system would cut it short
// and reach another file ("data.dat\0x.roc" is "data.dat" to it).
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace trelkin {

// Reads a whole file as bytes. Throws Failure when it cannot be opened.
std::string readWholeFile(const std::filesystem::path& path);

// Writes a file whole or not at all: the content goes to a temporary file in the same
// folder, which is then renamed over the target. On any failure the previous file is
// left exactly as it was and Failure is thrown.
void writeFileAtomically(const std::filesystem::path& path, std::string_view content);

// writeFileAtomically for a scratch file (Durability::Scratch).
void writeScratchFile(const std::filesystem::path& path, std::string_view content);

// Appends to a file (created when missing), whole or not at all: the old content and the
// new are written beside the file and renamed over it, so a failed append (a full disk,
// the program killed half-way) leaves the file byte for byte as it was. Meant for the
// small record files the program appends to. Throws Failure.
void appendToFile(const std::filesystem::path& path, std::string_view content);

// Appends whole records to a file of records, whole or not at all. A file whose last
// record lacks its line end (edited by hand) gets a CR LF first, so the new records do
// not run into it. Throws Failure.
void appendRecords(const std::filesystem::path& path, std::string_view records);

// Removes one of the program's files. Throws Failure when it cannot, including when the
// file is already gone.
void removeOwnFile(const std::filesystem::path& path);

// Throws Failure for a path holding a NUL character.
void requireNoNul(const std::filesystem::path& path);

// How sure a file is made of its content before it replaces the old one. Scratch files,
// rewritten at every search and worth nothing after a power failure, skip waiting for the
// disk: a reader still never sees half a file, but the wait would cost more than the
// search itself.
enum class Durability { Synced, Scratch };

// A file written under a temporary name beside its target and renamed over it only on
// commit(). Used where several files must all succeed before any replaces its old copy.
class PendingFile {
public:
    explicit PendingFile(std::filesystem::path target, Durability durability = Durability::Synced);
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
    friend void commitTogether(std::span<PendingFile* const> files);
    void keepOldCopy();
    void replaceTarget();
    void putOldCopyBack() noexcept;
    void dropOldCopy() noexcept;

    std::filesystem::path target_;
    std::filesystem::path temp_;
    std::filesystem::path oldCopy_; // the previous target, kept while a group is replaced
    void* stream_ = nullptr;        // std::FILE*
    Durability durability_ = Durability::Synced;
    bool prepared_ = false;
    bool committed_ = false;
    bool wroteOnce_ = false;
    enum class OldCopy { None, Linked, MovedAside } oldCopyKind_ = OldCopy::None;
};

// Replaces files that belong together (a database and its position file, the three
// settings files, a planner pass) all or nothing. Every new file is first put safely on
// disk under its temporary name; then each old file is kept under a second name while
// the new one is renamed over it. If any step fails, the files already replaced get their
// old copies back and Failure is thrown; only when every file is in place are the old
// copies dropped. See docs/ARCHITECTURE.md for what this cannot promise.
void commitTogether(std::span<PendingFile* const> files);
inline void commitTogether(std::initializer_list<PendingFile*> files) {
    commitTogether(std::span<PendingFile* const>(files.begin(), files.size()));
}
template <class Files>
void commitTogether(Files& files) {
    std::vector<PendingFile*> group;
    for (PendingFile& file : files) group.push_back(&file);
    commitTogether(std::span<PendingFile* const>(group));
}

// Removes what a save that was interrupted (the program killed, the machine stopped) left
// in `folder`: its temporary files, which only this writer names so, and the old copies a
// group commit keeps (put back where their file is missing). Files of a save still running
// in a live process are left alone. Never throws. Runs when the program starts and before
// each save in a folder.
void removeInterruptedSaves(const std::filesystem::path& folder) noexcept;

// True for a name this writer gives its temporary files and kept old copies.
bool isInterruptedSaveName(std::string_view fileName);

// The steps of a save, in the order they happen to each file.
enum class FileStep {
    Create,  // the temporary file is created
    Write,   // the first write into it
    Sync,    // its content is flushed and put on disk
    KeepOld, // (group commits) the target's old copy is kept under a second name
    Replace, // the temporary file is renamed over the target
};
const char* fileStepName(FileStep step);

// A seam for tests: when set, the hook is asked before each step of every save and makes
// the step fail (as a full disk, a read-only folder or a folder in the way would) by
// returning true. Empty in the program.
using FileFaultHook = std::function<bool(FileStep step, const std::filesystem::path& target)>;
void setFileFaultHook(FileFaultHook hook);

// For tests: behave as on a file system without hard links (a FAT drive), where a group
// commit moves each old file aside instead of giving it a second name.
void setHardLinksUsable(bool usable);

} // namespace trelkin
