#pragma once
// A small reader of the reference CSV files: one header row, fields separated by
// commas, a field quoted only when it holds a comma or a quote ("" inside quotes
// stands for one quote), lines ended by LF.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace trelkin::faagen {

class CsvTable {
public:
    // Throws Failure when the file cannot be read or a row is malformed.
    static CsvTable read(const std::filesystem::path& file);

    std::size_t rows() const { return rows_.size(); }
    // The field of `row` under the header `name`. Throws Failure for an unknown name.
    const std::string& field(std::size_t row, std::string_view name) const;

private:
    std::string name_;
    std::map<std::string, std::size_t, std::less<>> columns_;
    std::vector<std::vector<std::string>> rows_;
};

} // namespace trelkin::faagen
