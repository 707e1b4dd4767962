#pragma once
// The windows around the landing-site search: its result list "Local Airports", the list
// "Local Airport Data" that clicks on the plot fill, and its help text.
#include "platform/Form.h"

class QListWidget;

namespace trelkin {

// "Local Airports": every search rebuilds its list.
class Form48 : public Form {
    Q_OBJECT
public:
    Form48();
    void List1_Click();

private:
    QListWidget* resultList_ = nullptr;
};

// "Local Airport Data": every airport under a click on the plot is added below the ones
// before; the list is never emptied.
class Form60 : public Form {
    Q_OBJECT
public:
    Form60();
    void List1_Click();

private:
    QListWidget* resultList_ = nullptr;
};

// "Hint/Help City and Airport Search Function".
class Form51 : public Form {
    Q_OBJECT
public:
    Form51();
};

} // namespace trelkin
