/*
 * Rewrites of the airport and nav aid databases are checked against a folder holding a data file
 * and the position file built from it. Each RewriteOperation's eachRecord sees the records in file
 * order and writes the ones to keep into a ScratchCopy, which stays on disk as edt1.tmp. If
 * eachRecord returns false the rewrite stops with the database untouched. After a full first pass,
 * goOn decides whether to continue; if it does, writingPhase runs and a second pass replaces the
 * data file and rebuilds the position file, reporting progress for each pass. A failure during the
 * second pass, a short record or a missing file leaves the old files whole.
 */
#include "common/DatabaseRewrite.h"

#include "common/Failure.h"
#include "common/FileText.h"
#include "common/Identifier.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <unistd.h>

namespace trelkin {
namespace {

const std::string boise =
    "\"BOI\",\"IDAHO\",\"BOISE\",\"BOISE AIR TERMINAL\",\"43-33-51.6600N\",\"116-13-22.4310W\",\"2871\",\"14E\","
    "\"2;10L/28R;10R/28L\",\"2;9763;10000\",\"2;150;150\",\"2;ASPH-G;ASPH-G\"\r\n";
const std::string smiley = // no runways: the bare 0 must survive the rewrite
    "\"ID01\",\"IDAHO\",\"SMILEY CREEK\",\"SMILEY CREEK, SOUTH\",\"43-54-43.0000N\",\"114-47-45.0000W\",\"7160\","
    "\"15E\",0,0,0,0\r\n";
// The city " MURPHY " keeps its blanks, so the byte-for-byte comparisons also check that items are
// not trimmed when they are rewritten.
const std::string murphy =
    "\"U86\",\"IDAHO\",\" MURPHY \",\"MURPHY\",\"43-13-00.0000N\",\"116-33-00.0000W\",\"2855\",\"15E\",\"1;12/30\","
    "\"1;2500\",\"1;50\",\"1;DIRT\"\r\n";
// Position lines hold identifier, latitude, longitude and variation, in the same record order as
// the data file.
const std::string boisePosition = "\"BOI\",\"43-33-51.6600N\",\"116-13-22.4310W\",\"14E\"\r\n";
const std::string smileyPosition = "\"ID01\",\"43-54-43.0000N\",\"114-47-45.0000W\",\"15E\"\r\n";
const std::string murphyPosition = "\"U86\",\"43-13-00.0000N\",\"116-33-00.0000W\",\"15E\"\r\n";

AirportRecord airport(const std::string& line) {
    ItemReader items(line);
    return AirportRecord::read(items);
}

class DatabaseRewriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ =
            std::filesystem::temp_directory_path() / ("trelkin_rewrite_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Leftovers from an earlier run with the same process id and test name are removed before
        // the two files are written.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        writeFileAtomically(dir_ / "data.dat", boise + smiley + murphy);
        writeFileAtomically(dir_ / "apt_2.dat", boisePosition + smileyPosition + murphyPosition);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string read(const char* name) const { return readWholeFile(dir_ / name); }
    // The names are sorted so that a listing compares equal whatever order the directory returns
    // them in.
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path dir_;
};

// An update that replaces the record of `id` with `edited`.
RewriteOperation<AirportRecord> update(const std::string& id, const AirportRecord& edited) {
    RewriteOperation<AirportRecord> op;
    // identifierMatch lets "u86" find U86. Returning true lets the pass go on to the next record.
    op.eachRecord = [id, edited](const AirportRecord& r, ScratchCopy<AirportRecord>& scratch) {
        scratch.write(identifierMatch(r.identifier, id) ? edited : r);
        return true;
    };
    return op;
}

TEST_F(DatabaseRewriteTest, UpdateRewritesBothFilesAndKeepsTheOtherRecordsByteForByte) {
    AirportRecord edited = airport(murphy);
    edited.facilityName = "MURPHY, NEW";
    const std::string editedLine = edited.line();

    std::vector<int> passes;
    RewriteOperation<AirportRecord> op = update("u86", edited);
    op.writingPhase = [&passes] { passes.push_back(0); };
    // writingPhase is called exactly once for a rewrite that completes.
    EXPECT_EQ(rewriteAirports(dir_, op), RewriteOutcome::Rewritten);

    EXPECT_EQ(read("data.dat"), boise + smiley + editedLine);
    // Only the facility name changed, so the rebuilt position file equals the old one.
    EXPECT_EQ(read("apt_2.dat"), boisePosition + smileyPosition + murphyPosition);
    // The scratch copy stays on disk after success and holds the same text as the new data file.
    EXPECT_EQ(read("edt1.tmp"), read("data.dat"));
    EXPECT_EQ(passes, std::vector<int>{0});
    EXPECT_EQ(files(), (std::vector<std::string>{"apt_2.dat", "data.dat", "edt1.tmp"}));
}

TEST_F(DatabaseRewriteTest, AddAndDeleteRegenerateThePositionFileLineForLine) {
    const AirportRecord added = airport("\"S78\",\"IDAHO\",\"EMMETT\",\"EMMETT "
                                        "MUNI\",\"43-50-59.0000N\",\"116-32-35.0000W\",\"2350\",\"15E\",0,0,0,0\r\n");
    RewriteOperation<AirportRecord> add;
    add.eachRecord = [&added](const AirportRecord& r, ScratchCopy<AirportRecord>& scratch) {
        scratch.write(r);
        // A record written right after BOI lands in that place in both files.
        if (r.identifier == "BOI") scratch.write(added);
        return true;
    };
    ASSERT_EQ(rewriteAirports(dir_, add), RewriteOutcome::Rewritten);
    EXPECT_EQ(read("data.dat"), boise + added.line() + smiley + murphy);
    EXPECT_EQ(read("apt_2.dat"), boisePosition + added.position().line() + smileyPosition + murphyPosition);

    RewriteOperation<AirportRecord> remove;
    remove.eachRecord = [](const AirportRecord& r, ScratchCopy<AirportRecord>& scratch) {
        if (r.identifier != "ID01") scratch.write(r);
        return true;
    };
    ASSERT_EQ(rewriteAirports(dir_, remove), RewriteOutcome::Rewritten);
    EXPECT_EQ(read("data.dat"), boise + added.line() + murphy);
    EXPECT_EQ(read("apt_2.dat"), boisePosition + added.position().line() + murphyPosition);
}

TEST_F(DatabaseRewriteTest, StopOrNothingToDoLeavesTheDatabaseAsItWas) {
    const std::string data = read("data.dat");
    const std::string positions = read("apt_2.dat");

    // A failed check on the second record: the first is in the scratch copy, nothing else moved.
    RewriteOperation<AirportRecord> stop;
    stop.eachRecord = [](const AirportRecord& r, ScratchCopy<AirportRecord>& scratch) {
        // Returning false ends the first pass at once, so neither ID01 nor MURPHY reaches the
        // scratch copy.
        if (r.identifier == "ID01") return false;
        scratch.write(r);
        return true;
    };
    stop.writingPhase = [] { FAIL() << "no second pass after a stop"; };
    EXPECT_EQ(rewriteAirports(dir_, stop), RewriteOutcome::Stopped);
    EXPECT_EQ(read("data.dat"), data);
    EXPECT_EQ(read("apt_2.dat"), positions);
    EXPECT_EQ(read("edt1.tmp"), boise);

    // A delete that found nothing: the first pass ran through and the operation does not go on.
    RewriteOperation<AirportRecord> none = update("XXXX", airport(boise));
    // goOn is asked after a full first pass. Returning false gives Unchanged and leaves both files
    // as they were.
    none.goOn = [] { return false; };
    EXPECT_EQ(rewriteAirports(dir_, none), RewriteOutcome::Unchanged);
    EXPECT_EQ(read("data.dat"), data);
    EXPECT_EQ(read("apt_2.dat"), positions);
}

TEST_F(DatabaseRewriteTest, FailureInTheSecondPassLeavesTheOldFilesWhole) {
    // Enough records for the strip to be drawn during the second pass.
    std::string data, positions;
    for (int i = 0; i < 60; ++i) {
        data += boise;
        positions += boisePosition;
    }
    writeFileAtomically(dir_ / "data.dat", data);
    writeFileAtomically(dir_ / "apt_2.dat", positions);

    RewriteOperation<AirportRecord> op = update("BOI", airport(murphy));
    std::vector<std::pair<int, double>> drawn;
    // Progress receives the pass number and an extent. The first two reports of pass 1 stand in
    // the ratio 1 to 2, and pass 2 starts again from the first value. The throw comes at the
    // fourth report, in the middle of the second pass.
    op.progress = [&drawn](int pass, double extent) {
        drawn.emplace_back(pass, extent);
        if (pass == 2 && drawn.size() == 4) throw Failure("disk full");
    };
    EXPECT_THROW(rewriteAirports(dir_, op), Failure);
    EXPECT_EQ(read("data.dat"), data);
    EXPECT_EQ(read("apt_2.dat"), positions);
    EXPECT_EQ(files(), (std::vector<std::string>{"apt_2.dat", "data.dat", "edt1.tmp"})); // no half-written copy
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[0], std::make_pair(1, 25 * 100.0 / 5152));
    EXPECT_EQ(drawn[1], std::make_pair(1, 50 * 100.0 / 5152));
    EXPECT_EQ(drawn[2], std::make_pair(2, 25 * 100.0 / 5152)); // the count starts again
}

TEST_F(DatabaseRewriteTest, ShortRecordOrMissingFileFailsWithoutTouchingTheDatabase) {
    const std::string shortData = boise + "\"BAD\",\"IDAHO\"\r\n";
    writeFileAtomically(dir_ / "data.dat", shortData);
    // A record with too few items fails before either file is replaced.
    EXPECT_THROW(rewriteAirports(dir_, update("BOI", airport(boise))), Failure);
    EXPECT_EQ(read("data.dat"), shortData);
    EXPECT_EQ(read("apt_2.dat"), boisePosition + smileyPosition + murphyPosition);

    RewriteOperation<NavAidRecord> keep;
    keep.eachRecord = [](const NavAidRecord& r, ScratchCopy<NavAidRecord>& s) {
        s.write(r);
        return true;
    };
    EXPECT_THROW(rewriteNavAids(dir_, keep), Failure); // no nav_1.dat
    // With nav_1.dat missing, the rewrite fails without creating a position file.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "nav_2.dat"));
}

TEST_F(DatabaseRewriteTest, NavAidsTakeTheirOwnPositionItems) {
    const std::string vortac =
        "\"BOI\",\"VORTAC\",\"IDAHO\",\"BOISE\",\"BOISE\",\"43-33-09.6900N\",\"116-11-32.5000W\","
        "\"2860\",\"18E\",\"112.90\"\r\n";
    writeFileAtomically(dir_ / "nav_1.dat", vortac);
    RewriteOperation<NavAidRecord> keep;
    keep.eachRecord = [](const NavAidRecord& r, ScratchCopy<NavAidRecord>& s) {
        s.write(r);
        return true;
    };
    ASSERT_EQ(rewriteNavAids(dir_, keep), RewriteOutcome::Rewritten);
    EXPECT_EQ(read("nav_1.dat"), vortac);
    // A nav aid's position items are its identifier, latitude, longitude and variation, which sit
    // further along its record than an airport's do.
    EXPECT_EQ(read("nav_2.dat"), "\"BOI\",\"43-33-09.6900N\",\"116-11-32.5000W\",\"18E\"\r\n");
}

} // namespace
} // namespace trelkin
