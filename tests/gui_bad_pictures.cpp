// Damaged card pictures must cost the player nothing but the picture: the
// same staged games are played once in the real picture folder and once in
// a copy where four cards are damaged (missing, empty, cut short, a GIF
// under a .jpg name). The game itself must come out identical, the toolkit
// must have named each unreadable file in its log, and only those slots may
// be left without a picture.
#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/debug.h>
#include <wx/event.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/window.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Tavolin_Main.h"
#include "asserts_fail.h"
#include "blackjack.h"
#include "dispatch.h"

namespace fs = std::filesystem;

namespace {

// The damaged cards: card n is rank (n-1)%13+1 of suit (n-1)/13.
constexpr int kMissing = 40;  // an ace
constexpr int kEmpty = 19;    // a six
constexpr int kCut = 34;      // an eight
constexpr int kGif = 5;       // a five

std::string cardFile(int n) { return "images/Cards/" + std::to_string(n) + ".jpg"; }

// ---- the games ----------------------------------------------------------------

// The top of the deck (player 1, player 2, dealer, player 1, player 2, the
// dealer's hidden card, then the draws) and the clicks, 'H' or 'S'.
struct Staged {
    const char* what;
    std::vector<int> top;
    std::string clicks;
};

const Staged kGames[] = {
    // 40 7 | 10 19 | 2 34; p1 draws 15, p2 draws 3, the dealer draws 5 and 4.
    {"damaged cards in both players' hands, the hidden card and a dealer draw",
     {40, 10, 2, 7, 19, 34, 15, 3, 5, 4}, "HSHS"},
    // 9 16 | 23 2 | 4 40; p1 draws 34, p2 draws 5, the dealer draws 19 to 21.
    {"damaged cards drawn by each player, hidden by the dealer and drawn by the dealer",
     {9, 23, 4, 16, 2, 40, 34, 5, 19}, "HSHS"},
    // Two naturals settle at the deal and turn the damaged hidden card over.
    {"the damaged hidden card revealed at the deal", {40, 1, 9, 13, 12, 19}, ""},
    // p1 busts on the cut card; the dealer shows the GIF and the missing
    // card, draws 36 and 7 and busts.
    {"a bust on a damaged card and a dealer bust", {10, 9, 5, 19, 22, 40, 34, 36, 7}, "HS"},
};

std::vector<int> stagedTop;

// Swaps the staged cards to the front so the deck stays one of each card.
void putOnTop(int* cards)
{
    for (size_t i = 0; i < stagedTop.size(); ++i)
        std::swap(cards[i], *std::find(cards, cards + 52, stagedTop[i]));
}

unsigned fixedSeed() { return 1234567u; }

// ---- what the table is --------------------------------------------------------

using Snapshot = std::map<std::string, std::string>;

std::string joined(const int* v, int n)
{
    std::ostringstream os;
    for (int i = 0; i < n; ++i) os << v[i] << ' ';
    return os.str();
}

// Every control's visibility, colour and text, and the game's own record.
// Pictures are left out: they are the one thing allowed to differ.
Snapshot snapshot(Tavolin_Frame* f)
{
    Snapshot s;
    std::function<void(wxWindow*)> walk = [&](wxWindow* w) {
        for (wxWindow* child : w->GetChildren()) {
            std::string v = child->IsShown() ? "shown" : "hidden";
            v += " bg " + child->GetBackgroundColour().GetAsString(wxC2S_HTML_SYNTAX).ToStdString();
            if (auto* t = dynamic_cast<wxStaticText*>(child))
                v += " [" + t->GetLabel().ToStdString() + "]";
            if (auto* b = dynamic_cast<wxButton*>(child))
                v += " [" + b->GetLabel().ToStdString() + "]";
            s["window " + child->GetName().ToStdString()] = v;
            walk(child);
        }
    };
    walk(f);
    s["hand p1"] = joined(player1, 7);
    s["hand p2"] = joined(player2, 7);
    s["hand dealer"] = joined(dealer, 7);
    s["counts"] = joined(std::array<int, 5>{p1, p2, d, c, nextcard}.data(), 5);
    s["totals"] = joined(p1Sum, 2) + joined(p2Sum, 2) + joined(dealerSum, 2);
    s["flags"] = joined(bust, 3) + joined(blackjack, 3) + joined(ace, 3);
    s["counters"] = joined(std::array<int, 9>{p1w, p1l, p1t, p2w, p2l, p2t, dw, dl, dt}.data(), 9);
    s["turn"] = std::to_string(p);
    return s;
}

std::array<wxStaticBitmap*, 7> slotsOf(Tavolin_Frame* f, int hand)
{
    if (hand == 0) return {f->p1c1, f->p1c2, f->p1c3, f->p1c4, f->p1c5, f->p1c6, f->p1c7};
    if (hand == 1) return {f->p2c1, f->p2c2, f->p2c3, f->p2c4, f->p2c5, f->p2c6, f->p2c7};
    return {f->dc1, f->dc2, f->dc3, f->dc4, f->dc5, f->dc6, f->dc7};
}

// What a settled table shows in each visible slot: the card and its pixels
// (empty when the slot has no usable bitmap).
struct Shown {
    int card;
    bool ok;
    wxSize size;
    std::string pixels;
};

std::vector<Shown> pictures(Tavolin_Frame* f)
{
    std::vector<Shown> out;
    const int* hands[3] = {player1, player2, dealer};
    for (int h = 0; h < 3; ++h) {
        const auto slots = slotsOf(f, h);
        for (int k = 0; k < 7; ++k) {
            if (!slots[k]->IsShown()) continue;
            const wxBitmap bitmap = slots[k]->GetBitmap();
            Shown s{hands[h][k], bitmap.IsOk(), wxDefaultSize, {}};
            if (s.ok) {
                s.size = bitmap.GetSize();
                const wxImage image = bitmap.ConvertToImage();
                s.pixels.assign(reinterpret_cast<const char*>(image.GetData()),
                                size_t(image.GetWidth()) * image.GetHeight() * 3);
            }
            out.push_back(s);
        }
    }
    return out;
}

// ---- the log ---------------------------------------------------------------------

// Keeps every message the toolkit logs, with its level, as it is logged.
class Collector : public wxLog {
public:
    std::vector<std::pair<wxLogLevel, std::string>> messages;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&) override
    {
        messages.emplace_back(level, msg.ToStdString());
    }
};

// Routes the log to a collector for its lifetime, then puts back the
// target that was there.
class LogCapture {
public:
    LogCapture() : collector(new Collector), previous(wxLog::SetActiveTarget(collector)) {}
    ~LogCapture()
    {
        wxLog::SetActiveTarget(previous);
        delete collector;
    }
    const std::vector<std::pair<wxLogLevel, std::string>>& messages() const
    {
        return collector->messages;
    }

private:
    Collector* collector;
    wxLog* previous;
};

// ---- the folder ------------------------------------------------------------------

// A copy of the picture folder with the four damaged cards, removed again
// at the end.
class DamagedCopy {
public:
    DamagedCopy()
    {
        std::string pattern = (fs::temp_directory_path() / "bad-pictures-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return;
        root = pattern;
        fs::copy("images", root / "images", fs::copy_options::recursive);

        fs::remove(root / cardFile(kMissing));
        std::ofstream(root / cardFile(kEmpty), std::ios::binary | std::ios::trunc);

        std::ifstream in(cardFile(kCut), std::ios::binary);
        const std::string whole((std::istreambuf_iterator<char>(in)), {});
        std::ofstream(root / cardFile(kCut), std::ios::binary | std::ios::trunc)
            .write(whole.data(), std::streamsize(whole.size() * 2 / 5));

        fs::copy_file("images/layout/icon.gif", root / cardFile(kGif),
                      fs::copy_options::overwrite_existing);
    }
    ~DamagedCopy()
    {
        if (!root.empty()) fs::remove_all(root);
    }
    fs::path root;
};

class InFolder {
public:
    explicit InFolder(const fs::path& dir) : back(fs::current_path()) { fs::current_path(dir); }
    ~InFolder() { fs::current_path(back); }

private:
    fs::path back;
};

// ---- playing -----------------------------------------------------------------------

struct Played {
    std::vector<Snapshot> steps;             // after every command
    std::vector<std::vector<Shown>> shown;  // at the end of every game
};

// A fresh window, as a newly started program, plays every staged game.
Played playAll()
{
    Played run;
    resetstats();
    p = 1;
    seedOverride = fixedSeed;
    deckOverride = putOnTop;
    Tavolin_Frame* f = new Tavolin_Frame(nullptr, -1);
    f->Show();
    for (const Staged& g : kGames) {
        SCOPED_TRACE(g.what);
        stagedTop = g.top;
        if (!f->Button3->IsShown()) {
            ADD_FAILURE() << "START GAME is not on the table";
            break;
        }
        SendClick(f->Button3);
        run.steps.push_back(snapshot(f));
        for (char k : g.clicks) {
            wxButton* button = k == 'H' ? f->Button1 : f->Button2;
            if (!button->IsShown()) {
                ADD_FAILURE() << k << " pressed while its button is hidden";
                break;
            }
            SendClick(button);
            run.steps.push_back(snapshot(f));
        }
        EXPECT_TRUE(f->Button3->IsShown()) << "the game did not end";
        run.shown.push_back(pictures(f));
    }
    deckOverride = nullptr;
    seedOverride = nullptr;
    stagedTop.clear();
    delete f;
    return run;
}

std::string differences(const Snapshot& a, const Snapshot& b)
{
    std::ostringstream os;
    for (const auto& [key, value] : a) {
        auto it = b.find(key);
        if (it == b.end()) os << "  " << key << ": only in the good folder\n";
        else if (it->second != value)
            os << "  " << key << ": good {" << value << "} damaged {" << it->second << "}\n";
    }
    for (const auto& [key, value] : b)
        if (!a.count(key)) os << "  " << key << ": only in the damaged folder\n";
    return os.str();
}

// The card files the log names.
std::set<int> namedCards(const std::vector<std::pair<wxLogLevel, std::string>>& messages)
{
    std::set<int> out;
    static const std::regex file(R"(Cards/(\d+)\.jpg)");
    for (const auto& m : messages)
        for (std::sregex_iterator it(m.second.begin(), m.second.end(), file), end; it != end; ++it)
            out.insert(std::stoi((*it)[1]));
    return out;
}

TEST(BadPictures, GamesPlayTheSameAndOnlyUnreadableCardsLoseTheirPicture)
{
    AssertsFail asserts;
    // The staged games must really put every damaged card on the table.
    std::set<int> used;
    for (const Staged& g : kGames) used.insert(g.top.begin(), g.top.end());
    for (int n : {kMissing, kEmpty, kCut, kGif}) ASSERT_TRUE(used.count(n)) << n;

    Played good;
    {
        LogCapture log;
        good = playAll();
        for (const auto& m : log.messages())
            if (m.first <= wxLOG_Warning)
                ADD_FAILURE() << "the intact folder logged: " << m.second;
    }

    DamagedCopy copy;
    ASSERT_FALSE(copy.root.empty()) << "no temporary folder";
    Played bad;
    std::vector<std::pair<wxLogLevel, std::string>> logged;
    {
        InFolder there(copy.root);
        LogCapture log;
        bad = playAll();
        logged = log.messages();
    }

    // The game itself does not notice.
    ASSERT_EQ(good.steps.size(), bad.steps.size());
    for (size_t i = 0; i < good.steps.size(); ++i) {
        const std::string diff = differences(good.steps[i], bad.steps[i]);
        EXPECT_TRUE(diff.empty()) << "after command " << i << ":\n" << diff;
    }

    // Each unreadable file is named in an error; intact files never are.
    for (int n : {kMissing, kEmpty}) {
        bool named = false;
        for (const auto& m : logged)
            named = named || (m.first <= wxLOG_Error &&
                              m.second.find(cardFile(n)) != std::string::npos);
        EXPECT_TRUE(named) << "no error names " << cardFile(n);
    }
    for (int n : namedCards(logged))
        EXPECT_TRUE(n == kMissing || n == kEmpty || n == kCut || n == kGif)
            << "the log blames the intact " << cardFile(n);

    // Unreadable cards leave their slot without a bitmap; every other slot
    // holds a 64x96 picture, the intact ones exactly as in the good folder.
    // A cut JPEG still decodes (the missing part comes out grey) and a GIF
    // decodes as a GIF, so both show, but not the card's own face.
    ASSERT_EQ(good.shown.size(), bad.shown.size());
    std::set<int> seen;
    for (size_t g = 0; g < good.shown.size(); ++g) {
        SCOPED_TRACE(kGames[g].what);
        ASSERT_EQ(good.shown[g].size(), bad.shown[g].size());
        for (size_t i = 0; i < good.shown[g].size(); ++i) {
            const Shown& want = good.shown[g][i];
            const Shown& got = bad.shown[g][i];
            ASSERT_EQ(want.card, got.card);
            SCOPED_TRACE("card " + std::to_string(got.card));
            seen.insert(got.card);
            EXPECT_TRUE(want.ok);
            EXPECT_EQ(want.size, wxSize(64, 96));
            if (got.card == kMissing || got.card == kEmpty) {
                EXPECT_FALSE(got.ok) << "an unreadable card still shows a bitmap";
                continue;
            }
            EXPECT_TRUE(got.ok);
            EXPECT_EQ(got.size, wxSize(64, 96));
            if (got.card == kCut || got.card == kGif)
                EXPECT_NE(got.pixels, want.pixels) << "the damaged file was not the one shown";
            else
                EXPECT_TRUE(got.pixels == want.pixels) << "an intact card shows other pixels";
        }
    }
    for (int n : {kMissing, kEmpty, kCut, kGif})
        EXPECT_TRUE(seen.count(n)) << "card " << n << " never reached the table";
}

}  // namespace
