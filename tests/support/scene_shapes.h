/*
 * Holds a fixed table of expected values, one row per scene, built on the first call and handed
 * out read-only, so a test can set real story data against it. Nothing here reads the game or
 * checks the rows against each other. A row's choice points and redirects refer to that same row's
 * lines, and together they describe how its talk branches and loops back. Rows are filled by
 * position, so the field order of both structs is part of the table's format.
 */
#pragma once
// The story's scenes as the game expects them: number, title, line count, choice points, redirects and the
// English speakers who may talk in each.

#include <string>
#include <vector>

namespace qm::test {

struct ChoicePoint {
    // The slot is a label, not an index into the choices: scene 12 uses slots 2 and 3 with no 1,
    // and scene 40 has only slot 2.
    int slot, line;
    std::vector<int> targets;
};

struct SceneShape {
    // Matches the number that opens the title. It is the key to find a row by, since positions
    // drift away from it.
    int number;
    // Points at a string literal, so it stays valid for the whole run, but == between two of these
    // compares addresses; make one a std::string to compare text. Trailing blanks, stars and wide
    // spaces are part of the value.
    const char* title;
    // Lines count from 1, so this is also the last valid line: scene 9 has 12 lines and a choice
    // target of 12.
    int lines;
    std::vector<ChoicePoint> choices;
    // Pairs of a line and the line it leads to. In scene 25 the choice at 15 can go to 17, then
    // {17, 19} and {19, 15} bring the talk back to the choice; its other target, 16, has no
    // redirect.
    std::vector<std::pair<int, int>> redirects;
    // A joint name such as "Vuve & Vizo" is an entry of its own beside the single names.
    std::vector<std::string> speakers;
};

// Being inline, it shares one table among all the sources that include it, and references into the
// table may be kept.
inline const std::vector<SceneShape>& sceneShapes() {
    // Numbers rise but skip 26, 46 to 50, 55 to 59 and 87, so shapes[24] is scene 25 while
    // shapes[25] is scene 27.
    static const std::vector<SceneShape> shapes = {
        {1, "1. Prologue★", 27, {}, {}, {"Annoucement", "", "???"}},
        {2, "2. Day 1 - Part 1 (Vuve.WakeUp)", 39, {{1, 16, {17}}}, {}, {"Vuve", "Yume", "???"}},
        {3, "3. Day 1 - Part 2 (Vizo.Start)", 76, {{1, 4, {5}}}, {}, {"???", "Vuve", "Vizo", "Clerk"}},
        {4, "4. Day 1 - Part 3 (Power.off)", 37, {{1, 31, {32, 35}}}, {{35, 36}, {36, 37}}, {"Vizo", "Vuve"}},
        {5, "5. Day 1 - Part 4 (Find.CD)", 6, {}, {}, {"Vizo", "Vuve"}},
        {6, "6. Day 1 - Part 5 (NULL.Attack)", 11, {}, {}, {"Vuve", "Vizo", "NULL"}},
        {7, "7. Day 1 - Part 6 (Window.Heal)", 6, {}, {}, {"Vizo", "Vuve"}},
        {8, "8. Day 1 - Part 7★  (Put.CD in)", 9, {}, {}, {"Vizo", "Vuve"}},
        {9, "9. Day 1 - Part 8 (Vizo.Small Talk) ", 12, {{1, 2, {3, 6, 9, 12}}}, {{6, 2}, {9, 2}, {12, 2}}, {"Vizo"}},
        {10, "10. Day 1 - Part 9 (End)", 18, {}, {}, {"Vuve", "Vizo"}},
        {11, "11. Rava Stage - Part 1", 28, {{1, 12, {18, 13}}}, {{18, 19}}, {"Vuve", "Rava"}},
        {12, "12. Rava Stage★ - Part 2 (Vizo.Talk)", 10, {{2, 6, {7, 10}}, {3, 9, {7, 10}}}, {}, {"Vizo", "Vuve"}},
        {13, "13. Rava Stage - Part 3 (Find.Rava)", 7, {}, {}, {"Rava", "Vuve"}},
        {14, "14. Rava Stage - Part 4 (Rava.Small Talk)", 1, {}, {}, {"Rava"}},
        {15, "15. Rava Stage - Part 5 (Vizo.Small Talk)", 2, {}, {}, {"Vizo"}},
        {16, "16. Rava Stage★ - Part 6", 29, {}, {}, {"Vizo", "Vuve", "Rava"}},
        {17, "17. Rava Stage - Part 7 (Vizo.Tutorial)", 3, {}, {}, {"Vizo"}},
        {18, "18. Rava Stage - Part 8", 18, {}, {}, {"Vuve", "Vizo", "Rava"}},
        {19, "19. Day 2 - Part 1", 35, {}, {}, {"Vizo", "Vuve"}},
        {20, "20. Day 2 - Part 2", 3, {}, {}, {"Vizo"}},
        {21, "21. Day 2 - Part 3", 25, {}, {}, {"Vizo", "Vuve", "Vuve & Vizo"}},
        {22, "22. Lemo Stage★ - Part 1", 32, {}, {}, {"Vuve", "Vizo", "Juli", "???"}},
        {23, "23. Lemo Stage - Part 2", 4, {}, {}, {"Lemo", "Vuve"}},
        {24, "24. Lemo Stage - Part 3★★", 11, {}, {}, {"Juli", "Vuve"}},
        {25,
         "25. Lemo Stage - Part 4",
         88,
         {{1, 15, {16, 17}}},
         {{17, 19}, {19, 15}},
         {"Vuve", "Zado", "Zado's Father", "Rava", "", "Juli", "Lemo", "_"}},
        {27, "27. Day 3 - Part 1", 11, {}, {}, {"Vuve", "Vizo"}},
        {28, "28. Day 3 - Part 2 (Vizo.Small Talk)", 1, {}, {}, {"Vizo"}},
        {29, "29. Day 3 - Part 3 (Vuve.Mirror)", 3, {}, {}, {"Vuve"}},
        {30, "30. Day 3 - Part 4", 88, {}, {}, {"Vuve", "Vizo", "Student", "???", "Zado", "Student 2", "Student 3"}},
        {31, "31. Zado Battle - Start ", 16, {}, {}, {"Vizo", "Vuve", "Zado", "Vuve & Vizo"}},
        {32, "32. Zado Battle - Win", 5, {}, {}, {"Zado", "Vizo"}},
        {33, "33. Day 4 - Part 1 ", 32, {}, {}, {"Vuve", "Vizo"}},
        {34, "34. Day 4 - Part 2 (Mirror)", 4, {}, {}, {"Vuve"}},
        {35, "35. Day 4 - Part 3 (End)", 3, {}, {}, {"Vuve"}},
        {36, "36. Vizo Boss - Start", 23, {}, {}, {"Vizo", "Vuve"}},
        {37, "37. Vizo Boss - Win", 89, {{1, 55, {78, 56}}}, {}, {"Vuve", "Lemo", "Rava", "Vizo"}},
        {38, "38. Day 5 - Part 1", 5, {}, {}, {"Vuve", "Message"}},
        {39, "39. Day 5 - Part 2 (Mirror)", 6, {}, {}, {"Vuve", "NULL", "..."}},
        {40, "40. Day 5 - Part 3 ", 93, {{2, 44, {71, 45}}}, {}, {"NULL", "Vuve", "???"}},
        {41, "41. NULL Boss - Start", 4, {}, {}, {"NULL", "Vuve"}},
        {42, "42. Null Boss - Win ★", 25, {}, {}, {"NULL", "Vuve"}},
        {43, "43. Last Day★", 84, {}, {}, {"Vuve", "Rava", "Lemo", "Yume", "NULL", "Lemo & Rava"}},
        {44, "44. Last Day2", 36, {}, {}, {"Lemo", "??", "NULL", "Student 1", "Student 2", "Student 3", "_", ""}},
        {45, "45. Soul - Vizo talk", 5, {}, {}, {"Vizo"}},
        {51, "51. Day1 - Memory1★", 62, {}, {}, {"Young Rava", "Young Lemo", "Young Vuve", "Vuve", "Vizo", "Rava"}},
        {52, "52. Day2 - Memory2", 68, {}, {}, {"Zado", "Vuve", "Vizo"}},
        {53, "53. Day3 - Memory3", 38, {}, {}, {"Vuve", "Zado", "Student 3", "Student 2", "Vizo", "Students"}},
        {54, "54. Day4 - Memory4★", 73, {}, {}, {"Juli", "Young Vuve", "Young Lemo", "Vuve", "???"}},
        {60, "60. God talk + Ramunade★", 28, {}, {}, {"", "???"}},
        {61, "61. EX Stages Start★", 5, {}, {}, {"?"}},
        {62, "62. EX Stages 2", 1, {}, {}, {"Vuve"}},
        {63, "63. EX Stages 3", 4, {}, {}, {"Vuve"}},
        {64, "64. EX Stages 4　★", 2, {}, {}, {"Vuve"}},
        {65, "65. EX Endrooms 1　★", 6, {}, {}, {"Vuve", ""}},
        {66, "66. EX Endrooms 2", 2, {}, {}, {"Vuve"}},
        {67, "67. EX Endless Loop 1", 4, {}, {}, {"Vuve"}},
        {68, "68. EX Endless Loop 2", 4, {}, {}, {"Vuve"}},
        {69, "69. NULL EX★", 24, {}, {}, {"NULL", "Vuve"}},
        {70, "70. Secret Ending★", 56, {}, {}, {"NULL", "Vuve", "???", "Pellow", "Tovi", "Dravik", "Karvel", ""}},
        {71, "71. Ramunade 1", 6, {}, {}, {"???"}},
        {72, "72. Ramunade 2", 6, {{1, 2, {3, 4, 5, 6}}}, {{4, 2}, {5, 2}, {6, 2}}, {"???"}},
        {73, "73. Ramunade 3", 10, {}, {}, {"???"}},
        {74, "74. Ramunade 4★", 34, {}, {}, {"???", "Tovi", "Karvel"}},
        {75, "75. Find Comrade 1", 2, {}, {}, {"Tobrin"}},
        {76, "76. Find Comrade 2", 2, {}, {}, {"Snowmalo"}},
        {77, "77. Find Comrade 3", 2, {}, {}, {"Dubby"}},
        {78, "78. Find Comrade 4", 2, {}, {}, {"Beary"}},
        {79, "79. Find Comrade 5　C", 4, {}, {}, {"Whaley"}},
        {80, "80. End Portal Join　C", 6, {}, {}, {""}},
        {81, "81. Quell_Log_01", 5, {}, {}, {"Yume"}},
        {82, "82. Quell_Log_02★", 6, {}, {}, {"Shiro"}},
        {83, "83. Quell_Log_03★", 8, {}, {}, {"Shiro"}},
        {84, "84. Quell_Log_04", 13, {}, {}, {""}},
        {85, "85. Quell_Log_05　★", 11, {}, {}, {"Shiro", ""}},
        {86, "86. Quell_Log_06", 38, {}, {}, {"Shiro", "Yume", "_"}},
        {88, "88. Find Zado Diary★", 13, {}, {}, {"Vuve"}},
        {89, "89. Vuve Join Roof", 5, {}, {}, {"Vuve"}},
        {90, "90. Night 6★", 1, {}, {}, {""}},
    };
    return shapes;
}

}  // namespace qm::test
