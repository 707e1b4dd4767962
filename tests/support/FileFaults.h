#pragma once
// Helpers for tests that make saves fail: a snapshot of a folder's files to compare byte
// for byte, and a scope that records the steps of every save and can make one of them
// fail through the file layer's seam. Standard library only: used with and without Qt.
#include "common/FileText.h"

#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace trelkin::testing {

// Every file and folder below `folder`, by relative path: a file's bytes, or "<folder>".
inline std::map<std::string, std::string> snapshotFolder(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = std::filesystem::relative(entry.path(), folder).string();
        files[name] = entry.is_directory() ? std::string("<folder>") : readWholeFile(entry.path());
    }
    return files;
}

// One step of a save: what happens (create, write, sync, keep old, replace) to which file.
struct SaveStep {
    FileStep step;
    std::string file; // the target's file name
    bool operator==(const SaveStep&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const SaveStep& s) {
    return out << fileStepName(s.step) << " " << s.file;
}

// While alive, records the distinct steps of every save in the order they first come,
// and makes `failing` fail the first time it comes.
class FileFaultScope {
public:
    explicit FileFaultScope(std::optional<SaveStep> failing = std::nullopt) : failing_(std::move(failing)) {
        setFileFaultHook([this](FileStep step, const std::filesystem::path& target) {
            const SaveStep seen{step, target.filename().string()};
            bool first = true;
            for (const SaveStep& s : steps_) first = first && !(s == seen);
            if (first) steps_.push_back(seen);
            if (failing_ && !failed_ && seen == *failing_) return failed_ = true;
            return false;
        });
    }
    ~FileFaultScope() { setFileFaultHook({}); }
    FileFaultScope(const FileFaultScope&) = delete;
    FileFaultScope& operator=(const FileFaultScope&) = delete;

    const std::vector<SaveStep>& steps() const { return steps_; }
    bool failed() const { return failed_; }

private:
    std::optional<SaveStep> failing_;
    std::vector<SaveStep> steps_;
    bool failed_ = false;
};

} // namespace trelkin::testing
