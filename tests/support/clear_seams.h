// The rules' test seams are globals: a test that left one set would
// silently steer every later test in the program, so each test starts and
// ends with both cleared.
#ifndef CLEAR_SEAMS_H
#define CLEAR_SEAMS_H

#include <gtest/gtest.h>

#include "blackjack.h"

class ClearSeams : public ::testing::Test {
protected:
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }

private:
    static void Clear()
    {
        seedOverride = nullptr;
        deckOverride = nullptr;
    }
};

#endif  // CLEAR_SEAMS_H
