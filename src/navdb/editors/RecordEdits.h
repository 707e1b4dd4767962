#pragma once
// What the two record editors do to the database, without their windows: the checks of
// the typed boxes (characters every file can hold, an identifier, a position and
// variation, and an airport's elevation and runway lists), and the update, add and
// delete of records through the two-pass rewrite (DatabaseRewrite.h), which replaces the
// main file and its position file together or leaves both exactly as they were.
//
// An update or delete changes the one record the editor shows, found again by where it
// stood in its file and by its line as it was read; a file that changed in between is
// refused rather than another line changed.
#include "common/Coordinates.h"
#include "common/DatabaseRewrite.h"
#include "common/NumberText.h"
#include "common/RunwayList.h"

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace trelkin::editors {

// The messages of a box holding what no record can store, and of a blank identifier
// (the record would drop out of every lookup). These checks run first.
inline constexpr const char* kCharacterRefused = "Possible Input Error Tab or Line Break Character in Data";
inline constexpr const char* kIdentifierMissing = "Possible Input Error Identifier Missing";
// The messages of a refused position or variation, in the order the checks run.
inline constexpr const char* kVariationRefused = "Possible Input Error with Magnetic Variation Format E or W Missing";
inline constexpr const char* kLatitudeRefused = "Possible Input Error with Latitude Coordinate Format";
inline constexpr const char* kLatitudeLetterMissing = "Latitude Coordinate Format Missing N Descriptor";
inline constexpr const char* kLongitudeRefused = "Possible Input Error with Longitude Coordinate Format";
inline constexpr const char* kLongitudeLetterMissing = "Longitude Coordinate Format Missing W Descriptor";
// The messages of a refused airport runway list or elevation, each naming its box; the
// runway lists are checked after the position, the elevation last.
inline constexpr const char* kRunwayDirectionRefused = "Runway Data Input Error with Run Way Direction Format";
inline constexpr const char* kRunwayLengthRefused = "Runway Data Input Error with Run Way Length Format";
inline constexpr const char* kRunwayWidthRefused = "Runway Data Input Error with Run Way Width Format";
inline constexpr const char* kRunwayConditionRefused = "Runway Data Input Error with Run Way Condition Format";
inline constexpr const char* kElevationRefused = "Possible Input Error with Elevation Format";

// True when `text`, blanks around it allowed, is a coordinate text every reader of the
// database takes apart alike: one to three digits of degrees, "-", two digits of minutes,
// "-", the seconds whole or with decimals, and `letter` ('N' or 'W', either case) last.
bool isCoordinateText(std::string_view typed, char letter);

// The message of the first check that a typed position and variation fail, or nothing
// when the record may be written. The checks go variation, latitude, longitude; a text
// that lacks its "-" or its letter gets the message that names what is missing, any
// other text that is not a coordinate, or that is no position (60 minutes or seconds or
// more, a latitude past 90 degrees), the general one of its box.
std::optional<std::string> refusal(std::string_view latitude, std::string_view longitude, std::string_view variation);

// The message of the first runway list of `airport` that the readers would not take back
// as typed, or nothing. The identifications give the count and how many characters the
// readers cut from every list, so they are read first, then each other list against
// them, then the lengths as the numbers the longest runway is chosen by.
//
// A runway named without a heading ("ALL/WAY") passes: the database holds such names.
std::optional<std::string> runwayRefusal(const AirportRecord& airport);

// True when an elevation is left blank (the database holds airports without one) or
// reads as the number the lookup hands on to the density-altitude calculation.
bool isElevationText(std::string_view typed);

// The message for items that hold a tab, a line break or NUL (a record is one line, and
// the readers cut blanks and tabs from its items), or for a blank identifier; nothing
// when the items may be stored.
std::optional<std::string> itemRefusal(std::initializer_list<std::string_view> items, std::string_view identifier);

// A navigation aid's boxes: the items, then the position and variation.
std::optional<std::string> refusal(const NavAidRecord& aid);

// An airport is also refused for runway lists or an elevation the readers cannot take.
std::optional<std::string> refusal(const AirportRecord& airport);

// The record an editor shows: where it stood in its file when it was read (0 for the
// first record), its line as read, and the identifier it was searched for, which the
// status texts name.
struct ShownRecord {
    int position = 0;
    std::string line; // with its CR LF
    std::string key;
};

template <class Record>
ShownRecord shownRecord(int position, const Record& record, std::string key) {
    return {position, record.line(), std::move(key)};
}

// The window's side of an edit: where it shows what happens.
struct EditProgress {
    // Each record replaced, the new record written after its state's first record, each
    // record left out.
    std::function<void()> changed;
    // Before the second pass.
    std::function<void()> writingPhase;
    // Every 25 records of each pass: the progress strip's extent.
    std::function<void(int pass, double extent)> progress;
};

template <class Record>
using DatabaseRewrite = RewriteOutcome (*)(const std::filesystem::path&, const RewriteOperation<Record>&);

// How an add finds the state's first record and when it rewrites the database.
struct AddRules {
    // The navigation-aid editor trims the state read from each record before comparing;
    // the airport editor compares it as read.
    bool trimStoredState = false;
    // The airport editor rewrites the database even when no record of the state was
    // found (it comes back unchanged); the navigation-aid editor then leaves it alone.
    bool rewriteWhenNotAdded = false;
};

// How far an edit came. After an operation, also after one that threw Failure, changed()
// tells how many records were replaced, added or left out and refused() the message of a
// typed value that failed its check, or of a shown record no longer where it was.
class EditTally {
public:
    int changed() const { return changed_; }
    const std::optional<std::string>& refused() const { return refused_; }
    // After an update: the line that now stands in the shown record's place.
    const std::string& replacementLine() const { return replacementLine_; }
    // After an add: the position of the new record in the rewritten file.
    int addedAt() const { return addedAt_; }

protected:
    int changed_ = 0;
    std::optional<std::string> refused_;
    std::string replacementLine_;
    int addedAt_ = -1;
};

// One edit of one database.
//
//   RecordEdit<AirportRecord> edit(rewriteAirports, folder, progress);
//   edit.update(shown, fromBoxes, "Airport Data Changed Since Search Change Not Made");
template <class Record>
class RecordEdit : public EditTally {
public:
    RecordEdit(DatabaseRewrite<Record> rewrite, std::filesystem::path folder, EditProgress progress)
        : rewrite_(rewrite), folder_(std::move(folder)), progress_(std::move(progress)) {}

    // The record `shown` is replaced by `edited`; every other record is copied as it was.
    // When the record at the shown position is no longer the shown line (or the file
    // ends before it), the rewrite stops there and refused() is `changedMessage`. The
    // replacement keeps the way the shown record's items stood in the file, so a record
    // saved unchanged keeps its bytes.
    RewriteOutcome update(const ShownRecord& shown, const Record& edited, std::string_view changedMessage) {
        RewriteOperation<Record> op = operation();
        int position = 0;
        op.eachRecord = [&](const Record& record, ScratchCopy<Record>& scratch) {
            if (position++ != shown.position) {
                scratch.write(record);
                return true;
            }
            if (!stillShown(record, shown, changedMessage) || !passesChecks(edited)) return false;
            Record replacement = edited;
            replacement.bare = record.bare;
            replacementLine_ = replacement.line();
            scratch.write(replacement);
            count();
            return true;
        };
        op.goOn = [&] { return foundShown(changedMessage); };
        return rewrite_(folder_, op);
    }

    // `added` goes right after the first record whose state equals `state` exactly
    // (letter case counts); later records of that state are only copied.
    RewriteOutcome add(const std::string& state, const Record& added, AddRules rules) {
        RewriteOperation<Record> op = operation();
        int position = 0;
        op.eachRecord = [&](const Record& record, ScratchCopy<Record>& scratch) {
            scratch.write(record);
            ++position;
            if (changed_ > 0) return true;
            const std::string stored = rules.trimStoredState ? trim(record.stateName) : record.stateName;
            if (stored != state) return true;
            if (!passesChecks(added)) return false;
            scratch.write(added);
            addedAt_ = position;
            count();
            return true;
        };
        op.goOn = [&] { return changed_ > 0 || rules.rewriteWhenNotAdded; };
        return rewrite_(folder_, op);
    }

    // The record `shown` is left out, found again as update() finds it; nothing is
    // rewritten when it is not there.
    RewriteOutcome remove(const ShownRecord& shown, std::string_view changedMessage) {
        RewriteOperation<Record> op = operation();
        int position = 0;
        op.eachRecord = [&](const Record& record, ScratchCopy<Record>& scratch) {
            if (position++ != shown.position) {
                scratch.write(record);
                return true;
            }
            if (!stillShown(record, shown, changedMessage)) return false;
            count();
            return true;
        };
        op.goOn = [&] { return foundShown(changedMessage); };
        return rewrite_(folder_, op);
    }

private:
    RewriteOperation<Record> operation() {
        changed_ = 0;
        refused_.reset();
        replacementLine_.clear();
        addedAt_ = -1;
        RewriteOperation<Record> op;
        op.writingPhase = progress_.writingPhase;
        op.progress = progress_.progress;
        return op;
    }
    bool passesChecks(const Record& record) {
        refused_ = refusal(record);
        return !refused_;
    }
    bool stillShown(const Record& record, const ShownRecord& shown, std::string_view changedMessage) {
        if (record.line() == shown.line) return true;
        refused_ = std::string(changedMessage);
        return false;
    }
    // At the end of the first pass: whether the shown record was met; a file that ended
    // before its position was changed in between.
    bool foundShown(std::string_view changedMessage) {
        if (changed_ > 0) return true;
        if (!refused_) refused_ = std::string(changedMessage);
        return false;
    }
    void count() {
        ++changed_;
        if (progress_.changed) progress_.changed();
    }

    DatabaseRewrite<Record> rewrite_;
    std::filesystem::path folder_;
    EditProgress progress_;
};

} // namespace trelkin::editors
