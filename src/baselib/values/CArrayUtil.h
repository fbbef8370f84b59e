#pragma once

// Shuffled copies of lists. Every order is equally likely.

#include <QRandomGenerator>

#include <algorithm>

namespace baselib {

class CArrayUtil {
public:
    // By swapping.
    template <class List>
    static List randomArr(List arr) {
        std::shuffle(arr.begin(), arr.end(), *QRandomGenerator::global());
        return arr;
    }

    // By moving one element after another from the unshuffled front to the end.
    template <class List>
    static List randomArr1(List arr) {
        for (auto left = static_cast<int>(arr.size()); left > 0; --left) {
            const auto drawn = arr.begin() + QRandomGenerator::global()->bounded(left);
            std::rotate(drawn, drawn + 1, arr.end());
        }
        return arr;
    }

    // By drawing the elements into a new list.
    template <class List>
    static List randomArr2(List arr) {
        List shuffled;
        for (auto left = static_cast<int>(arr.size()); left > 0; --left) {
            const auto drawn = arr.begin() + QRandomGenerator::global()->bounded(left);
            shuffled.push_back(*drawn);
            arr.erase(drawn);
        }
        return shuffled;
    }
};

} // namespace baselib
