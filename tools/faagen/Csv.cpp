/*
 * Reads a CSV file into a table whose first record names the columns. parseRecord scans one record
 * from a shared position, and read calls it until the text runs out. Every later record must have
 * as many fields as the header, and field looks up a value by header name.
 */
#include "Csv.h"

#include "common/Failure.h"
#include "common/FileText.h"

namespace trelkin::faagen {

namespace {

// Splits one record starting at `pos`; leaves `pos` after its line end.
std::vector<std::string> parseRecord(const std::string& text, std::size_t& pos, const std::string& fileName) {
    std::vector<std::string> fields;
    std::string field;
    bool quoted = false;
    bool wasQuoted = false;
    // A quote opens quoting only at the start of a field, once per field. A quote anywhere else is
    // kept as text, and characters after a closing quote are appended unquoted, so "a"b reads as
    // ab. Inside quotes, CR and LF are kept.
    while (pos < text.size()) {
        const char c = text[pos++];
        if (quoted) {
            if (c == '"') {
                if (pos < text.size() && text[pos] == '"') {
                    field += '"';
                    ++pos;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == '"' && field.empty() && !wasQuoted) {
            quoted = wasQuoted = true;
        } else if (c == ',') {
            fields.push_back(std::move(field));
            field.clear();
            wasQuoted = false;
        } else if (c == '\n') {
            break;
        } else if (c != '\r') {
            field += c;
        }
    }
    if (quoted) throw Failure("Unclosed quote in " + fileName);
    fields.push_back(std::move(field));
    return fields;
}

} // namespace

CsvTable CsvTable::read(const std::filesystem::path& file) {
    CsvTable table;
    table.name_ = file.filename().string();
    const std::string text = readWholeFile(file);
    std::size_t pos = 0;
    const std::vector<std::string> header = parseRecord(text, pos, table.name_);
    // A repeated header name ends up pointing at its last column.
    for (std::size_t i = 0; i < header.size(); ++i) table.columns_[header[i]] = i;
    while (pos < text.size()) {
        std::vector<std::string> row = parseRecord(text, pos, table.name_);
        // Records are counted from 1 with the header as 1, so the first data record is reported as
        // row 2.
        if (row.size() != header.size())
            throw Failure(table.name_ + ": row " + std::to_string(table.rows_.size() + 2) + " has " +
                          std::to_string(row.size()) + " fields");
        table.rows_.push_back(std::move(row));
    }
    return table;
}

const std::string& CsvTable::field(std::size_t row, std::string_view name) const {
    const auto it = columns_.find(name);
    if (it == columns_.end()) throw Failure(name_ + " has no column " + std::string(name));
    return rows_.at(row)[it->second];
}

} // namespace trelkin::faagen
