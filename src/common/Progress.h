#pragma once
// The arithmetic of the thin progress strip drawn during a file scan: a line along the
// strip's middle to n x 100 / N every K records, N being the count the scan expects.
namespace trelkin {

class ProgressCounter {
public:
    ProgressCounter(int every, int expected, int startCount = 0)
        : every_(every), expected_(expected), count_(startCount) {}

    // Called once per record, before it is read. Returns true when the strip is to be
    // drawn now; the line then runs from x = 0 to extent().
    bool step() {
        ++count_;
        ++steps_;
        if (steps_ >= every_) {
            steps_ = 0;
            return true;
        }
        return false;
    }
    int count() const { return count_; }
    // The right end of the line in strip units (0..100; past 100 for a longer file).
    double extent() const { return expected_ > 0 ? count_ * 100.0 / expected_ : 0.0; }

private:
    int every_;
    int expected_;
    int count_;
    int steps_ = 0;
};

} // namespace trelkin
