#include "blackjack.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>

// ---- game state ------------------------------------------------------------

int players = 3;

int deck[52];
int player1[7], player2[7], dealer[7];
int p1 = 0, p2 = 0, d = 0;
int c = 0;
int nextcard = 0;

int p1Sum[2], p2Sum[2], dealerSum[2];

int bust[3], ace[3], blackjack[3];

int p1w = 0, p1l = 0, p1t = 0;
int p2w = 0, p2l = 0, p2t = 0;
int dw = 0, dl = 0, dt = 0;

unsigned (*seedOverride)() = nullptr;
void (*deckOverride)(int* deck) = nullptr;

namespace {

// The clock alone would give two games started within the same second the
// same deck, so it is mixed with the system's entropy source and a counter
// of games. rand() stays the only source of the draws themselves.
unsigned gameSeed()
{
    static unsigned games = 0;
    static std::random_device entropy;
    std::seed_seq mix{static_cast<unsigned>(std::time(nullptr)), entropy(), ++games};
    unsigned seed = 0;
    mix.generate(&seed, &seed + 1);
    return seed;
}

// One step of the set-up: the hand receives nextcard at its next place.
void give(int* hand, int& count)
{
    hand[count] = nextcard;
    count++;
}

void handScore(int* hand, int cards, int index, int* sum)
{
    ace[index] = aceCheck(hand);
    sum[0] = score(hand, cards);
    sum[1] = ace[index] == 1 ? sum[0] + 10 : sum[0];
}

// An ace counts 11 only while that does not take the hand past 21; 21 on
// the first two cards is a blackjack.
void handSoftScore(int cards, int index, int* sum)
{
    if (sum[1] > sum[0] && sum[1] <= 21) {
        sum[0] = sum[1];
        if (sum[0] == 21 && cards == 2) blackjack[index] = 1;
    }
}

}  // namespace

// ---- deck and deal ---------------------------------------------------------

int shuffling()
{
    int r = std::rand() % 53;
    for (int i = 0; i < 52; i++) {
        // 0 always matches an unfilled place, so a free card is returned.
        if (deck[i] == r) return shuffling();
    }
    return r;
}

void init()
{
    std::srand(seedOverride ? seedOverride() : gameSeed());
    p1 = p2 = d = c = 0;
    for (int i = 0; i < 52; i++)
        deck[i] = 0;
    for (int i = 0; i < players; i++)
        bust[i] = blackjack[i] = ace[i] = 0;
    for (int x = 0; x < 7; x++)
        player1[x] = player2[x] = dealer[x] = 0;
    for (int i = 0; i < 52; i++)
        deck[i] = shuffling();
    if (deckOverride) deckOverride(deck);
}

void startingHand()
{
    while (c < 2 * players) {
        nextcard = deck[c];
        c++;
        if (players == 3) {
            if (c == 1 || c == players + 1)
                give(player1, p1);
            else if (c == 2 || c == players + 2)
                give(player2, p2);
            else if (c == 3 || c == players + 3)
                give(dealer, d);
        }
    }
    nextcard = deck[c];
    c++;
}

int cardValue(int cardNumber)
{
    if (cardNumber < 1 || cardNumber > 52) return 0;
    int f = (cardNumber - 1) % 13 + 1;
    return f >= 10 ? 10 : f;
}

const char* cardName(int cardvalue)
{
    static char link[25] = "";
    if (cardvalue >= 1 && cardvalue <= 52)
        std::snprintf(link, sizeof link, "images/Cards/%d.jpg", cardvalue);
    return link;
}

void resetstats()
{
    p1w = p1l = p1t = 0;
    p2w = p2l = p2t = 0;
    dw = dl = dt = 0;
}

// ---- scoring and outcome ---------------------------------------------------

int aceCheck(int* hand)
{
    for (int x = 0; x < 7; x++) {
        if (hand[x] == 1 || hand[x] == 14 || hand[x] == 27 || hand[x] == 40) return 1;
    }
    return 0;
}

int score(int* hand, int cards)
{
    int total = 0;
    for (int x = 0; x < cards; x++)
        total += cardValue(hand[x]);
    return total;
}

void player1score()
{
    handScore(player1, p1, 0, p1Sum);
}
void player2score()
{
    handScore(player2, p2, 1, p2Sum);
}
void dealerscore()
{
    handScore(dealer, d, 2, dealerSum);
}

void player1SoftScore()
{
    handSoftScore(p1, 0, p1Sum);
}
void player2SoftScore()
{
    handSoftScore(p2, 1, p2Sum);
}
void dealerSoftScore()
{
    handSoftScore(d, 2, dealerSum);
}

int winner()
{
    const int b1 = blackjack[0], b2 = blackjack[1], bd = blackjack[2];
    const int s1 = p1Sum[0], s2 = p2Sum[0], sd = dealerSum[0];

    // A blackjack outranks every total, so the flags decide first.
    if (b1 == 1 && b2 == 1 && bd == 1) return 0;
    if (b2 == 1 && b1 == 1) return 4;
    if (b1 == 1 && bd == 1) return 5;
    if (b2 == 1 && bd == 1) return 6;
    if (b1 == 1) return 1;
    if (b2 == 1) return 2;
    if (bd == 1) return 3;

    if (sd > s1 && sd > s2) return 3;
    if (s1 > sd && s1 > s2) return 1;
    if (s2 > sd && s2 > s1) return 2;
    // No hand is alone on top: the first equality found is the shared best.
    if (s2 == s1 && s1 == sd) return 7;
    if (s2 == s1) return 4;
    if (sd == s1) return 5;
    if (s2 == sd) return 6;
    return 7;  // unreachable: one of the tests above always holds
}
