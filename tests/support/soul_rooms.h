#pragma once
// The Soul Dream's nine rooms as the tests walk them: the doors that stand in each.

#include <map>
#include <vector>

namespace qm::test {

inline const std::map<int, std::vector<int>> kSoulDoors{
    {1, {1, 3}},
    {2, {6, 9, 15, 18}},
    {3, {2, 5, 7, 17}},
    {4, {8, 10, 11, 13}},
    {5, {16, 21, 26, 27}},
    {6, {4, 19, 23, 25}},
    {7, {14, 20, 22, 24}},
    {8, {12}},
    {9, {28}},
};

}  // namespace qm::test
