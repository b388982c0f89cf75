// The table engine on a generated history of 100 000 and 1 000 000 rows: opening with the DATA
// tag, a name seek, a one-month range count, appends and pack; dbfread's full read of the same
// files is timed beside them.
#include "dbf/Table.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

using namespace kw::dbf;

namespace {

// The 30 columns of the history table; appendHistoryRow sets only nine of them.
Schema historyLayout() {
    return {Character("RODZAJ", 2),      DateField("DATA"),           Character("NAZWAD1", 40),
            Character("NAZWAD2", 40),    Character("ADRESD", 50),     Character("BANKD", 60),
            Character("KONTOD", 60),     Character("NAZWAW1", 40),    Character("NAZWAW2", 40),
            Character("ADRESW", 50),     Character("BANKW", 60),      Character("KONTOW", 60),
            Numeric("KWOTA", 15, 2),     Character("WALUTA", 3),      DateField("DATAP"),
            Character("TYTULEM1", 70),   Character("TYTULEM2", 70),   Character("NAZWADSKR1", 27),
            Character("NAZWADSKR2", 27), Character("NIPD", 13),       Character("TYP_IDENTD", 1),
            Character("IDENTYFIKD", 14), Character("TYP_WPLATY", 1),  Character("NRDEKLARA", 2),
            Character("OKRES", 7),       Character("SYMB_FORM", 7),   Character("IDENT_ZOBO", 21),
            Character("TYP_WYDRUK", 3),  Character("NR_DECYZJI", 15), Character("DEKLARACJA", 6)};
}

const char* const kSurnames[] = {"Kowalski",  "Nowak",    "Wiśniewski",  "Wójcik",
                                 "Kowalczyk", "Kamiński", "Lewandowski", "Zieliński",
                                 "Szymański", "Woźniak",  "Dąbrowski",   "Kozłowski"};

// A fixed folder under /tmp rather than a temporary directory, so it outlives the process and a
// later run can reuse it.
std::string folderFor(std::int64_t rows) {
    return "/tmp/kw-dbf-bench-" + std::to_string(rows);
}

std::string dateOf(int dayIndex) {
    // Ten years of days from 2015-01-01, months of 28 days keep every date valid.
    const int year = 2015 + dayIndex / 336;
    const int month = 1 + (dayIndex % 336) / 28;
    const int day = 1 + dayIndex % 28;
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", year, month, day);
    return text;
}

void appendHistoryRow(Table& t, std::mt19937& random, std::int64_t n) {
    // 3360 days are the ten years dateOf covers; the distributions are rebuilt on each call, but
    // the shared generator keeps the sequence of rows fixed for a given seed.
    std::uniform_int_distribution<int> day(0, 3359), name(0, 11), amount(1, 10000000);
    t.Append();
    t.SetText("RODZAJ", "KF");
    t.SetText("DATA", dateOf(day(random)));
    // n % 997 limits payer names to at most 12 × 997 distinct values, so each name repeats across
    // many rows of a large history.
    t.SetText("NAZWAD1", std::string(kSurnames[name(random)]) + " " + std::to_string(n % 997));
    t.SetText("NAZWAW1", std::string(kSurnames[name(random)]) + " Sp. z o.o.");
    t.SetText("KONTOW", "83101010230000261395100000");
    t.SetScaled("KWOTA", amount(random), 2);
    t.SetText("WALUTA", "PLN");
    t.SetText("TYTULEM1", "Faktura " + std::to_string(n));
    t.SetText("TYP_WYDRUK", "WZO");
    t.Post();
}

// Generates the history once per size; later runs reuse it.
std::string history(std::int64_t rows) {
    // The gotowe marker is written only after the commit, so a generation cut short leaves no
    // marker and is wiped and rebuilt on the next run.
    const std::string folder = folderFor(rows);
    if (std::filesystem::exists(folder + "/gotowe"))
        return folder;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Table::Create(folder, "histoper.dbf", historyLayout());
    {
        Table t;
        t.Open(folder, "histoper.dbf", {.exclusive = true});
        std::mt19937 random(7);
        for (std::int64_t n = 0; n < rows; ++n)
            appendHistoryRow(t, random, n);
        // The three tags are built once, after all rows are in.
        t.IndexTag("", "DATA", "DATA");
        t.IndexTag("", "NAZWAD1", "NAZWAD1");
        t.IndexTag("", "NAZWAW1", "NAZWAW1");
        t.Commit();
    }
    std::ofstream(folder + "/gotowe") << "1";
    return folder;
}

// Reads the VmRSS line of /proc/self/status, such as "VmRSS:   52340 kB"; stol skips the spaces
// after the six-character prefix and stops at " kB". If no such line is found it returns 0.
long residentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

void BM_OpenWithDataTagAndGoToLastRow(benchmark::State& state) {
    // The first call for a size may generate the whole table, which is why it is outside the timed
    // loop.
    const std::string folder = history(state.range(0));
    // A fresh Table each iteration, so opening and loading tag DATA are timed together with the
    // move to the last row.
    for (auto _ : state) {
        Table t;
        t.Open(folder, "histoper.dbf");
        t.IndexName("DATA");
        t.Last();
        benchmark::DoNotOptimize(t.RecNo());
    }
}

// Resident memory that an opening with one tag adds, measured in a fresh child process.
void printMemoryOfOpening(std::int64_t rows) {
    // Generated in the parent first, so the child's measurement covers only the opening.
    const std::string folder = history(rows);
    // Flushed before fork; otherwise text still in the buffer would be copied into the child and
    // printed twice.
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child == 0) {
        const long before = residentKilobytes();
        Table t;
        t.Open(folder, "histoper.dbf");
        t.IndexName("DATA");
        t.Last();
        std::printf("  %7lld rows opened with tag DATA: +%.1f MB resident\n",
                    static_cast<long long>(rows),
                    static_cast<double>(residentKilobytes() - before) / 1024.0);
        // Flushed here because _exit below ends the child without flushing stdio buffers.
        std::fflush(stdout);
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
}

// Opened once with tag NAZWAD1; "Nowak 5" is a prefix of names such as Nowak 5, Nowak 50 and Nowak
// 512.
void BM_SeekNamePrefix(benchmark::State& state) {
    const std::string folder = history(state.range(0));
    Table t;
    t.Open(folder, "histoper.dbf");
    t.IndexName("NAZWAD1");
    for (auto _ : state)
        benchmark::DoNotOptimize(t.Seek("Nowak 5"));
}

void BM_CountOneMonth(benchmark::State& state) {
    const std::string folder = history(state.range(0));
    Table t;
    t.Open(folder, "histoper.dbf");
    t.IndexName("DATA");
    std::uint32_t rows = 0;
    for (auto _ : state) {
        // dateOf never produces a day past 28, so March 2020 is dayIndex 1736 to 1763: 28 of the
        // 3360 days, or about rows / 120 matches, roughly 8 333 for 1 000 000 rows.
        t.Query("DTOS(DATA) >= \"20200301\" .and. DTOS(DATA) <= \"20200331\"");
        rows = t.Count();
    }
    // Holds the count from the last iteration only.
    state.counters["rows"] = rows;
}

void BM_FullRead(benchmark::State& state) {
    const std::string folder = history(state.range(0));
    Table t;
    t.Open(folder, "histoper.dbf");
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (t.First(); !t.Eof(); t.Next())
            for (const Field& f : t.Fields())
                bytes += t.GetText(f.name).size();
        benchmark::DoNotOptimize(bytes);
    }
}

void BM_Append1000WithCommit(benchmark::State& state) {
    const std::string folder = history(state.range(0));
    Table t;
    t.Open(folder, "histoper.dbf");
    t.IndexName("DATA");
    std::mt19937 random(11);
    for (auto _ : state) {
        for (int n = 0; n < 1000; ++n)
            appendHistoryRow(t, random, n);
        // Committed rows stay in the reused history folder, so each run leaves that table 3 000
        // rows longer.
        t.Commit();
    }
}

void BM_Pack(benchmark::State& state) {
    const std::string folder = history(state.range(0));
    Table t;
    t.Open(folder, "histoper.dbf", {.exclusive = true});
    for (auto _ : state) {
        // Each iteration deletes the last row and packs, so the shared history loses one row per
        // iteration for good.
        t.Last();
        t.Delete();
        t.Pack();
    }
}

// Times a python3 dbfread pass over every record, interpreter start-up included, and returns -1
// when the command fails. It only builds the path, so the file must already exist.
double dbfreadSeconds(std::int64_t rows) {
    const std::string command = "/usr/bin/python3 -c \"import dbfread, sys; "
                                "sum(1 for _ in dbfread.DBF(sys.argv[1], encoding='cp1250'))\" " +
                                folderFor(rows) + "/histoper.dbf";
    const auto start = std::chrono::steady_clock::now();
    if (std::system(command.c_str()) != 0)
        return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

BENCHMARK(BM_OpenWithDataTagAndGoToLastRow)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeekNamePrefix)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CountOneMonth)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullRead)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Append1000WithCommit)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_Pack)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Printing memory first also generates both histories, so no benchmark's timing includes the
    // generation.
    std::printf("Memory:\n");
    for (const std::int64_t rows : {100000, 1000000})
        printMemoryOfOpening(rows);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Setting KW_BENCH_NO_DBFREAD to any value skips the dbfread comparison.
    if (std::getenv("KW_BENCH_NO_DBFREAD") != nullptr)
        return 0;
    std::printf("\nFull read by dbfread (python3-dbfread) of the same files:\n");
    for (const std::int64_t rows : {100000, 1000000})
        std::printf("  %7lld rows: dbfread %.2f s\n", static_cast<long long>(rows),
                    dbfreadSeconds(rows));
    return 0;
}
