#ifndef BENCH_RULES_SPEED_H
#define BENCH_RULES_SPEED_H

namespace bench {

struct RulesSpeed {
    double gamesPerSec;  // median over the rounds
    double initShare;    // fraction of a game spent in init()
    long long games;     // played in all, for the record
};

// Whole games of the rules alone, as fast as they go, for about `seconds`.
RulesSpeed MeasureRules(double seconds);

}  // namespace bench

#endif  // BENCH_RULES_SPEED_H
