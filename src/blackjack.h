// Game rules of the blackjack table: the deck, the deal, the totals and
// the judging of a game. Plain functions over global state, with no
// toolkit in sight, so the rules can be exercised without a display.
#ifndef BLACKJACK_H
#define BLACKJACK_H

// ---- game state ------------------------------------------------------------
// Three-element arrays are indexed 0 = player 1, 1 = player 2, 2 = dealer.

extern int players;  // hands at the table; always 3

extern int deck[52];                           // the shuffled deck, dealt in position order
extern int player1[7], player2[7], dealer[7];  // card numbers, 0 = empty place
extern int p1, p2, d;                          // cards held by player 1, player 2, the dealer
extern int c;                                  // cards taken from the deck so far
extern int nextcard;                           // the card the next hit or dealer draw receives

// Score pairs: [0] the hand total (0 once the hand went over 21),
// [1] the soft total.
extern int p1Sum[2], p2Sum[2], dealerSum[2];

extern int bust[3], ace[3], blackjack[3];  // per-hand flags, 0 or 1

// Leaderboard counters: wins, losses and ties of each party.
extern int p1w, p1l, p1t;
extern int p2w, p2l, p2t;
extern int dw, dl, dt;

// ---- deck and deal ---------------------------------------------------------

void init();                          // reseed, clear the game state and shuffle a new deck
int shuffling();                      // one card number 1..52 that is not yet in the deck
void startingHand();                  // two cards to each hand, dealt in turn
int cardValue(int cardNumber);        // 1..10 for a card, 0 for anything else
const char* cardName(int cardvalue);  // picture path; static buffer, copy it
void resetstats();                    // zero the nine leaderboard counters

// ---- scoring and outcome ---------------------------------------------------

int aceCheck(int* hand);
int score(int* hand, int cards);
void player1score();
void player2score();
void dealerscore();
void player1SoftScore();
void player2SoftScore();
void dealerSoftScore();

// Outcome code of a finished game:
// 0 three blackjacks, 1 player 1 wins, 2 player 2 wins, 3 dealer wins,
// 4 players tie above the dealer, 5 player 1 and dealer tie above player 2,
// 6 player 2 and dealer tie above player 1, 7 all three totals equal.
int winner();

// ---- seams for tests -------------------------------------------------------
// The program leaves both null. A test sets seedOverride to make init()
// shuffle reproducibly, and deckOverride to rewrite the freshly shuffled
// deck so that a deal holds exactly the cards the test needs.

extern unsigned (*seedOverride)();
extern void (*deckOverride)(int* deck);

#endif  // BLACKJACK_H
