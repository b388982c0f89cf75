/*
 * Checks locking across processes. A forked child keeps histoper.dbf open in shared mode while the
 * parent tries to open it exclusively. Two pipes order the steps: the child writes to `ready` once
 * it holds the table and then waits on `release`. This makes the refused exclusive open happen
 * while the child holds the table, and the final exclusive open happen only after the child has
 * exited.
 */
#include "DbfFixture.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kw::dbf;
using namespace kw::dbf::test;

namespace {

class LockTest : public DbfTest {};

// Another process holds the table open until the parent writes to the pipe.
TEST_F(LockTest, ExclusiveOpeningIsRefusedWhileAnotherProcessHoldsTheTable) {
    historyWith({{"A", "20240101", 1}}).Close();
    int ready[2], release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Table t;
        t.Open(folder(), "histoper.dbf");
        char c = 'r';
        // Any failure on either pipe makes the child exit with 1, which the WEXITSTATUS check in
        // the parent reports.
        if (::write(ready[1], &c, 1) != 1 || ::read(release[0], &c, 1) != 1)
            _exit(1);
        // _exit ends the forked copy of the test runner without running destructors or exit
        // handlers, and the table closes as the process ends.
        _exit(0);
    }
    char c;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    Table t;
    try {
        t.Open(folder(), "histoper.dbf", {.exclusive = true});
        ADD_FAILURE() << "exclusive opening granted";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "Tabela histoper.dbf jest używana przez innego użytkownika.");
    }
    // A shared open is still allowed beside the child's open handle.
    t.Open(folder(), "histoper.dbf"); // shared use goes on
    t.Close();
    ASSERT_EQ(::write(release[1], &c, 1), 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // Once waitpid returns the child is gone, so the exclusive open must now succeed.
    t.Open(folder(), "histoper.dbf", {.exclusive = true});
    EXPECT_TRUE(t.Active());
    for (int fd : {ready[0], ready[1], release[0], release[1]})
        ::close(fd);
}

} // namespace
