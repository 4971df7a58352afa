// Headless games: the rules with no toolkit, played the way the table plays
// them, so the figure is what the game logic costs under every click.
#include "rules_speed.h"

#include <algorithm>
#include <vector>

#include "blackjack.h"
#include "measure.h"

namespace bench {
namespace {

// What the table does when a hand takes a card: the card waiting in
// nextcard goes to the hand, and the deck moves on.
void Draw(int* hand, int& count)
{
    hand[count] = nextcard;
    nextcard = deck[c];
    c++;
    count++;
}

// Players hit below 17; a hand that passes 21 scores 0, as on the table.
void PlayerTurn(int index, int* hand, int& count, int* sum, void (*hard)(), void (*soft)())
{
    if (blackjack[index]) return;
    while (sum[0] < 17 && count < 7) {
        Draw(hand, count);
        hard();
        soft();
        if (sum[0] > 21) {
            sum[0] = 0;
            bust[index] = 1;
        }
    }
}

// The dealer's rule: stand on 17, draw to nothing against a blackjack or
// two busted players.
void DealerTurn()
{
    if (blackjack[0] || blackjack[1]) return;
    while (d <= 6 && !blackjack[2] && !(bust[0] && bust[1]) && dealerSum[0] <= 16) {
        Draw(dealer, d);
        dealerscore();
        dealerSoftScore();
        if (dealerSum[0] > 21) {
            dealerSum[0] = 0;
            break;
        }
    }
}

int PlayGame()
{
    init();
    startingHand();
    player1score();
    player2score();
    dealerscore();
    player1SoftScore();
    player2SoftScore();
    dealerSoftScore();
    PlayerTurn(0, player1, p1, p1Sum, player1score, player1SoftScore);
    PlayerTurn(1, player2, p2, p2Sum, player2score, player2SoftScore);
    DealerTurn();
    return winner();
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

RulesSpeed MeasureRules(double seconds)
{
    constexpr int kRounds = 5;
    const long long budget = static_cast<long long>(seconds * 1e9 / (2 * kRounds));
    volatile int sink = 0;  // keeps the outcomes alive
    std::vector<double> gameRates, initRates;
    long long total = 0;
    for (int round = 0; round < kRounds; round++) {
        long long n = 0;
        const long long t0 = NowNs();
        long long t = t0;
        while (t - t0 < budget) {
            for (int k = 0; k < 256; k++) sink = sink + PlayGame();
            n += 256;
            t = NowNs();
        }
        gameRates.push_back(n * 1e9 / (t - t0));
        total += n;

        n = 0;
        const long long i0 = NowNs();
        t = i0;
        while (t - i0 < budget) {
            for (int k = 0; k < 256; k++) {
                init();
                sink = sink + deck[51];
            }
            n += 256;
            t = NowNs();
        }
        initRates.push_back(n * 1e9 / (t - i0));
    }
    const double games = Median(gameRates);
    return {games, games / Median(initRates), total};
}

}  // namespace bench
