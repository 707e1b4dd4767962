// The record syntax: any bytes read as items, and the items written back as one record
// read again as the same items. Each item read as a number is finite or refused.
#include "FuzzSupport.h"

#include <vector>

using namespace trelkin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string content = fuzz::text(data, size);
    std::vector<Item> items;
    ItemReader reader(content);
    while (!reader.atEnd()) items.push_back(reader.next());

    ItemReader numbers(content);
    for (std::size_t i = 0; i < items.size(); ++i) {
        double value = 0;
        if (!fuzz::refuses([&] { value = i % 2 ? numbers.readNumber() : numbers.readSingle(); }))
            fuzz::checkFinite(value, "an item read as a number");
    }
    fuzz::check(numbers.atEnd(), "reading as numbers took another number of items");

    // A bare item is written bare: its text begins with neither a blank nor a quote and
    // holds no separator, so it reads back as it stands.
    RecordWriter writer;
    for (const Item& item : items) item.quoted ? writer.text(item.text) : writer.bare(item.text);
    if (items.empty()) return 0;
    const std::vector<Item> back = fuzz::itemsOfLine(writer.line());
    fuzz::check(back.size() == items.size(), "items written as one record read back as another number of items",
                writer.line());
    for (std::size_t i = 0; i < items.size(); ++i) {
        fuzz::check(back[i].quoted == items[i].quoted, "an item read back quoted otherwise", writer.line());
        const std::string expected = items[i].quoted ? fuzz::asStored(items[i].text) : items[i].text;
        fuzz::check(back[i].text == expected, "an item read back as another text",
                    items[i].text + " / " + back[i].text);
    }
    return 0;
}
