/*
 * Parses and builds the comma-separated items of the data files. ItemReader walks one string with
 * a position and treats a comma and any line end as the same separator, so items are taken as a
 * stream whatever lines they stand on. A comma as the final character sets a flag that yields one
 * more empty item. RecordWriter appends items to a single line, putting a comma before every item
 * but the first.
 */
#include "common/ItemLine.h"

#include "common/Failure.h"
#include "common/FileText.h"
#include "common/NumberText.h"

namespace trelkin {

ItemReader::ItemReader(std::string content) : data_(std::move(content)) {}

ItemReader ItemReader::fromFile(const std::filesystem::path& path) { return ItemReader(readWholeFile(path)); }

bool ItemReader::atLineEnd() const { return pos_ < data_.size() && (data_[pos_] == '\r' || data_[pos_] == '\n'); }

// Consumes the comma or the line end (CR LF, LF or CR) that ends an item.
void ItemReader::consumeSeparator() {
    if (pos_ >= data_.size()) return;
    if (data_[pos_] == ',') {
        ++pos_;
        // With "a," the reader returns "a" and then one empty item, and atEnd stays false until
        // that item is taken.
        if (pos_ >= data_.size()) pendingEmpty_ = true;
        return;
    }
    if (data_[pos_] == '\r') {
        ++pos_;
        if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
        return;
    }
    if (data_[pos_] == '\n') ++pos_;
}

Item ItemReader::next() {
    if (pendingEmpty_) {
        pendingEmpty_ = false;
        return {};
    }
    if (pos_ >= data_.size()) throw Failure("Input past end of file");
    while (pos_ < data_.size() && (data_[pos_] == ' ' || data_[pos_] == '\t')) ++pos_;
    Item item;
    if (pos_ < data_.size() && data_[pos_] == '"') {
        item.quoted = true;
        // A quote inside a text has no escape, so the item ends at the next double quote; an
        // unclosed quote takes the rest of the file as its text.
        const size_t close = data_.find('"', pos_ + 1);
        const size_t end = close == std::string::npos ? data_.size() : close;
        item.text = data_.substr(pos_ + 1, end - pos_ - 1);
        pos_ = close == std::string::npos ? data_.size() : close + 1;
        // Anything between the closing quote and the separator is dropped.
        while (pos_ < data_.size() && data_[pos_] != ',' && !atLineEnd()) ++pos_;
    } else {
        const size_t start = pos_;
        while (pos_ < data_.size() && data_[pos_] != ',' && !atLineEnd()) ++pos_;
        item.text = trim(std::string_view(data_).substr(start, pos_ - start));
    }
    consumeSeparator();
    return item;
}

std::string ItemReader::readText() { return next().text; }

double ItemReader::readNumber() { return itemNumber(next().text); }

float ItemReader::readSingle() { return itemSingle(next().text); }

double itemNumber(std::string_view itemText) { return trim(itemText).empty() ? 0.0 : parseNumber(itemText); }

float itemSingle(std::string_view itemText) { return trim(itemText).empty() ? 0.0f : parseSingle(itemText); }

void RecordWriter::separate() {
    if (!first_) line_ += ',';
    first_ = false;
}

RecordWriter& RecordWriter::text(std::string_view value) {
    separate();
    line_ += '"';
    // The reader ends a quoted item at its next double quote, so a double quote written inside
    // would split the item.
    for (char c : value) line_ += (c == '"') ? '\'' : c;
    line_ += '"';
    return *this;
}

RecordWriter& RecordWriter::number(double value) {
    separate();
    line_ += formatNumber(value);
    return *this;
}

RecordWriter& RecordWriter::single(float value) {
    separate();
    line_ += formatSingle(value);
    return *this;
}

RecordWriter& RecordWriter::bare(std::string_view value) {
    separate();
    line_ += value;
    return *this;
}

// Reads back as an empty, unquoted item.
RecordWriter& RecordWriter::unset() {
    separate();
    return *this;
}

} // namespace trelkin
