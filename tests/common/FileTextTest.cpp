#include "common/FileText.h"
#include "common/Failure.h"
#include "common/ItemLine.h"
#include "common/TypedFileName.h"
#include "support/FileFaults.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <linux/fs.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace trelkin {
namespace {

using testing::FileFaultScope;
using testing::SaveStep;
using testing::snapshotFolder;
namespace fs = std::filesystem;

class FileTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("trelkin_filetext_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        std::filesystem::permissions(dir_, std::filesystem::perms::owner_all);
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path dir_;
};

TEST_F(FileTextTest, AtomicWriteReplacesWholeAndLeavesNoTemporaryFile) {
    writeFileAtomically(dir_ / "crft.dat", "old\r\n");
    writeFileAtomically(dir_ / "crft.dat", "new\r\n");
    EXPECT_EQ(readWholeFile(dir_ / "crft.dat"), "new\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1);
}

TEST_F(FileTextTest, AFailedSaveLeavesThePreviousFileAsItWas) {
    writeFileAtomically(dir_ / "loc.dat", "kept\r\n");
    {
        PendingFile pending(dir_ / "loc.dat");
        pending.write("half");
        // Abandoned without commit: the old file stays and the temporary file goes.
    }
    EXPECT_EQ(readWholeFile(dir_ / "loc.dat"), "kept\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1);

    if (::geteuid() != 0) { // root may write into a read-only folder
        std::filesystem::permissions(dir_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        EXPECT_THROW(writeFileAtomically(dir_ / "loc.dat", "new"), Failure);
        EXPECT_EQ(readWholeFile(dir_ / "loc.dat"), "kept\r\n");
    }
}

TEST_F(FileTextTest, AppendKeepsWhatWasThereAndMissingFilesFailToRead) {
    appendToFile(dir_ / "fltpln.dat", "one\r\n");
    appendToFile(dir_ / "fltpln.dat", "two\r\n");
    EXPECT_EQ(readWholeFile(dir_ / "fltpln.dat"), "one\r\ntwo\r\n");
    // A folder in a file's place is no file either: it used to read as an empty one.
    std::filesystem::create_directory(dir_ / "folder.dat");
    for (const char* name : {"missing.dat", "folder.dat"}) {
        EXPECT_THROW(readWholeFile(dir_ / name), Failure) << name;
        EXPECT_THROW(ItemReader::fromFile(dir_ / name), Failure) << name;
    }
}

// Three files replaced together: two that exist and one that is new.
class GroupCommitTest : public FileTextTest {
protected:
    void putOldSet() {
        for (const auto& entry : fs::directory_iterator(dir_)) fs::remove_all(entry.path());
        writeFileAtomically(dir_ / "crft.dat", "old profile\r\n");
        writeFileAtomically(dir_ / "loc.dat", "old home\r\n");
    }
    void saveNewSet() {
        PendingFile profile(dir_ / "crft.dat");
        PendingFile home(dir_ / "loc.dat");
        PendingFile departure(dir_ / "form14.dat");
        profile.write("new profile\r\n");
        home.write("new home\r\n");
        departure.write("new departure\r\n");
        commitTogether({&profile, &home, &departure});
    }
};

TEST_F(GroupCommitTest, AnyStepThatFailsLeavesEveryOldFileAsItWas) {
    // With hard links the old files get a second name; without (a FAT drive) they are
    // moved aside. Either way a failure puts them back.
    for (const bool links : {true, false}) {
        SCOPED_TRACE(links ? "with hard links" : "without hard links");
        setHardLinksUsable(links);
        putOldSet();
        std::vector<SaveStep> steps;
        {
            FileFaultScope recording;
            saveNewSet();
            steps = recording.steps();
        }
        const std::map<std::string, std::string> replaced = {
            {"crft.dat", "new profile\r\n"}, {"loc.dat", "new home\r\n"}, {"form14.dat", "new departure\r\n"}};
        EXPECT_EQ(snapshotFolder(dir_), replaced) << "no temporary file or old copy is left";
        // The new file has no old copy to keep; each of the others has.
        const std::vector<SaveStep> expected = {
            {FileStep::Create, "crft.dat"},  {FileStep::Create, "loc.dat"},    {FileStep::Create, "form14.dat"},
            {FileStep::Write, "crft.dat"},   {FileStep::Write, "loc.dat"},     {FileStep::Write, "form14.dat"},
            {FileStep::Sync, "crft.dat"},    {FileStep::Sync, "loc.dat"},      {FileStep::Sync, "form14.dat"},
            {FileStep::KeepOld, "crft.dat"}, {FileStep::Replace, "crft.dat"},  {FileStep::KeepOld, "loc.dat"},
            {FileStep::Replace, "loc.dat"},  {FileStep::Replace, "form14.dat"}};
        EXPECT_EQ(steps, expected);

        for (const SaveStep& failing : steps) {
            SCOPED_TRACE(::testing::PrintToString(failing));
            putOldSet();
            const auto before = snapshotFolder(dir_);
            FileFaultScope fault(failing);
            EXPECT_THROW(saveNewSet(), Failure);
            EXPECT_TRUE(fault.failed());
            EXPECT_EQ(snapshotFolder(dir_), before);
        }
    }
    setHardLinksUsable(true);
}

TEST_F(GroupCommitTest, AFolderWhereTheLastFileGoesPutsTheFirstTwoBack) {
    putOldSet();
    fs::create_directory(dir_ / "form14.dat");
    const auto before = snapshotFolder(dir_);
    EXPECT_THROW(saveNewSet(), Failure);
    EXPECT_EQ(snapshotFolder(dir_), before);
}

// Sets or clears the immutable attribute of a file; false where the file system or the
// user's rights do not allow it.
bool setImmutable(const fs::path& file, bool immutable) {
    const int fd = ::open(file.c_str(), O_RDONLY);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

TEST_F(GroupCommitTest, AnImmutableLastFilePutsTheFirstTwoBack) {
    putOldSet();
    writeFileAtomically(dir_ / "form14.dat", "old departure\r\n");
    if (!setImmutable(dir_ / "form14.dat", true)) GTEST_SKIP() << "no immutable files here";
    const auto before = snapshotFolder(dir_);
    EXPECT_THROW(saveNewSet(), Failure);
    const auto after = snapshotFolder(dir_);
    setImmutable(dir_ / "form14.dat", false);
    EXPECT_EQ(after, before);
}

TEST_F(GroupCommitTest, AFileTooLargeToWriteLeavesTheOldSet) {
    // A file size limit fails the writes the way a full disk does, without a file system
    // of its own.
    putOldSet();
    const auto before = snapshotFolder(dir_);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 12; // "new profile\r\n" is 13 bytes
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    bool threw = false;
    try {
        saveNewSet();
    } catch (const Failure&) { threw = true; }
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousSignal);
    EXPECT_TRUE(threw);
    EXPECT_EQ(snapshotFolder(dir_), before);
}

TEST_F(FileTextTest, AFailedAppendLeavesTheFileByteForByte) {
    const std::string old = "\"BOI\",\"TWF\"\r\n\"Pt 1\",\"Pt 2\""; // the last record lacks its line end
    writeFileAtomically(dir_ / "fltpln.dat", old);
    std::vector<SaveStep> steps;
    {
        FileFaultScope recording;
        appendRecords(dir_ / "fltpln.dat", "\"A\",\"B\"\r\n");
        steps = recording.steps();
    }
    EXPECT_EQ(readWholeFile(dir_ / "fltpln.dat"), old + "\r\n\"A\",\"B\"\r\n");
    EXPECT_EQ(steps.size(), 4u); // create, write, sync, replace
    for (const SaveStep& failing : steps) {
        SCOPED_TRACE(::testing::PrintToString(failing));
        writeFileAtomically(dir_ / "fltpln.dat", old);
        FileFaultScope fault(failing);
        EXPECT_THROW(appendRecords(dir_ / "fltpln.dat", "\"C\",\"D\"\r\n"), Failure);
        EXPECT_EQ(snapshotFolder(dir_), (std::map<std::string, std::string>{{"fltpln.dat", old}}));
    }
    // A missing file is created; a file that ends in its line end gets nothing added.
    appendRecords(dir_ / "new.dat", "\"A\"\r\n");
    appendRecords(dir_ / "new.dat", "\"B\"\r\n");
    EXPECT_EQ(readWholeFile(dir_ / "new.dat"), "\"A\"\r\n\"B\"\r\n");
}

TEST_F(FileTextTest, TheLeftoversOfAnInterruptedSaveGoAtTheNextSave) {
    const std::string dead = "999999999"; // above any process id the system gives
    const std::string mine = std::to_string(::getpid());
    struct Case {
        std::string name;
        bool ours;    // a name our writer gives
        bool removed; // by the next save
    } cases[] = {
        {".data.dat.~" + dead + "-4.part", true, true},
        {"data.dat.part" + dead + "_0", true, true},     // named so by earlier versions
        {".crft.dat.~" + dead + "-2.prev", true, true},  // crft.dat is there: the old copy goes
        {".data.dat.~" + mine + "-4.part", true, false}, // a save of this process, still going on
        {".data.dat.~1-4.part", true, false},            // of a live process
        {"notes.part", false, false},
        {".data.dat.part", false, false},
        {".x.~12-a.part", false, false},
        {"data.dat.part12", false, false},
        {"C172.roc", false, false},
    };
    writeFileAtomically(dir_ / "crft.dat", "profile\r\n");
    for (const Case& c : cases) {
        std::ofstream(dir_ / c.name) << "left over"; // as a killed save leaves it
        EXPECT_EQ(isInterruptedSaveName(c.name), c.ours) << c.name;
    }
    // An old copy whose file is missing was moved aside just before the stop: it is the file.
    std::ofstream(dir_ / (".loc.dat.~" + dead + "-1.prev"), std::ios::binary) << "home\r\n";

    writeFileAtomically(dir_ / "form14.dat", "departure\r\n");
    for (const Case& c : cases) EXPECT_EQ(fs::exists(dir_ / c.name), !c.removed) << c.name;
    EXPECT_EQ(readWholeFile(dir_ / "loc.dat"), "home\r\n");
    EXPECT_EQ(readWholeFile(dir_ / "crft.dat"), "profile\r\n");
}

TEST_F(FileTextTest, ANameHoldingNulReachesNoFile) {
    writeFileAtomically(dir_ / "data.dat", "database\r\n");
    const fs::path cut = dir_ / std::string("data.dat\0x.roc", 14);
    EXPECT_THROW(writeFileAtomically(cut, "table"), Failure);
    EXPECT_THROW(PendingFile{cut}, Failure);
    EXPECT_THROW(appendToFile(cut, "table"), Failure);
    EXPECT_THROW(appendRecords(cut, "table"), Failure);
    EXPECT_THROW(removeOwnFile(cut), Failure);
    EXPECT_THROW(readWholeFile(cut), Failure);
    EXPECT_EQ(snapshotFolder(dir_), (std::map<std::string, std::string>{{"data.dat", "database\r\n"}}));
    // A file already gone cannot be removed either.
    EXPECT_THROW(removeOwnFile(dir_ / "gone.dat"), Failure);
}

TEST(TypedFileName, OnlyAVisibleNameOfTheProgramFolderIsTaken) {
    const struct Case {
        std::string name;
        bool taken;
    } cases[] = {
        {"C172", true},
        {"Piper Cub", true},
        {"a.b", true},
        {"data.dat", true}, // becomes data.dat.roc or data.dat.adf, never data.dat itself
        {std::string(kLongestTypedFileName, 'x'), true},
        {"", false},
        {"../x", false},
        {"..", false},
        {"x..y", false},
        {"sub/x", false},
        {"/tmp/x", false},
        {"a\\b", false},
        {".x", false},
        {".", false},
        {std::string("data.dat\0x", 10), false},
        {std::string("\0", 1), false},
        {std::string(kLongestTypedFileName + 1, 'x'), false},
        {std::string(300, 'x'), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isTypedFileName(c.name), c.taken) << c.name;
        if (!c.taken) { EXPECT_THROW(requireTypedFileName(c.name), Failure) << c.name; }
    }
}

} // namespace
} // namespace trelkin
