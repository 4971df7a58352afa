// Runs every part of the benchmark and prints one table: the game against
// the toolkit's floor at start-up, each click's cost on the real table,
// whether anything grows over many games, and the rules alone.
//
// Targets are printed beside the figures; missing one never changes the
// exit status, because a slow or busy machine is not a broken program.
// Only a part that cannot be measured at all (a child that dies, no
// display) makes it exit non-zero.
//
//   bench_report [--runs N] [--games N]
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "measure.h"
#include "rules_speed.h"

namespace {

// ---- targets ---------------------------------------------------------------

constexpr double kMaxFloorRatio = 1.10;   // start-up and peak memory
constexpr double kMaxClickP99Us = 2000;   // every click
constexpr double kMaxGrowthRatio = 1.05;  // last 1,000 games against first

int met = 0, missed = 0;

const char* Verdict(bool ok)
{
    (ok ? met : missed)++;
    return ok ? "PASS" : "MISS";
}

// ---- small statistics ------------------------------------------------------

double Median(std::vector<double> v)
{
    if (v.empty()) return NAN;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Nearest rank: the smallest value with at least p of the sample at or below it.
double Percentile(std::vector<double> v, double p)
{
    if (v.empty()) return NAN;
    std::sort(v.begin(), v.end());
    size_t rank = static_cast<size_t>(std::ceil(p * v.size()));
    return v[std::clamp<size_t>(rank, 1, v.size()) - 1];
}

// ---- children --------------------------------------------------------------

struct Child {
    std::string out;
    bool ok = false;
};

// Starts `exe` with its output captured. The launch instant is taken just
// before fork() and handed over in the environment, so the child's figure
// covers fork, exec and dynamic loading as a user's click on the icon would.
Child Run(const char* exe, const std::vector<std::string>& env)
{
    Child child;
    int fds[2];
    if (pipe(fds) != 0) return child;
    const long long launch = bench::NowNs();
    const pid_t pid = fork();
    if (pid < 0) return child;
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        setenv("BENCH_LAUNCH_NS", std::to_string(launch).c_str(), 1);
        for (const std::string& kv : env) putenv(const_cast<char*>(kv.c_str()));
        execl(exe, exe, static_cast<char*>(nullptr));
        std::fprintf(stderr, "cannot start %s: %s\n", exe, std::strerror(errno));
        _exit(127);
    }
    close(fds[1]);
    char buf[1 << 16];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) child.out.append(buf, n);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    child.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!child.ok) std::fprintf(stderr, "%s failed (status %d)\n", exe, status);
    return child;
}

// "key=value key=value" into a map.
std::map<std::string, double> Fields(const std::string& line)
{
    std::map<std::string, double> f;
    std::istringstream in(line);
    std::string word;
    while (in >> word) {
        const size_t eq = word.find('=');
        if (eq != std::string::npos) f[word.substr(0, eq)] = std::atof(word.c_str() + eq + 1);
    }
    return f;
}

// ---- start-up --------------------------------------------------------------

struct Startup {
    std::vector<double> total, toMain, toInit, toPaint, hwmKb;
};

bool Probe(const char* exe, Startup& s, bool keep)
{
    Child c = Run(exe, {});
    if (!c.ok || c.out.find("startup_ms=") == std::string::npos) return false;
    if (!keep) return true;
    auto f = Fields(c.out);
    s.total.push_back(f["startup_ms"]);
    s.toMain.push_back(f["main_ms"]);
    s.toInit.push_back(f["init_ms"]);
    s.toPaint.push_back(f["paint_ms"]);
    s.hwmKb.push_back(f["hwm_kb"]);
    return true;
}

// ---- clicks ----------------------------------------------------------------

struct ClickSample {
    int game;
    double us, cpuUs;
};

struct Clicks {
    std::map<std::string, std::vector<ClickSample>> byKind;
    std::vector<double> rssKb;  // after each game
    int games = 0;
    double wallMs = 0;
};

bool ParseClicks(const std::string& out, Clicks& k)
{
    std::istringstream in(out);
    std::string tag;
    while (in >> tag) {
        if (tag == "click") {
            std::string kind;
            ClickSample s;
            long long ns, cpu;
            in >> kind >> s.game >> ns >> cpu;
            s.us = ns / 1e3;
            s.cpuUs = cpu / 1e3;
            k.byKind[kind].push_back(s);
        } else if (tag == "rss") {
            int g;
            double kb;
            in >> g >> kb;
            k.rssKb.push_back(kb);
        } else if (tag == "done") {
            in >> k.games >> k.wallMs;
        } else {
            std::getline(in, tag);
        }
    }
    return k.games > 0;
}

std::vector<double> Us(const std::vector<ClickSample>& v, int from, int to, bool cpu = false)
{
    std::vector<double> r;
    for (const ClickSample& s : v)
        if (s.game >= from && s.game < to) r.push_back(cpu ? s.cpuUs : s.us);
    return r;
}

// ---- the report ------------------------------------------------------------

const struct {
    const char* kind;
    const char* label;
} kKinds[] = {
    {"deal", "START GAME (deal)"},
    {"hit", "HIT, turn goes on"},
    {"stay_pass", "STAY, turn passes"},
    {"stay_end", "STAY, dealer + settle"},
    {"hit_end", "HIT, dealer + settle"},
};

std::string Machine()
{
    std::string model = "?";
    if (FILE* f = std::fopen("/proc/cpuinfo", "r")) {
        char line[512];
        while (std::fgets(line, sizeof line, f)) {
            if (std::strncmp(line, "model name", 10) == 0) {
                const char* colon = std::strchr(line, ':');
                model = colon ? colon + 2 : line;
                model.erase(model.find_last_not_of("\n ") + 1);
                break;
            }
        }
        std::fclose(f);
    }
    return model + ", " + std::to_string(sysconf(_SC_NPROCESSORS_ONLN)) + " CPUs";
}

// The one-minute load average.
std::string LoadAverage()
{
    double load[1] = {NAN};
    if (getloadavg(load, 1) != 1) return "?";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", load[0]);
    return buf;
}

}  // namespace

int main(int argc, char** argv)
{
    int runs = 15, games = 10000;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--runs")) runs = std::max(1, std::atoi(argv[i + 1]));
        if (!std::strcmp(argv[i], "--games")) games = std::max(1, std::atoi(argv[i + 1]));
    }
    // Progress goes to stderr; keep the table after it when both share a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // The game finds its pictures under the working directory.
    if (chdir(BENCH_SOURCE_DIR) != 0) {
        std::perror(BENCH_SOURCE_DIR);
        return 1;
    }
    const long long begin = bench::NowNs();
    // Other work on the machine shows up as wall time the CPU column lacks.
    const std::string loadBefore = LoadAverage();
    bool complete = true;

    // Start-ups, game and floor taken in turn so that a busy spell on the
    // machine falls on both alike; one of each first, unrecorded, to warm
    // the disk cache and the X server.
    std::fprintf(stderr, "start-up: %d runs each ...\n", runs);
    Startup game, floor;
    for (int r = -1; r < runs && complete; r++) {
        const bool gameFirst = r % 2 == 0;
        for (int leg = 0; leg < 2; leg++) {
            const bool isGame = (leg == 0) == gameFirst;
            if (!Probe(isGame ? BENCH_START_GAME : BENCH_START_FLOOR, isGame ? game : floor, r >= 0))
                complete = false;
        }
    }

    std::fprintf(stderr, "clicks: %d games ...\n", games);
    Clicks clicks;
    {
        const std::string n = "BENCH_GAMES=" + std::to_string(games);
        Child c = Run(BENCH_CLICKS, {n});
        if (!c.ok || !ParseClicks(c.out, clicks)) complete = false;
    }

    std::fprintf(stderr, "rules alone ...\n");
    const bench::RulesSpeed rules = bench::MeasureRules(4.0);

    // ---- print -------------------------------------------------------------
    const int window = std::min(1000, std::max(1, clicks.games / 2));
    const int lastFrom = clicks.games - window;

    std::printf("Tavolin benchmark: %s; %s build; %d start-ups each; %d games\n",
                Machine().c_str(), BENCH_BUILD_TYPE, runs, clicks.games);
    std::printf("\nRATIOS                                     value   target\n");
    if (!game.total.empty() && !floor.total.empty()) {
        const double t = Median(game.total) / Median(floor.total);
        std::printf("  start-up, game / floor (median)        %6.3fx   <=%.2fx   %s\n", t,
                    kMaxFloorRatio, Verdict(t <= kMaxFloorRatio));
        const double m = Median(game.hwmKb) / Median(floor.hwmKb);
        std::printf("  peak RSS, game / floor (median)        %6.3fx   <=%.2fx   %s\n", m,
                    kMaxFloorRatio, Verdict(m <= kMaxFloorRatio));
    }
    if (clicks.games >= 2) {
        const double r = clicks.rssKb.back() / clicks.rssKb[window - 1];
        std::printf("  RSS after game %5d / after game %4d  %6.3fx   < %.2fx   %s\n", clicks.games,
                    window, r, kMaxGrowthRatio, Verdict(r < kMaxGrowthRatio));
        for (const auto& k : kKinds) {
            const auto& v = clicks.byKind[k.kind];
            const std::vector<double> first = Us(v, 0, window), last = Us(v, lastFrom, clicks.games);
            if (first.size() < 20 || last.size() < 20) continue;  // too rare to compare
            const double g = Median(last) / Median(first);
            const double gc = Median(Us(v, lastFrom, clicks.games, true)) / Median(Us(v, 0, window, true));
            std::printf("  %-22s median, last/first %4d %6.3fx   < %.2fx   %s  (CPU time %.3fx)\n",
                        k.label, window, g, kMaxGrowthRatio, Verdict(g < kMaxGrowthRatio), gc);
        }
    }

    if (clicks.games) {
        std::printf("\nCLICKS, us a handler over %d games; CPU = time this thread ran\n",
                    clicks.games);
        std::printf("  %-24s %6s %7s %7s %7s %8s %7s   %s\n", "", "n", "median", "p99", "max",
                    "CPU med", "CPU p99", "target p99");
        for (const auto& k : kKinds) {
            const auto& v = clicks.byKind[k.kind];
            if (v.empty()) continue;
            const std::vector<double> all = Us(v, 0, clicks.games), cpu = Us(v, 0, clicks.games, true);
            const double p99 = Percentile(all, 0.99);
            std::printf("  %-24s %6zu %7.0f %7.0f %7.0f %8.0f %7.0f   <%.0f %s\n", k.label,
                        v.size(), Median(all), p99, *std::max_element(all.begin(), all.end()),
                        Median(cpu), Percentile(cpu, 0.99), kMaxClickP99Us,
                        Verdict(p99 < kMaxClickP99Us));
        }
        std::printf("  whole run %.1f s (%.2f ms a game, repaints included); RSS %.1f -> %.1f MB\n",
                    clicks.wallMs / 1e3, clicks.wallMs / clicks.games, clicks.rssKb[window - 1] / 1024,
                    clicks.rssKb.back() / 1024);
    }

    if (!game.total.empty() && !floor.total.empty()) {
        std::printf("\nSTART-UP, ms from fork to first idle after first paint (median of %d)\n", runs);
        std::printf("  %-8s %8s %8s %10s %8s %8s %9s\n", "", "total", "min", "in main()", "OnInit",
                    "painted", "peak RSS");
        for (auto [name, s] : {std::pair{"game", &game}, std::pair{"floor", &floor}}) {
            std::printf("  %-8s %8.1f %8.1f %10.1f %8.1f %8.1f %6.1f MB\n", name, Median(s->total),
                        *std::min_element(s->total.begin(), s->total.end()), Median(s->toMain),
                        Median(s->toInit), Median(s->toPaint), Median(s->hwmKb) / 1024);
        }
    }

    std::printf("\nRULES alone (no wx): %.0f games/s, %.1f us a game, %.0f%% of it in init()\n",
                rules.gamesPerSec, 1e6 / rules.gamesPerSec, 100 * rules.initShare);
    std::printf("\n%d targets met, %d missed; %.0f s in all; load average %s at the start, "
                "%s at the end%s\n", met, missed, (bench::NowNs() - begin) / 1e9, loadBefore.c_str(),
                LoadAverage().c_str(),
                complete ? "" : "; SOME PARTS COULD NOT BE MEASURED (see stderr)");
    return complete ? 0 : 1;
}
