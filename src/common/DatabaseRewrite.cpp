/*
 * Both database rewrites share one template, given their file names and expected record count.
 * Pass one hands each main-file record to the operation, which fills an in-memory ScratchCopy; its
 * content goes to edt1.tmp even when the pass stops or throws. Pass two reads edt1.tmp back from
 * disk and writes each record and its position line into two PendingFiles, which commitTogether
 * replaces as one set.
 */
#include "common/DatabaseRewrite.h"

#include "common/FileText.h"
#include "common/Progress.h"

namespace trelkin {

namespace {

constexpr int progressEvery = 25;

struct DatabaseFiles {
    const char* main;
    const char* position;
    int expected;
};

template <class Record>
RewriteOutcome rewrite(const std::filesystem::path& folder, const DatabaseFiles& files,
                       const RewriteOperation<Record>& operation) {
    const std::filesystem::path scratchPath = folder / "edt1.tmp";
    // The counter steps on every record, with or without a progress callback.
    auto draw = [&operation](int pass, ProgressCounter& counter) {
        if (counter.step() && operation.progress) operation.progress(pass, counter.extent());
    };

    // First pass: the main file into the scratch copy.
    ScratchCopy<Record> scratch;
    bool stopped = false;
    try {
        auto reader = RecordReader<Record>::fromFile(folder / files.main);
        ProgressCounter counter(progressEvery, files.expected);
        while (!reader.atEnd()) {
            draw(1, counter);
            const Record record = reader.next();
            if (!operation.eachRecord(record, scratch)) {
                stopped = true;
                break;
            }
        }
    } catch (...) {
        // The scratch copy shows how far the pass came, as it does after a stop.
        try {
            // A failed write here is dropped, so the first pass's own failure is the one rethrown.
            writeFileAtomically(scratchPath, scratch.content());
        } catch (...) {}
        throw;
    }
    writeFileAtomically(scratchPath, scratch.content());
    if (stopped) return RewriteOutcome::Stopped;
    // Asked only after edt1.tmp is written, so a stop or a refusal still leaves the scratch copy
    // in the folder.
    if (operation.goOn && !operation.goOn()) return RewriteOutcome::Unchanged;

    // Second pass: the scratch copy back into the main file and its position file.
    if (operation.writingPhase) operation.writingPhase();
    auto reader = RecordReader<Record>::fromFile(scratchPath);
    PendingFile mainFile(folder / files.main);
    PendingFile positionFile(folder / files.position);
    ProgressCounter counter(progressEvery, files.expected);
    while (!reader.atEnd()) {
        draw(2, counter);
        const Record record = reader.next();
        mainFile.write(record.line());
        // The position line comes from the same record, which keeps the two files line for line.
        positionFile.write(record.position().line());
    }
    commitTogether({&mainFile, &positionFile});
    return RewriteOutcome::Rewritten;
}

} // namespace

RewriteOutcome rewriteAirports(const std::filesystem::path& folder, const RewriteOperation<AirportRecord>& operation) {
    return rewrite(folder, {"data.dat", "apt_2.dat", airportRewriteExpected}, operation);
}

RewriteOutcome rewriteNavAids(const std::filesystem::path& folder, const RewriteOperation<NavAidRecord>& operation) {
    return rewrite(folder, {"nav_1.dat", "nav_2.dat", navAidRewriteExpected}, operation);
}

} // namespace trelkin
