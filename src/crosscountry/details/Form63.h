#pragma once
// "Selected Details": the full description of every point picked in the enlargement's
// lists, one block under the other. A click on a block's last line makes the point the
// route plan's arrival; a click on an elevation or runway line opens the airport surface
// calculations.
#include "platform/Form.h"

#include <string>
#include <vector>

class QListWidget;

namespace trelkin {

class Form63 : public Form {
    Q_OBJECT
public:
    Form63();
    void append(const std::vector<std::string>& lines);
    void List1_Click();

private:
    QListWidget* detailsList_ = nullptr;
};

} // namespace trelkin
