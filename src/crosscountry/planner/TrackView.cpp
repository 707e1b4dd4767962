#include "crosscountry/planner/TrackView.h"

namespace trelkin::planner {

double courseFromLabel(std::string_view label) {
    const size_t unit = label.find("deg");
    const std::string number = trim(label.substr(0, unit));
    return number.empty() ? 0.0 : parseNumber(number);
}

} // namespace trelkin::planner
