// Commands by id: handlers, state handlers, and the states of commands nobody handles.
#include "CommandTable.h"

#include <gtest/gtest.h>

TEST(CommandTable, RunsTheHandlerOfTheIdAndReportsIdsWithoutOne) {
    CommandTable table;
    int runs = 0;
    table.OnCommand(7, [&] { ++runs; });
    EXPECT_TRUE(table.Execute(7));
    // The return value is the only sign that an id had no handler: nothing is run for 8, so the
    // count below stays at 1.
    EXPECT_FALSE(table.Execute(8));
    EXPECT_EQ(runs, 1);
}

TEST(CommandTable, CommandWithoutHandlerIsDisabledAndOneWithAHandlerEnabled) {
    CommandTable table;
    table.OnCommand(7, [] {});
    EXPECT_TRUE(table.State(7).IsEnabled());
    EXPECT_FALSE(table.State(8).IsEnabled());
    // A command with a handler but no state handler is enabled and carries no check mark.
    EXPECT_FALSE(table.State(7).IsChecked());
}

TEST(CommandTable, StateHandlerSetsEnabledAndCheckMark) {
    CommandTable table;
    bool on = false;
    table.OnCommand(7, [] {});
    // The handler captures the flag by reference and State consults it on each call, so changing
    // the flag is enough to change the next answer, with no second registration.
    table.OnUpdateCommandUI(7, [&](CCmdUI& ui) {
        ui.Enable(on);
        ui.SetCheck(on);
    });
    EXPECT_FALSE(table.State(7).IsEnabled());
    on = true;
    EXPECT_TRUE(table.State(7).IsEnabled());
    EXPECT_TRUE(table.State(7).IsChecked());
    EXPECT_EQ(table.State(7).Id(), 7);
}

TEST(CommandTable, LaterRegistrationReplacesTheEarlierHandler) {
    CommandTable table;
    std::string ran;
    table.OnCommand(7, [&] { ran = "first"; });
    table.OnCommand(7, [&] { ran = "second"; });
    table.Execute(7);
    EXPECT_EQ(ran, "second");
}
