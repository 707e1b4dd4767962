/*
 * Works out total weight and centre of gravity from the seven components' weight and arm texts.
 */
#include "planningforms/WeightBalance.h"

namespace trelkin::weightbalance {

Balance calculateBalance(const std::array<ComponentTexts, kComponents>& components) {
    double moment = 0, total = 0;
    for (const ComponentTexts& c : components) {
        const double weight = boxValue(c.weight);
        moment += weight * boxValue(c.arm);
        total += weight;
    }
    Balance balance;
    balance.totalWeight = total;
    balance.positive = total > 0;
    // Divides only by a positive total, so an empty sheet gives no centre of gravity. For example,
    // 1500 lb at arm 80 and 200 lb at arm 100 give 140000 / 1700 = 82.35.
    if (balance.positive) {
        balance.centreOfGravity = hundredths(moment / total);
        balance.shownWeight = hundredths(total);
    }
    return balance;
}

} // namespace trelkin::weightbalance
