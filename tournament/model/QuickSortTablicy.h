#pragma once

#include <utility>

// The quicksort of the player and team arrays. The order in which it leaves equal elements
// decides pairings and standings, so every array sorts with this one routine. Cmp(a, b) is
// negative when a comes first; the scans stop at the range's ends even when the comparator
// is not a strict order.
template <typename T, typename Cmp> void QuickSortTablicy(T** items, int low, int high, const Cmp& cmp)
{
    while (low < high) {
        T* pivot = items[(low + high) / 2];
        int i = low;
        int j = high;
        bool zamiana = false;
        do {
            while (i <= high && cmp(items[i], pivot) < 0) {
                ++i;
            }
            while (j >= low && cmp(items[j], pivot) > 0) {
                --j;
            }
            if (i <= j) {
                std::swap(items[i], items[j]);
                zamiana = true;
                ++i;
                --j;
            }
        } while (i <= j);
        // A strict order always swaps at least at the pivot. Without a swap the comparator
        // does not rank the pivot equal to itself, and the range is left as it is.
        if (!zamiana) {
            return;
        }
        if (low < j) {
            QuickSortTablicy(items, low, j, cmp);
        }
        low = i;
    }
}
