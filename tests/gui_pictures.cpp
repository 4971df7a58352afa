// The pictures the table shows: that every one loads the way the program
// loads it, and that a card can still be named from the 12-pixel strip the
// next card in a hand leaves uncovered.
#include <gtest/gtest.h>

#include <wx/colour.h>
#include <wx/filename.h>
#include <wx/image.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kW = 64, kH = 96;
constexpr int kStrip = 12;  // what a covered card shows
constexpr int kBack = 53;

wxString cardPath(int n) { return wxString::Format("images/Cards/%d.jpg", n); }

wxImage loadCard(int n)
{
    wxImage img;
    img.LoadFile(cardPath(n), wxBITMAP_TYPE_JPEG);
    return img;
}

enum class Ink { None, Red, Black };

// JPEG shifts colours a little, so ink is judged by kind, not by value.
Ink inkAt(const wxImage& img, int x, int y)
{
    const int r = img.GetRed(x, y), g = img.GetGreen(x, y), b = img.GetBlue(x, y);
    if (r > 130 && r - g > 80 && r - b > 70)
        return Ink::Red;
    if (std::max({r, g, b}) < 80 && std::max({r, g, b}) - std::min({r, g, b}) < 30)
        return Ink::Black;
    return Ink::None;
}

int countInk(const wxImage& img, const wxRect& area, Ink ink)
{
    int n = 0;
    for (int y = area.GetTop(); y <= area.GetBottom(); ++y)
        for (int x = area.GetLeft(); x <= area.GetRight(); ++x)
            n += inkAt(img, x, y) == ink;
    return n;
}

// The parts of the uncovered strip: the rank above, the suit below it.
const wxRect kRankArea(1, 1, kStrip - 1, 13);
const wxRect kSuitArea(1, 14, kStrip - 1, 12);

// Which pixels of an area are dark enough to read as ink, red or black:
// the shape a player's eye picks out, whatever its colour.
std::vector<bool> inkMask(const wxImage& img, const wxRect& area)
{
    std::vector<bool> mask;
    for (int y = area.GetTop(); y <= area.GetBottom(); ++y)
        for (int x = area.GetLeft(); x <= area.GetRight(); ++x) {
            const int luma = (299 * img.GetRed(x, y) + 587 * img.GetGreen(x, y) +
                              114 * img.GetBlue(x, y)) / 1000;
            mask.push_back(luma < 150);
        }
    return mask;
}

int differingPixels(const std::vector<bool>& a, const std::vector<bool>& b)
{
    int n = 0;
    for (size_t i = 0; i < a.size(); ++i)
        n += a[i] != b[i];
    return n;
}

// Separate patches of the given ink inside an area (pixels touching at
// a side belong together).
std::vector<int> blobSizes(const wxImage& img, const wxRect& area, Ink ink)
{
    const int w = area.GetWidth(), h = area.GetHeight();
    std::vector<int> label(w * h, 0);
    std::vector<int> sizes;
    for (int start = 0; start < w * h; ++start) {
        if (label[start] || inkAt(img, area.GetLeft() + start % w, area.GetTop() + start / w) != ink)
            continue;
        sizes.push_back(0);
        std::vector<int> todo{start};
        label[start] = int(sizes.size());
        while (!todo.empty()) {
            const int i = todo.back();
            todo.pop_back();
            ++sizes.back();
            const int x = i % w, y = i / w;
            const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (auto [nx, ny] : next) {
                if (nx < 0 || ny < 0 || nx >= w || ny >= h)
                    continue;
                const int j = ny * w + nx;
                if (!label[j] && inkAt(img, area.GetLeft() + nx, area.GetTop() + ny) == ink) {
                    label[j] = label[start];
                    todo.push_back(j);
                }
            }
        }
    }
    return sizes;
}

// The middle of a card, clear of both corner indices.
const wxRect kMiddle(13, 5, 38, 86);

struct Sample {
    int card;
    const char* name;
    Ink ink;
};

// Every rank once and every suit more than once: runs of 13 are spades,
// hearts, diamonds, clubs.
const Sample kSamples[] = {
    {1, "ace of spades", Ink::Black},     {15, "2 of hearts", Ink::Red},
    {29, "3 of diamonds", Ink::Red},      {43, "4 of clubs", Ink::Black},
    {5, "5 of spades", Ink::Black},       {19, "6 of hearts", Ink::Red},
    {33, "7 of diamonds", Ink::Red},      {47, "8 of clubs", Ink::Black},
    {9, "9 of spades", Ink::Black},       {23, "10 of hearts", Ink::Red},
    {37, "jack of diamonds", Ink::Red},   {51, "queen of clubs", Ink::Black},
    {13, "king of spades", Ink::Black},   {26, "king of hearts", Ink::Red},
};

TEST(Pictures, EveryCardLoadsAsA64By96Jpeg)
{
    for (int n = 1; n <= kBack; ++n) {
        SCOPED_TRACE(cardPath(n).ToStdString());
        ASSERT_TRUE(wxFileName::FileExists(cardPath(n)));
        const wxImage img = loadCard(n);
        ASSERT_TRUE(img.IsOk());
        EXPECT_EQ(img.GetWidth(), kW);
        EXPECT_EQ(img.GetHeight(), kH);
        // Outside the rounded corner the picture is the table's felt, so
        // the slot shows no square white corner. (JPEG blends the corner
        // pixel's colour with the card edge next to it, hence no exact
        // value.)
        for (auto [x, y] : {std::pair{0, 0}, {kW - 1, 0}, {0, kH - 1}, {kW - 1, kH - 1}}) {
            const int r = img.GetRed(x, y), g = img.GetGreen(x, y), b = img.GetBlue(x, y);
            EXPECT_TRUE(g < 110 && g > r + 8 && g > b + 8)
                << "corner " << x << "," << y << " is " << r << "," << g << "," << b;
        }
    }
}

TEST(Pictures, LayoutPicturesLoadAsGif)
{
    wxImage band;
    ASSERT_TRUE(band.LoadFile("images/layout/centerpiece.gif", wxBITMAP_TYPE_GIF));
    EXPECT_EQ(band.GetSize(), wxSize(804, 122));
    // GIF is lossless: the band's edges must be exactly the felt it lies on.
    for (auto [x, y] : {std::pair{0, 0}, {803, 0}, {0, 121}, {803, 121}, {402, 0}})
        EXPECT_EQ(wxColour(band.GetRed(x, y), band.GetGreen(x, y), band.GetBlue(x, y)),
                  wxColour(43, 84, 41))
            << "at " << x << "," << y;

    wxImage icon;
    ASSERT_TRUE(icon.LoadFile("images/layout/icon.gif", wxBITMAP_TYPE_GIF));
    EXPECT_EQ(icon.GetWidth(), icon.GetHeight());
    EXPECT_GE(icon.GetWidth(), 32);
    EXPECT_LE(icon.GetWidth(), 64);
    // Cards, not a square: the corners see through to the title bar.
    ASSERT_TRUE(icon.HasMask());
    EXPECT_TRUE(icon.IsTransparent(0, 0));
    EXPECT_TRUE(icon.IsTransparent(icon.GetWidth() - 1, icon.GetHeight() - 1));
    EXPECT_FALSE(icon.IsTransparent(icon.GetWidth() / 2, icon.GetHeight() / 2));
}

TEST(Pictures, UncoveredStripShowsRankAndSuitInTheSuitsColour)
{
    for (const Sample& s : kSamples) {
        SCOPED_TRACE(s.name);
        const wxImage img = loadCard(s.card);
        ASSERT_TRUE(img.IsOk());
        const Ink other = s.ink == Ink::Red ? Ink::Black : Ink::Red;
        EXPECT_GE(countInk(img, kRankArea, s.ink), 15) << "rank too faint";
        EXPECT_GE(countInk(img, kSuitArea, s.ink), 15) << "suit too faint";
        EXPECT_EQ(countInk(img, kRankArea, other), 0);
        EXPECT_EQ(countInk(img, kSuitArea, other), 0);
    }
}

TEST(Pictures, EveryRankAndSuitLooksDifferentInTheStrip)
{
    // Within a suit, no two ranks may share an index...
    for (int first : {1, 14, 27, 40}) {
        std::vector<std::vector<bool>> ranks;
        for (int r = 0; r < 13; ++r)
            ranks.push_back(inkMask(loadCard(first + r), kRankArea));
        for (int a = 0; a < 13; ++a)
            for (int b = a + 1; b < 13; ++b)
                EXPECT_GE(differingPixels(ranks[a], ranks[b]), 6)
                    << "cards " << first + a << " and " << first + b;
    }
    // ...a rank is drawn alike in every suit...
    for (int r = 0; r < 13; ++r) {
        const auto spade = inkMask(loadCard(1 + r), kRankArea);
        for (int first : {14, 27, 40})
            EXPECT_LE(differingPixels(spade, inkMask(loadCard(first + r), kRankArea)), 2)
                << "card " << first + r << " against " << 1 + r;
    }
    // ...and the four suit marks differ from one another.
    std::vector<std::vector<bool>> suits;
    for (int first : {1, 14, 27, 40})
        suits.push_back(inkMask(loadCard(first + 6), kSuitArea));
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b)
            EXPECT_GE(differingPixels(suits[a], suits[b]), 6) << "suits " << a << " and " << b;
}

TEST(Pictures, BottomRightIndexIsTheTopLeftTurnedOver)
{
    for (const Sample& s : kSamples) {
        SCOPED_TRACE(s.name);
        const wxImage img = loadCard(s.card);
        const wxRect corner(0, 0, kStrip, 26);
        const auto top = inkMask(img, corner);
        const auto turned = inkMask(img.Rotate180(), corner);
        EXPECT_GE(std::count(top.begin(), top.end(), true), 30);
        EXPECT_LE(differingPixels(top, turned), 3);
    }
}

TEST(Pictures, NumberCardsCarryAsManyPipsAsTheirRank)
{
    // Pips stand apart, so each is one patch of ink; a blurred or crowded
    // layout merges them and a wrong layout miscounts.
    for (int first : {1, 14, 27, 40}) {
        const Ink ink = first == 14 || first == 27 ? Ink::Red : Ink::Black;
        for (int rank = 2; rank <= 10; ++rank) {
            const int card = first + rank - 1;
            const auto blobs = blobSizes(loadCard(card), kMiddle, ink);
            EXPECT_EQ(int(blobs.size()), rank) << "card " << card;
            for (int size : blobs)
                EXPECT_GE(size, 40) << "card " << card << " has a speck, not a pip";
        }
    }
}

TEST(Pictures, AceShowsOneLargeSuitMark)
{
    for (auto [card, ink] : {std::pair{1, Ink::Black}, {14, Ink::Red}, {27, Ink::Red}, {40, Ink::Black}}) {
        SCOPED_TRACE(card);
        const auto blobs = blobSizes(loadCard(card), kMiddle, ink);
        std::vector<int> big;
        std::copy_if(blobs.begin(), blobs.end(), std::back_inserter(big), [](int n) { return n >= 40; });
        ASSERT_EQ(big.size(), 1u);
        // Bigger than three ordinary pips together.
        const auto pip = blobSizes(loadCard(card + 1), kMiddle, ink);
        ASSERT_FALSE(pip.empty());
        EXPECT_GT(big[0], 3 * pip[0]);
    }
}

TEST(Pictures, PictureCardsCarryDistinctEmblems)
{
    auto isGold = [](const wxImage& img, int x, int y) {
        const int r = img.GetRed(x, y), g = img.GetGreen(x, y), b = img.GetBlue(x, y);
        return r > 170 && g > 120 && b < 110 && r - b > 100;
    };
    for (int first : {1, 14, 27, 40}) {
        std::vector<wxImage> court;
        for (int rank : {11, 12, 13})
            court.push_back(loadCard(first + rank - 1));
        for (size_t i = 0; i < court.size(); ++i) {
            int gold = 0;
            for (int y = kMiddle.GetTop(); y <= kMiddle.GetBottom(); ++y)
                for (int x = kMiddle.GetLeft(); x <= kMiddle.GetRight(); ++x)
                    gold += isGold(court[i], x, y);
            EXPECT_GE(gold, 80) << "card " << first + 10 + int(i) << " has no emblem";
        }
        for (size_t a = 0; a < 3; ++a)
            for (size_t b = a + 1; b < 3; ++b) {
                int differ = 0;
                for (int y = kMiddle.GetTop(); y <= kMiddle.GetBottom(); ++y)
                    for (int x = kMiddle.GetLeft(); x <= kMiddle.GetRight(); ++x)
                        differ += isGold(court[a], x, y) != isGold(court[b], x, y);
                EXPECT_GE(differ, 60) << "cards " << first + 10 + int(a) << " and " << first + 10 + int(b);
            }
    }
}

TEST(Pictures, BackIsUnlikeEveryFaceEvenWhenCovered)
{
    const wxImage back = loadCard(kBack);
    ASSERT_TRUE(back.IsOk());
    // The back shows no index to be misread as a card.
    EXPECT_EQ(countInk(back, kRankArea, Ink::Red), 0);
    EXPECT_LT(countInk(back, kRankArea, Ink::Black), 5);
    for (int n = 1; n <= 52; ++n) {
        const wxImage face = loadCard(n);
        long total = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kStrip; ++x)
                total += std::abs(back.GetRed(x, y) - face.GetRed(x, y)) +
                         std::abs(back.GetGreen(x, y) - face.GetGreen(x, y)) +
                         std::abs(back.GetBlue(x, y) - face.GetBlue(x, y));
        EXPECT_GT(total / (kH * kStrip * 3), 60) << "card " << n << " looks like the back";
    }
}

}  // namespace
