#include "DbfFixture.h"
#include "dbf/Repair.h"

#include <chrono>
#include <csignal>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

using namespace kw::dbf;
using namespace kw::dbf::test;

namespace {

// The child appends rows numbered from `next`, deletes every third one and packs every few
// operations, reporting on the pipe each step it has committed: "A n" appended, "d n" about
// to delete, "D n" deleted.
[[noreturn]] void workUntilKilled(const std::string& folder, int next, int pipeOut) {
    auto report = [pipeOut](char what, int n) {
        const std::string line = std::string(1, what) + " " + std::to_string(n) + "\n";
        if (::write(pipeOut, line.data(), line.size()) < 0)
            _exit(3);
    };
    try {
        Table t;
        t.Open(folder, "praca.dbf", {.exclusive = true});
        t.IndexName("KOD");
        for (int n = next;; ++n) {
            t.Append();
            t.SetNumber("KOD", n);
            t.SetText("NAZWAD1", "Wiersz " + std::to_string(n));
            t.Post();
            t.Commit();
            report('A', n);
            if (n % 3 == 0) {
                report('d', n);
                t.Seek(std::to_string(n));
                t.Delete();
                t.Commit();
                report('D', n);
            }
            if (n % 5 == 0)
                t.Pack();
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "child: %s\n", e.what());
        _exit(2);
    }
}

class CrashTest : public DbfTest {};

TEST_F(CrashTest, KilledAppendsAndPacksKeepEveryCommittedRow) {
    Table::Create(folder(), "praca.dbf", historySchema());
    {
        Table t;
        t.Open(folder(), "praca.dbf", {.exclusive = true});
        t.IndexTag("", "KOD", "KOD");
    }
    std::map<int, bool> committed; // row number -> may be gone (a delete was under way)
    std::set<int> unreported;
    std::mt19937 random(12345);
    int next = 1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(12);
    int kills = 0;
    while (std::chrono::steady_clock::now() < deadline && kills < 200) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            workUntilKilled(folder(), next, fds[1]);
        }
        ::close(fds[1]);
        ::usleep(static_cast<useconds_t>(std::uniform_int_distribution<int>(2000, 40000)(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself";
        ++kills;
        std::string reports;
        char buffer[4096];
        for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
            reports.append(buffer, static_cast<size_t>(n));
        ::close(fds[0]);
        std::istringstream lines(reports);
        char what;
        int n;
        while (lines >> what >> n) {
            if (what == 'A')
                committed[n] = false;
            else if (what == 'd')
                committed[n] = true;
            else
                committed.erase(n);
            next = std::max(next, n + 1);
        }
        unreported.insert(next++); // a row appended but not reported may exist with this number

        // A kill between an appended row and its count, or inside the row, leaves a file that
        // opens as damaged or ends in a cut record; the repair keeps every whole row.
        bool refused = false;
        try {
            Table probe;
            probe.Open(folder(), "praca.dbf");
        } catch (const Error& e) {
            ASSERT_EQ(e.kind(), ErrorKind::Damaged) << e.what();
            refused = true;
        }
        const Recount recount = RepairRecordCount(file("praca.dbf"));
        ASSERT_TRUE(recount.changed || !refused);

        Table t;
        t.Open(folder(), "praca.dbf");
        std::map<int, int> seen;
        for (t.First(); !t.Eof(); t.Next())
            ++seen[static_cast<int>(t.GetNumber("KOD"))];
        for (const auto& [row, mayBeGone] : committed) {
            if (!mayBeGone) {
                ASSERT_EQ(seen[row], 1) << "committed row " << row << " after kill " << kills;
            }
        }
        for (const auto& [row, times] : seen) {
            ASSERT_EQ(times, 1) << "row " << row;
            ASSERT_TRUE(committed.count(row) || unreported.count(row)) << "unknown row " << row;
        }
        t.IndexName("KOD");
        EXPECT_EQ(t.Count(), seen.size());
        std::size_t inIndex = 0;
        for (t.First(); !t.Eof(); t.Next())
            ++inIndex;
        ASSERT_EQ(inIndex, seen.size()) << "the index disagrees after kill " << kills;
    }
    EXPECT_GT(committed.size(), 10u);
}

} // namespace
