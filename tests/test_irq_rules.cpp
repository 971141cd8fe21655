// The interrupt row's rule on its own: which jumper shows which port, and what
// each port's list names, after one step from a given row.
#include "cardmodel/IrqRules.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// A row written as 11 characters for jumpers 1 to 11 ('.' open, 'A' port A's
// cap, 'B' port B's cap) and the two lists' items.
TIrqRow Row(const std::string &caps, int listA, int listB)
{
    TIrqRow row;
    for (int k = 1; k <= IrqJumperCount; ++k) {
        const char c = caps.at(size_t(k - 1));
        row.States[k] = c == 'A' ? IrqPortA : c == 'B' ? IrqPortB : jsOpen;
    }
    row.ListA = listA;
    row.ListB = listB;
    return row;
}

std::string Caps(const TIrqRow &row)
{
    std::string caps;
    for (int k = 1; k <= IrqJumperCount; ++k)
        caps += row.States[k] == IrqPortA ? 'A' : row.States[k] == IrqPortB ? 'B' : '.';
    return caps;
}

struct Step
{
    const char *name;
    const char *before;
    int listA, listB;
    // A jumper's new state (jumper > 0), or a list's choice (port, item).
    int jumper;
    char state; // for a jumper: '.', 'A' or 'B'
    char port;  // for a list: 'A' or 'B'
    int item;
    const char *after;
    int afterA, afterB;
};

std::ostream &operator<<(std::ostream &os, const Step &s)
{
    return os << s.name;
}

class IrqRule : public ::testing::TestWithParam<Step>
{
};

TEST_P(IrqRule, OneStepLeavesOneLinePerPortAndListsNamingThem)
{
    const Step &s = GetParam();
    TIrqRow row = Row(s.before, s.listA, s.listB);
    if (s.jumper > 0) {
        row.States[s.jumper] = s.state == 'A' ? IrqPortA : s.state == 'B' ? IrqPortB : jsOpen;
        IrqJumperChanged(row, s.jumper);
    } else {
        IrqListChosen(row, s.port == 'A' ? IrqPortA : IrqPortB, s.item);
    }
    EXPECT_EQ(Caps(row), s.after);
    EXPECT_EQ(row.ListA, s.afterA);
    EXPECT_EQ(row.ListB, s.afterB);
    EXPECT_EQ(IrqPortLine(row, IrqPortA), row.ListA);
    EXPECT_EQ(IrqPortLine(row, IrqPortB), row.ListB);
}

// clang-format off
const Step Steps[] = {
    // name                       before        A  B  jumper state port item  after         A  B
    {"CapToPortBNamesIt",          "...........", 0, 0, 4, 'B', 0, 0, "...B.......", 0, 4},
    {"CapToPortANamesIt",          "...B.......", 0, 4, 4, 'A', 0, 0, "...A.......", 4, 0},
    {"FreedLineClearsItsList",     "...A.......", 4, 0, 4, '.', 0, 0, "...........", 0, 0},
    {"FreeingKeepsTheOtherPort",   "A...B......", 1, 5, 1, '.', 0, 0, "....B......", 0, 5},
    {"NewCapMovesThePortsOldOne",  "A...B......", 1, 5, 3, 'B', 0, 0, "A.B........", 1, 3},
    {"CapOverOtherPortsLineFrees", "......B....", 0, 7, 7, 'A', 0, 0, "......A....", 7, 0},
    {"LastJumperServesPortA",      "B..........", 0, 1, 11, 'A', 0, 0, "B.........A", 11, 1},
    {"ListMovesPortA",             "..A........", 3, 0, 0, 0, 'A', 7, "......A....", 7, 0},
    {"ListTakesOtherPortsLine",    ".......B...", 0, 8, 0, 0, 'A', 8, ".......A...", 8, 0},
    {"NoneOpensOnlyThatPort",      "A....B.....", 1, 6, 0, 0, 'B', 0, "A..........", 1, 0},
    {"SameLineAgainChangesNothing", "A....B.....", 1, 6, 0, 0, 'A', 1, "A....B.....", 1, 6},
    {"ItemOutOfRangeIsIgnored",    "A....B.....", 1, 6, 0, 0, 'A', 12, "A....B.....", 1, 6},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Steps, IrqRule, ::testing::ValuesIn(Steps),
                         [](const auto &info) { return std::string(info.param.name); });

// The lists offer the row's lines by name, and every item maps back to its line.
TEST(IrqRowLines, ListItemsNameTheRowsLinesInJumperOrder)
{
    EXPECT_EQ(IrqListItems(), (QStringList{"None", "IRQ2", "IRQ3", "IRQ4", "IRQ5", "IRQ6", "IRQ7",
                                           "IRQ10", "IRQ11", "IRQ12", "IRQ14", "IRQ15"}));
    for (int item = 0; item <= IrqJumperCount; ++item)
        EXPECT_EQ(IrqText(IrqLineOfItem(item)), IrqListItems().at(item)) << item;
    for (const int outside : {-1, IrqJumperCount + 1})
        EXPECT_EQ(IrqLineOfItem(outside), std::nullopt) << outside;
    EXPECT_EQ(IrqHeaderName(7), "J10");
    EXPECT_EQ(IrqHeaderName(10), "J9");
}

// The row drawn for two lines is the row whose rule reads them back.
TEST(IrqRowLines, RowShowingTwoLinesReadsThemBack)
{
    const TIrqRow row = IrqRowShowing(5, 15);
    EXPECT_EQ(Caps(row), "...A......B");
    EXPECT_EQ(row.ListA, 4);
    EXPECT_EQ(row.ListB, 11);
    EXPECT_EQ(IrqLineOfItem(IrqPortLine(row, IrqPortA)), 5);
    EXPECT_EQ(IrqLineOfItem(IrqPortLine(row, IrqPortB)), 15);
    EXPECT_EQ(IrqRowShowing(std::nullopt, std::nullopt), TIrqRow{});
}

} // namespace
