#pragma once
// The record editors change the database one record at a time by rewriting it whole in
// two passes through the scratch copy edt1.tmp:
//   1. every record of the main file (data.dat or nav_1.dat) is read and the operation
//      writes what takes its place to edt1.tmp: the record, nothing, an edited record, or
//      the record followed by a new one;
//   2. edt1.tmp is read back and written as the new main file together with its position
//      file (apt_2.dat or nav_2.dat), which is regenerated from it, line for line.
// The second pass writes both files under temporary names and renames them over the old
// ones only when all is written, so a failure at any point leaves the database as it
// was. edt1.tmp stays in the folder afterwards.
#include "common/NavDatabase.h"

#include <filesystem>
#include <functional>
#include <string>

namespace trelkin {

// What the first pass hands to edt1.tmp.
template <class Record>
class ScratchCopy {
public:
    void write(const Record& record) { content_ += record.line(); }
    const std::string& content() const { return content_; }

private:
    std::string content_;
};

template <class Record>
struct RewriteOperation {
    // Called for each record of the main file in order; writes what edt1.tmp gets for it.
    // Returning false stops the rewrite at once (a typed value failed its check): the
    // main file and the position file stay as they were.
    std::function<bool(const Record& record, ScratchCopy<Record>& scratch)> eachRecord;
    // Asked once the first pass has read the whole file; false ends the rewrite there
    // (a delete that found nothing to delete). Missing: the rewrite goes on.
    std::function<bool()> goOn;
    // Called before the second pass: the window shows its writing phase and clears its
    // progress strip.
    std::function<void()> writingPhase;
    // Called every 25 records of each pass (pass 1 or 2) with the strip's extent,
    // count x 100 / the expected record count.
    std::function<void(int pass, double extent)> progress;
};

enum class RewriteOutcome {
    Stopped,   // the operation stopped the first pass
    Unchanged, // the first pass ran to its end and the operation chose not to go on
    Rewritten, // the main file and its position file were replaced
};

// The expected record counts of the progress strips.
constexpr int airportRewriteExpected = 5152;
constexpr int navAidRewriteExpected = 2700;

// Rewrites data.dat and apt_2.dat in `folder`, through edt1.tmp in the same folder.
// Throws Failure on a missing file, a short record or a failed write; the database
// files are then unchanged.
RewriteOutcome rewriteAirports(const std::filesystem::path& folder, const RewriteOperation<AirportRecord>& operation);
// Rewrites nav_1.dat and nav_2.dat likewise.
RewriteOutcome rewriteNavAids(const std::filesystem::path& folder, const RewriteOperation<NavAidRecord>& operation);

} // namespace trelkin
