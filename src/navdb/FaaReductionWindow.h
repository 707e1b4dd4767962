#pragma once
// The two FAA data reductions' windows: the user picks the FAA file with the drive,
// folder and file lists, and "Up Date ..." rebuilds the database files in that folder
// while five status pictures show the facility being handled. Form620 rebuilds the
// airport files (data.dat, apt_2.dat), Form601 the navigation-aid files (nav_1.dat,
// nav_2.dat); the user then copies them into the program's folder.
#include "platform/Form.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

class QLabel;
class QLineEdit;

namespace trelkin {

class DirListBox;
class DriveListBox;
class FileListBox;
class StatusStrip;

class FaaReductionWindow : public Form {
    Q_OBJECT
public:
    void Drive1_Change();
    void Dir1_Change();
    void File1_Click();
    void Command1_Click();

protected:
    // The texts of one of the two windows, and its reduction.
    struct Kind {
        const char* name;
        const char* caption;
        const char* title;
        const char* instructions;
        const char* button;
    };
    FaaReductionWindow(const Kind& kind);

    // What the status pictures show of one facility, as the reduction hands it over.
    struct Facility {
        std::string_view identifier; // Picture2
        long count = -1;             // shown before the name when not negative
        std::string_view name;       // Picture5
        std::string_view city;       // Picture3
        std::string_view state;      // Picture4
        std::string_view summary;    // Picture1
    };
    using FacilitySink = std::function<void(const Facility&)>;
    // Runs the reduction of `faaFile` into `folder`, handing every facility to `show`,
    // and returns the result line.
    virtual std::string reduce(const std::filesystem::path& faaFile, const std::filesystem::path& folder,
                               const FacilitySink& show) = 0;

private:
    void noteFacility(const Facility& facility);
    void drawFacility();

    DriveListBox* driveList_ = nullptr;
    DirListBox* folderList_ = nullptr;
    FileListBox* fileList_ = nullptr;
    QLineEdit* faaFileBox_ = nullptr;
    // What the status pictures show of the facility being handled.
    StatusStrip* identifierStrip_ = nullptr;
    StatusStrip* nameStrip_ = nullptr;
    StatusStrip* cityStrip_ = nullptr;
    StatusStrip* stateStrip_ = nullptr;
    StatusStrip* summaryStrip_ = nullptr; // the facility's summary, then the result line

    // The pictures are redrawn at most every kRedraw while a reduction runs; the last
    // facility is drawn when it ends, whatever the time.
    static constexpr std::chrono::milliseconds kRedraw{100};
    std::chrono::steady_clock::time_point lastDrawn_{};
    // The last facility handed over, kept in buffers that are reused from one to the next.
    struct Kept {
        std::string identifier, name, city, state, summary;
        long count = -1;
    } last_;
    bool drawn_ = true;
};

// "FAA Airport Data Reduction": data.dat and apt_2.dat from the FAA airport file.
class Form620 final : public FaaReductionWindow {
    Q_OBJECT
public:
    Form620();

protected:
    std::string reduce(const std::filesystem::path& faaFile, const std::filesystem::path& folder,
                       const FacilitySink& show) override;
};

// "FAA Navigational Data Reduction ": nav_1.dat and nav_2.dat from the FAA
// navigation-aid file.
class Form601 final : public FaaReductionWindow {
    Q_OBJECT
public:
    Form601();

protected:
    std::string reduce(const std::filesystem::path& faaFile, const std::filesystem::path& folder,
                       const FacilitySink& show) override;
};

} // namespace trelkin
