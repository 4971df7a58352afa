// picturegen: draws every picture the table shows - the 52 card faces, the
// card back, the centre band of the table and the window icon - into the
// folder given as its only argument (the project's images/ folder).
//
// Everything is drawn here, from shapes and from the small pixel font
// below, so the pictures look the same on every machine whatever fonts it
// has, and a second run writes byte-identical files. Drawing goes through
// the cairo renderer, which needs the toolkit started: run it with a
// display (xvfb-run is enough).
#include <wx/app.h>
#include <wx/brush.h>
#include <wx/pen.h>
#include <wx/filename.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/palette.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// ---- the table and the card ------------------------------------------------

constexpr int kCardW = 64;
constexpr int kCardH = 96;

const wxColour kTable(43, 84, 41);
const wxColour kPaper(255, 255, 255);
const wxColour kEdge(118, 118, 118);
const wxColour kRed(200, 16, 32);
const wxColour kBlack(22, 22, 22);
const wxColour kGold(214, 170, 54);
const wxColour kGoldDark(150, 106, 22);
const wxColour kCream(253, 246, 226);
const wxColour kBlue(32, 66, 150);

// Card numbers run in four suits of thirteen, this order.
enum class Suit { Spades, Hearts, Diamonds, Clubs };

Suit suitOf(int card) { return static_cast<Suit>((card - 1) / 13); }
int rankOf(int card) { return (card - 1) % 13 + 1; }  // 1 ace .. 13 king
bool isRed(Suit s) { return s == Suit::Hearts || s == Suit::Diamonds; }
wxColour inkOf(Suit s) { return isRed(s) ? kRed : kBlack; }

// ---- the corner index: a pixel font ----------------------------------------
// A card shows only a 12-pixel strip when another covers it, so the rank
// and suit there are placed pixel by pixel rather than left to a font
// renderer: every stroke lands on whole pixels and stays sharp after the
// program's nearest-neighbour rescale. Vertical strokes are two pixels
// wide so the red ones survive JPEG's halved colour resolution.

using Glyph = std::vector<const char*>;

const Glyph& rankGlyph(int rank)
{
    static const std::map<int, Glyph> glyphs = {
        {1, {"..##..",
             ".####.",
             "##..##",
             "##..##",
             "##..##",
             "######",
             "##..##",
             "##..##",
             "##..##"}},
        {2, {".####.",
             "##..##",
             "....##",
             "...##.",
             "..##..",
             ".##...",
             "##....",
             "##....",
             "######"}},
        {3, {".####.",
             "##..##",
             "....##",
             "....##",
             "..###.",
             "....##",
             "....##",
             "##..##",
             ".####."}},
        {4, {"...##.",
             "..###.",
             ".####.",
             "##.##.",
             "##.##.",
             "######",
             "...##.",
             "...##.",
             "...##."}},
        {5, {"######",
             "##....",
             "##....",
             "#####.",
             "....##",
             "....##",
             "....##",
             "##..##",
             ".####."}},
        {6, {"..###.",
             ".##...",
             "##....",
             "##....",
             "#####.",
             "##..##",
             "##..##",
             "##..##",
             ".####."}},
        {7, {"######",
             "....##",
             "....##",
             "...##.",
             "...##.",
             "..##..",
             "..##..",
             "..##..",
             "..##.."}},
        {8, {".####.",
             "##..##",
             "##..##",
             "##..##",
             ".####.",
             "##..##",
             "##..##",
             "##..##",
             ".####."}},
        {9, {".####.",
             "##..##",
             "##..##",
             "##..##",
             ".#####",
             "....##",
             "....##",
             "...##.",
             ".###.."}},
        // Ten is the one index of two figures; it gets the full strip.
        {10, {"##..####.",
              "##.##..##",
              "##.##..##",
              "##.##..##",
              "##.##..##",
              "##.##..##",
              "##.##..##",
              "##.##..##",
              "##..####."}},
        {11, {"..####",
              "....##",
              "....##",
              "....##",
              "....##",
              "....##",
              "##..##",
              "##..##",
              ".####."}},
        {12, {".####.",
              "##..##",
              "##..##",
              "##..##",
              "##..##",
              "##..##",
              "##.###",
              ".####.",
              "....##"}},
        {13, {"##..##",
              "##..##",
              "##.##.",
              "####..",
              "###...",
              "####..",
              "##.##.",
              "##..##",
              "##..##"}},
    };
    return glyphs.at(rank);
}

const Glyph& smallSuitGlyph(Suit s)
{
    static const std::map<Suit, Glyph> glyphs = {
        {Suit::Spades, {"...#...",
                        "..###..",
                        ".#####.",
                        "#######",
                        "#######",
                        "##.#.##",
                        "...#...",
                        "..###.."}},
        {Suit::Hearts, {".##.##.",
                        "#######",
                        "#######",
                        "#######",
                        ".#####.",
                        "..###..",
                        "...#...",
                        "......."}},
        {Suit::Diamonds, {"...#...",
                          "..###..",
                          ".#####.",
                          "#######",
                          ".#####.",
                          "..###..",
                          "...#...",
                          "......."}},
        {Suit::Clubs, {"..###..",
                       ".#####.",
                       "..###..",
                       "###.###",
                       "#######",
                       "###.###",
                       "...#...",
                       "..###.."}},
    };
    return glyphs.at(s);
}

// Where the index sits: the rank's top-left pixel and the suit's below it.
// JPEG keeps colour at half resolution in blocks of two pixels starting at
// even columns; two-pixel strokes starting at even columns fill whole
// blocks, so red ranks get no pink fringe at their sides.
constexpr int kRankX = 4, kRankY = 4;
constexpr int kTenX = 2;
constexpr int kSuitX = 3, kSuitY = 16;

void plotGlyph(wxImage& img, const Glyph& g, int x0, int y0, const wxColour& c)
{
    for (size_t row = 0; row < g.size(); ++row)
        for (int col = 0; g[row][col]; ++col)
            if (g[row][col] == '#') {
                const int x = x0 + col, y = y0 + int(row);
                img.SetRGB(x, y, c.Red(), c.Green(), c.Blue());
                // The bottom-right index is the same, turned half a circle.
                img.SetRGB(kCardW - 1 - x, kCardH - 1 - y, c.Red(), c.Green(), c.Blue());
            }
}

void plotIndex(wxImage& img, int rank, Suit s)
{
    const wxColour ink = inkOf(s);
    plotGlyph(img, rankGlyph(rank), rank == 10 ? kTenX : kRankX, kRankY, ink);
    plotGlyph(img, smallSuitGlyph(s), kSuitX, kSuitY, ink);
}

// ---- suit shapes -----------------------------------------------------------
// Each suit is outlined in a box two units high centred on the origin, then
// scaled to whatever height a pip, an ace or an ornament needs.

struct Shape {
    wxGraphicsContext* gc;
    double cx, cy, k;  // centre and half height in pixels
    bool turned;       // drawn upside down, as on the lower half of a card

    wxPoint2DDouble at(double x, double y) const
    {
        const double d = turned ? -1 : 1;
        return {cx + d * x * k, cy + d * y * k};
    }
    void move(wxGraphicsPath& p, double x, double y) const { auto q = at(x, y); p.MoveToPoint(q); }
    void line(wxGraphicsPath& p, double x, double y) const { auto q = at(x, y); p.AddLineToPoint(q); }
    void curve(wxGraphicsPath& p, double x1, double y1, double x2, double y2, double x, double y) const
    {
        auto a = at(x1, y1), b = at(x2, y2), e = at(x, y);
        p.AddCurveToPoint(a, b, e);
    }
    void quad(wxGraphicsPath& p, double x1, double y1, double x, double y) const
    {
        auto a = at(x1, y1), e = at(x, y);
        p.AddQuadCurveToPoint(a.m_x, a.m_y, e.m_x, e.m_y);
    }
    void circle(wxGraphicsPath& p, double x, double y, double r) const
    {
        auto q = at(x, y);
        p.AddCircle(q.m_x, q.m_y, r * k);
    }
};

// The flared foot shared by the spade and the club.
void addStem(const Shape& s, wxGraphicsPath& p)
{
    s.move(p, 0.09, 0.1);
    s.curve(p, 0.12, 0.6, 0.3, 0.9, 0.5, 1.0);
    s.line(p, -0.5, 1.0);
    s.curve(p, -0.3, 0.9, -0.12, 0.6, -0.09, 0.1);
    p.CloseSubpath();
}

// Returns the pieces of a suit; each is filled on its own so that the
// pieces' windings never cancel where they overlap.
std::vector<wxGraphicsPath> suitPaths(const Shape& s, Suit suit)
{
    std::vector<wxGraphicsPath> out;
    wxGraphicsPath p = s.gc->CreatePath();
    switch (suit) {
    case Suit::Hearts:
        s.move(p, 0, 1);
        s.curve(p, -0.3, 0.62, -1.0, 0.22, -1.0, -0.38);
        s.curve(p, -1.0, -0.88, -0.38, -1.12, 0, -0.62);
        s.curve(p, 0.38, -1.12, 1.0, -0.88, 1.0, -0.38);
        s.curve(p, 1.0, 0.22, 0.3, 0.62, 0, 1);
        p.CloseSubpath();
        out.push_back(p);
        break;
    case Suit::Diamonds:
        s.move(p, 0, -1);
        s.quad(p, 0.32, -0.46, 0.8, 0);
        s.quad(p, 0.32, 0.46, 0, 1);
        s.quad(p, -0.32, 0.46, -0.8, 0);
        s.quad(p, -0.32, -0.46, 0, -1);
        p.CloseSubpath();
        out.push_back(p);
        break;
    case Suit::Spades: {
        s.move(p, 0, -1);
        s.curve(p, 0.28, -0.6, 1.0, -0.3, 1.0, 0.2);
        s.curve(p, 1.0, 0.62, 0.42, 0.76, 0.06, 0.42);
        s.line(p, -0.06, 0.42);
        s.curve(p, -0.42, 0.76, -1.0, 0.62, -1.0, 0.2);
        s.curve(p, -1.0, -0.3, -0.28, -0.6, 0, -1);
        p.CloseSubpath();
        out.push_back(p);
        wxGraphicsPath stem = s.gc->CreatePath();
        addStem(s, stem);
        out.push_back(stem);
        break;
    }
    case Suit::Clubs: {
        s.circle(p, 0, -0.5, 0.44);
        out.push_back(p);
        wxGraphicsPath left = s.gc->CreatePath();
        s.circle(left, -0.5, 0.18, 0.44);
        out.push_back(left);
        wxGraphicsPath right = s.gc->CreatePath();
        s.circle(right, 0.5, 0.18, 0.44);
        out.push_back(right);
        wxGraphicsPath heart = s.gc->CreatePath();
        s.move(heart, 0, -0.5);
        s.line(heart, 0.5, 0.18);
        s.line(heart, -0.5, 0.18);
        heart.CloseSubpath();
        out.push_back(heart);
        wxGraphicsPath stem = s.gc->CreatePath();
        addStem(s, stem);
        out.push_back(stem);
        break;
    }
    }
    return out;
}

void fillSuit(wxGraphicsContext* gc, Suit suit, double cx, double cy, double height,
              const wxColour& c, bool turned = false)
{
    Shape s{gc, cx, cy, height / 2, turned};
    gc->SetPen(*wxTRANSPARENT_PEN);
    gc->SetBrush(gc->CreateBrush(wxBrush(c)));
    for (auto& p : suitPaths(s, suit))
        gc->FillPath(p, wxWINDING_RULE);
}

// ---- drawing onto images ---------------------------------------------------

wxImage blank(int w, int h, const wxColour& c)
{
    wxImage img(w, h);
    img.SetRGB(wxRect(0, 0, w, h), c.Red(), c.Green(), c.Blue());
    return img;
}

using GcPtr = std::unique_ptr<wxGraphicsContext>;

GcPtr contextOn(wxImage& img)
{
    GcPtr gc(wxGraphicsContext::Create(img));
    if (!gc) {
        std::fprintf(stderr, "picturegen: no graphics context to draw with\n");
        std::exit(1);
    }
    gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
    return gc;
}

wxGraphicsPen pen(wxGraphicsContext* gc, const wxColour& c, double width)
{
    return gc->CreatePen(wxGraphicsPenInfo(c).Width(width).Join(wxJOIN_MITER).Cap(wxCAP_BUTT));
}

// The white card with its rounded corners and thin edge; what lies outside
// the corners is the table's green, so the card sits on the felt.
void drawBlankCard(wxGraphicsContext* gc)
{
    gc->SetPen(pen(gc, kEdge, 1.0));
    gc->SetBrush(gc->CreateBrush(wxBrush(kPaper)));
    gc->DrawRoundedRectangle(0.5, 0.5, kCardW - 1, kCardH - 1, 3.5);
}

// ---- card faces ------------------------------------------------------------

// Pip centres on a 64 x 96 card: three columns, four rows between the
// indices, with the in-between places the 7, 8 and 10 use.
constexpr double kColL = 21, kColM = 32, kColR = 43;
constexpr double kRowTop = 16, kRowBot = 80;
constexpr double kRow2 = kRowTop + (kRowBot - kRowTop) / 3;
constexpr double kRow3 = kRowTop + 2 * (kRowBot - kRowTop) / 3;
constexpr double kMid = (kRowTop + kRowBot) / 2;

std::vector<wxPoint2DDouble> pipPlaces(int rank)
{
    using P = wxPoint2DDouble;
    const std::vector<P> corners = {{kColL, kRowTop}, {kColR, kRowTop}, {kColL, kRowBot}, {kColR, kRowBot}};
    const std::vector<P> sides = {{kColL, kMid}, {kColR, kMid}};
    const std::vector<P> fourRows = {{kColL, kRow2}, {kColR, kRow2}, {kColL, kRow3}, {kColR, kRow3}};
    std::vector<P> out;
    auto add = [&](const std::vector<P>& v) { out.insert(out.end(), v.begin(), v.end()); };
    switch (rank) {
    case 2: out = {{kColM, kRowTop}, {kColM, kRowBot}}; break;
    case 3: out = {{kColM, kRowTop}, {kColM, kMid}, {kColM, kRowBot}}; break;
    case 4: add(corners); break;
    case 5: add(corners); out.push_back({kColM, kMid}); break;
    case 6: add(corners); add(sides); break;
    case 7: add(corners); add(sides); out.push_back({kColM, (kRowTop + kMid) / 2}); break;
    case 8:
        add(corners); add(sides);
        out.push_back({kColM, (kRowTop + kMid) / 2});
        out.push_back({kColM, (kMid + kRowBot) / 2});
        break;
    case 9: add(corners); add(fourRows); out.push_back({kColM, kMid}); break;
    case 10:
        add(corners); add(fourRows);
        out.push_back({kColM, (kRowTop + kRow2) / 2});
        out.push_back({kColM, (kRow3 + kRowBot) / 2});
        break;
    }
    return out;
}

void drawPips(wxGraphicsContext* gc, int rank, Suit s)
{
    constexpr double kPipH = 12;
    for (const auto& p : pipPlaces(rank))
        fillSuit(gc, s, p.m_x, p.m_y, kPipH, inkOf(s), p.m_y > kCardH / 2.0);
}

void drawAce(wxGraphicsContext* gc, Suit s)
{
    // The ace of spades carries the deck's flourish: a larger spade in a
    // fine ring.
    if (s == Suit::Spades) {
        gc->SetPen(pen(gc, kBlack, 1.0));
        gc->SetBrush(*wxTRANSPARENT_BRUSH);
        gc->DrawEllipse(32 - 19.5, 48 - 19.5, 39, 39);
        fillSuit(gc, s, 32, 48, 30, inkOf(s));
        return;
    }
    fillSuit(gc, s, 32, 48, 28, inkOf(s));
}

// The picture cards: a framed panel, double ended like a real court card,
// with a crown for the king, a rose for the queen and a sword for the jack.
// Each half is drawn upright about its own centre; the lower half is the
// upper one turned about the card's centre.
constexpr double kPanelL = 13, kPanelR = 51, kPanelT = 8, kPanelB = 88;

void drawCrown(wxGraphicsContext* gc, double cx, double cy, const wxColour& ink)
{
    wxGraphicsPath body = gc->CreatePath();
    body.MoveToPoint(cx - 9, cy + 5);
    body.AddLineToPoint(cx - 11, cy - 7);
    body.AddLineToPoint(cx - 5.5, cy - 0.5);
    body.AddLineToPoint(cx, cy - 10);
    body.AddLineToPoint(cx + 5.5, cy - 0.5);
    body.AddLineToPoint(cx + 11, cy - 7);
    body.AddLineToPoint(cx + 9, cy + 5);
    body.CloseSubpath();
    gc->SetBrush(gc->CreateBrush(wxBrush(kGold)));
    gc->SetPen(pen(gc, kGoldDark, 1.0));
    gc->DrawPath(body);
    gc->SetBrush(gc->CreateBrush(wxBrush(ink)));
    gc->SetPen(*wxTRANSPARENT_PEN);
    gc->DrawRectangle(cx - 9.5, cy + 4, 19, 4);
    gc->SetBrush(gc->CreateBrush(wxBrush(kGold)));
    for (double dx : {-5.0, 0.0, 5.0})
        gc->DrawEllipse(cx + dx - 1.3, cy + 4.7, 2.6, 2.6);
    gc->SetPen(pen(gc, kGoldDark, 0.8));
    for (auto [dx, dy] : {std::pair{-11.0, -8.5}, {0.0, -11.8}, {11.0, -8.5}})
        gc->DrawEllipse(cx + dx - 2, cy + dy - 2, 4, 4);
}

void drawRose(wxGraphicsContext* gc, double cx, double cy, const wxColour& ink)
{
    // Stem and leaves first, so the flower sits over them.
    gc->SetPen(pen(gc, kGoldDark, 1.4));
    wxGraphicsPath stem = gc->CreatePath();
    stem.MoveToPoint(cx, cy + 2);
    stem.AddCurveToPoint(cx + 1, cy + 6, cx - 1, cy + 9, cx, cy + 13);
    gc->StrokePath(stem);
    gc->SetPen(*wxTRANSPARENT_PEN);
    gc->SetBrush(gc->CreateBrush(wxBrush(kGold)));
    for (double side : {-1.0, 1.0}) {
        wxGraphicsPath leaf = gc->CreatePath();
        leaf.MoveToPoint(cx, cy + 9);
        leaf.AddQuadCurveToPoint(cx + side * 4, cy + 4, cx + side * 9, cy + 7);
        leaf.AddQuadCurveToPoint(cx + side * 5, cy + 11, cx, cy + 9);
        gc->FillPath(leaf);
    }
    // Five petals round a gold heart.
    gc->SetBrush(gc->CreateBrush(wxBrush(ink)));
    gc->SetPen(pen(gc, kCream, 0.8));
    for (int i = 0; i < 5; ++i) {
        const double a = -M_PI / 2 + i * 2 * M_PI / 5;
        const double px = cx + 5.2 * std::cos(a), py = cy - 4 + 5.2 * std::sin(a);
        gc->DrawEllipse(px - 4.2, py - 4.2, 8.4, 8.4);
    }
    gc->SetPen(pen(gc, kGoldDark, 0.8));
    gc->SetBrush(gc->CreateBrush(wxBrush(kGold)));
    gc->DrawEllipse(cx - 3, cy - 7, 6, 6);
}

void drawSword(wxGraphicsContext* gc, double cx, double cy, const wxColour& ink)
{
    wxGraphicsPath blade = gc->CreatePath();
    blade.MoveToPoint(cx, cy - 14);
    blade.AddLineToPoint(cx + 2.5, cy - 10);
    blade.AddLineToPoint(cx + 2.5, cy + 5);
    blade.AddLineToPoint(cx - 2.5, cy + 5);
    blade.AddLineToPoint(cx - 2.5, cy - 10);
    blade.CloseSubpath();
    gc->SetBrush(gc->CreateBrush(wxBrush(wxColour(236, 238, 244))));
    gc->SetPen(pen(gc, kBlue, 1.0));
    gc->DrawPath(blade);
    gc->SetPen(pen(gc, kBlue, 0.8));
    gc->StrokeLine(cx, cy - 10, cx, cy + 4);
    gc->SetPen(pen(gc, kGoldDark, 0.8));
    gc->SetBrush(gc->CreateBrush(wxBrush(kGold)));
    gc->DrawRoundedRectangle(cx - 9, cy + 5, 18, 3.5, 1.5);
    gc->SetPen(*wxTRANSPARENT_PEN);
    gc->SetBrush(gc->CreateBrush(wxBrush(ink)));
    gc->DrawRectangle(cx - 1.5, cy + 8.5, 3, 5);
    gc->SetPen(pen(gc, kGoldDark, 0.8));
    gc->SetBrush(gc->CreateBrush(wxBrush(kGold)));
    gc->DrawEllipse(cx - 2.3, cy + 13, 4.6, 4.6);
}

void drawCourtHalf(wxGraphicsContext* gc, int rank, Suit s)
{
    const wxColour ink = inkOf(s);
    const double cx = (kPanelL + kPanelR) / 2, cy = kPanelT + 17;
    switch (rank) {
    case 11: drawSword(gc, cx, cy, ink); break;
    case 12: drawRose(gc, cx, cy, ink); break;
    case 13: drawCrown(gc, cx, cy + 5, ink); break;
    }
    fillSuit(gc, s, kPanelL + 5.5, kPanelT + 6.5, 6, ink);
}

void drawCourt(wxGraphicsContext* gc, int rank, Suit s)
{
    const wxColour ink = inkOf(s);
    gc->SetBrush(gc->CreateBrush(wxBrush(kCream)));
    gc->SetPen(pen(gc, ink, 1.0));
    gc->DrawRectangle(kPanelL + 0.5, kPanelT + 0.5, kPanelR - kPanelL - 1, kPanelB - kPanelT - 1);
    gc->SetPen(pen(gc, kGold, 1.0));
    gc->SetBrush(*wxTRANSPARENT_BRUSH);
    gc->DrawRectangle(kPanelL + 2.5, kPanelT + 2.5, kPanelR - kPanelL - 5, kPanelB - kPanelT - 5);
    gc->SetPen(*wxTRANSPARENT_PEN);
    gc->SetBrush(gc->CreateBrush(wxBrush(kGold)));
    gc->DrawRectangle(kPanelL + 3, kCardH / 2.0 - 1, kPanelR - kPanelL - 6, 2);

    drawCourtHalf(gc, rank, s);
    gc->PushState();
    gc->Translate(kCardW, kCardH);
    gc->Rotate(M_PI);
    drawCourtHalf(gc, rank, s);
    gc->PopState();
}

wxImage drawFace(int card)
{
    const Suit s = suitOf(card);
    const int rank = rankOf(card);
    wxImage img = blank(kCardW, kCardH, kTable);
    {
        GcPtr gc = contextOn(img);
        drawBlankCard(gc.get());
        if (rank == 1)
            drawAce(gc.get(), s);
        else if (rank <= 10)
            drawPips(gc.get(), rank, s);
        else
            drawCourt(gc.get(), rank, s);
    }  // the context hands its drawing back to img as it closes
    plotIndex(img, rank, s);
    return img;
}

// ---- the back --------------------------------------------------------------
// A deep blue lattice in a white margin: nothing like a face, even from the
// 12 pixels of it that show under the next card.

wxImage drawBack()
{
    wxImage img = blank(kCardW, kCardH, kTable);
    {
        GcPtr gc = contextOn(img);
        drawBlankCard(gc.get());
    }
    const wxColour field(24, 46, 112), lattice(92, 126, 196), frame(200, 214, 240);
    constexpr int x0 = 4, y0 = 4, x1 = kCardW - 5, y1 = kCardH - 5;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            wxColour c = field;
            const bool edge = x == x0 || x == x1 || y == y0 || y == y1;
            const bool inner = x == x0 + 2 || x == x1 - 2 || y == y0 + 2 || y == y1 - 2;
            // Diagonals crossing every six pixels, centred on the card so
            // the pattern reads the same either way up.
            const int u = x - kCardW / 2, v = y - kCardH / 2;
            const bool line = ((u + v) % 6 + 6) % 6 == 0 || ((u - v) % 6 + 6) % 6 == 0;
            const bool knot = ((u + v) % 6 + 6) % 6 == 3 && ((u - v) % 6 + 6) % 6 == 3;
            if (edge || inner)
                c = frame;
            else if (x > x0 + 2 && x < x1 - 2 && y > y0 + 2 && y < y1 - 2 && (line || knot))
                c = knot ? frame : lattice;
            img.SetRGB(x, y, c.Red(), c.Green(), c.Blue());
        }
    // A medallion in the middle: a gold-ringed spade.
    {
        GcPtr gc = contextOn(img);
        gc->SetBrush(gc->CreateBrush(wxBrush(field)));
        gc->SetPen(pen(gc.get(), kGold, 1.5));
        gc->DrawEllipse(32 - 13, 48 - 13, 26, 26);
        fillSuit(gc.get(), Suit::Spades, 32, 47.5, 15, frame);
    }
    return img;
}

// ---- the table's centre band -----------------------------------------------

// The word on the band, drawn as strokes of a plain geometric capital.
// Each letter is drawn in a box w wide and h high from (x, y).
double letterWidth(char ch, double h)
{
    switch (ch) {
    case 'A': return 0.78 * h;
    case 'C': return 0.66 * h;
    case 'L': return 0.5 * h;
    case 'J': return 0.5 * h;
    default: return 0.6 * h;  // B, K
    }
}

void addArc(wxGraphicsPath& p, double cx, double cy, double rx, double ry, double a0, double a1, bool move)
{
    constexpr int steps = 40;
    for (int i = 0; i <= steps; ++i) {
        const double a = a0 + (a1 - a0) * i / steps;
        const double x = cx + rx * std::cos(a), y = cy + ry * std::sin(a);
        if (i == 0 && move)
            p.MoveToPoint(x, y);
        else
            p.AddLineToPoint(x, y);
    }
}

wxGraphicsPath letterPath(wxGraphicsContext* gc, char ch, double x, double y, double h, double stroke)
{
    const double w = letterWidth(ch, h);
    const double t = stroke / 2;  // keeps strokes inside the box
    wxGraphicsPath p = gc->CreatePath();
    switch (ch) {
    case 'B': {
        const double mid = y + 0.47 * h;
        const double r1 = (mid - (y + t)) / 2, r2 = (y + h - t - mid) / 2;
        p.MoveToPoint(x + t, y + h - t);
        p.AddLineToPoint(x + t, y + t);
        p.AddLineToPoint(x + w - t - r1 - 2, y + t);
        addArc(p, x + w - t - r1 - 2, y + t + r1, r1, r1, -M_PI / 2, M_PI / 2, false);
        p.AddLineToPoint(x + t, mid);
        p.MoveToPoint(x + t, mid);
        p.AddLineToPoint(x + w - t - r2, mid);
        addArc(p, x + w - t - r2, mid + r2, r2, r2, -M_PI / 2, M_PI / 2, false);
        p.AddLineToPoint(x + t, y + h - t);
        break;
    }
    case 'L':
        p.MoveToPoint(x + t, y);
        p.AddLineToPoint(x + t, y + h - t);
        p.AddLineToPoint(x + w, y + h - t);
        break;
    case 'A':
        p.MoveToPoint(x, y + h);
        p.AddLineToPoint(x + w / 2, y + t);
        p.AddLineToPoint(x + w, y + h);
        p.MoveToPoint(x + 0.22 * w, y + 0.66 * h);
        p.AddLineToPoint(x + 0.78 * w, y + 0.66 * h);
        break;
    case 'C':
        addArc(p, x + w / 2, y + h / 2, w / 2 - t, h / 2 - t, 0.27 * M_PI, 1.73 * M_PI, true);
        break;
    case 'K':
        p.MoveToPoint(x + t, y);
        p.AddLineToPoint(x + t, y + h);
        p.MoveToPoint(x + w, y);
        p.AddLineToPoint(x + t, y + 0.62 * h);
        p.MoveToPoint(x + 0.36 * w, y + 0.44 * h);
        p.AddLineToPoint(x + w, y + h);
        break;
    case 'J': {
        const double r = w / 2 - t;
        p.MoveToPoint(x + w - t, y);
        p.AddLineToPoint(x + w - t, y + h - t - r);
        addArc(p, x + w / 2, y + h - t - r, r, r, 0, M_PI * 0.95, false);
        break;
    }
    }
    return p;
}

void drawWord(wxGraphicsContext* gc, const char* word, double cx, double cy, double h,
              double stroke, double gap)
{
    double total = 0;
    for (const char* c = word; *c; ++c)
        total += letterWidth(*c, h) + (c[1] ? gap : 0);
    // A dark offset copy first gives the gold a little depth on the felt.
    for (int pass = 0; pass < 2; ++pass) {
        const double d = pass == 0 ? 2 : 0;
        gc->SetPen(pen(gc, pass == 0 ? wxColour(18, 40, 18) : kGold, stroke));
        double x = cx - total / 2 + d;
        for (const char* c = word; *c; ++c) {
            gc->StrokePath(letterPath(gc, *c, x, cy - h / 2 + d, h, stroke));
            x += letterWidth(*c, h) + gap;
        }
    }
}

void drawOrnamentRule(wxGraphicsContext* gc, double x0, double x1, double y)
{
    gc->SetPen(pen(gc, kGold, 1.0));
    gc->StrokeLine(x0, y + 0.5, x1, y + 0.5);
    gc->SetPen(*wxTRANSPARENT_PEN);
    gc->SetBrush(gc->CreateBrush(wxBrush(kGold)));
    for (double x : {x0, x1}) {
        wxGraphicsPath d = gc->CreatePath();
        d.MoveToPoint(x, y + 0.5 - 3.5);
        d.AddLineToPoint(x + 3.5, y + 0.5);
        d.AddLineToPoint(x, y + 0.5 + 3.5);
        d.AddLineToPoint(x - 3.5, y + 0.5);
        d.CloseSubpath();
        gc->FillPath(d);
    }
}

wxImage drawCenterpiece()
{
    constexpr int w = 804, h = 122;
    wxImage img = blank(w, h, kTable);
    {
    GcPtr gc = contextOn(img);
    const wxColour band(34, 70, 33), ivory(236, 228, 204);

    // The band, a shade darker than the felt, in a double gold frame.
    gc->SetBrush(gc->CreateBrush(wxBrush(band)));
    gc->SetPen(pen(gc.get(), kGold, 2.0));
    gc->DrawRoundedRectangle(8, 10, w - 16, h - 20, 14);
    gc->SetBrush(*wxTRANSPARENT_BRUSH);
    gc->SetPen(pen(gc.get(), kGoldDark, 1.0));
    gc->DrawRoundedRectangle(13.5, 15.5, w - 27, h - 31, 10);

    const double cy = h / 2.0;
    drawWord(gc.get(), "BLACKJACK", w / 2.0, cy, 40, 5.5, 11);

    // The four suits flank the word, two a side, with a rule out to the ends.
    struct Mark { Suit s; double x; };
    for (const Mark& m : {Mark{Suit::Spades, 168}, Mark{Suit::Hearts, 212},
                          Mark{Suit::Diamonds, w - 212.0}, Mark{Suit::Clubs, w - 168.0}}) {
        const wxColour fill = isRed(m.s) ? wxColour(206, 40, 44) : ivory;
        fillSuit(gc.get(), m.s, m.x + 1.5, cy + 1.5, 30, wxColour(18, 40, 18));
        fillSuit(gc.get(), m.s, m.x, cy, 30, fill);
    }
    drawOrnamentRule(gc.get(), 40, 136, cy - 0.5);
    drawOrnamentRule(gc.get(), w - 136.0, w - 40.0, cy - 0.5);
    }
    return img;
}

// ---- the window icon -------------------------------------------------------

// The icon with its soft edges, as the desktop shows it.
wxImage drawIconArt()
{
    constexpr int n = 48;
    wxImage img(n, n);
    img.InitAlpha();
    std::fill(img.GetAlpha(), img.GetAlpha() + n * n, 0);
    {
        GcPtr gc = contextOn(img);
        // Two cards fanned as in a hand: the heart behind, the spade in front.
        auto card = [&](double cx, double cy, double angle, Suit s, double px, double py, double ph) {
            gc->PushState();
            gc->Translate(cx, cy);
            gc->Rotate(angle);
            gc->SetPen(pen(gc.get(), wxColour(60, 60, 60), 1.5));
            gc->SetBrush(gc->CreateBrush(wxBrush(kPaper)));
            gc->DrawRoundedRectangle(-12, -17, 24, 34, 3);
            fillSuit(gc.get(), s, px, py, ph, inkOf(s));
            gc->PopState();
        };
        card(17, 23, -0.32, Suit::Hearts, -4.5, -6, 11);
        card(30, 25, 0.18, Suit::Spades, 0, 0, 18);
    }
    return img;
}

// The same drawing for the window icon, in GIF's terms.
wxImage drawIcon()
{
    wxImage img = drawIconArt();
    const int n = img.GetWidth();
    // GIF keeps one transparent colour and no partial cover: pixels the
    // cards cover at least half are solid, the rest see through.
    const wxColour hole(255, 0, 255);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            if (img.GetAlpha(x, y) < 128)
                img.SetRGB(x, y, hole.Red(), hole.Green(), hole.Blue());
        }
    img.ClearAlpha();
    img.SetMaskColour(hole.Red(), hole.Green(), hole.Blue());
    return img;
}

// ---- writing ---------------------------------------------------------------

bool saveJpeg(wxImage& img, const wxString& path)
{
    // High quality: the index strokes are one and two pixels wide.
    img.SetOption(wxIMAGE_OPTION_QUALITY, 97);
    return img.SaveFile(path, wxBITMAP_TYPE_JPEG);
}

// GIF holds at most 256 colours. When a picture has more, the rarest ones
// (antialiased edges) are moved to the nearest kept colour; the common
// ones, the table's green above all, stay exact so the picture meets the
// felt without a seam.
bool saveGif(wxImage& img, const wxString& path)
{
    const int w = img.GetWidth(), h = img.GetHeight();
    unsigned char* px = img.GetData();
    std::map<unsigned long, long> counts;
    for (int i = 0; i < w * h; ++i)
        ++counts[(unsigned long)px[3 * i] << 16 | px[3 * i + 1] << 8 | px[3 * i + 2]];

    std::vector<std::pair<long, unsigned long>> byUse;
    for (auto [rgb, count] : counts)
        byUse.push_back({-count, rgb});  // most used first, ties by colour
    std::sort(byUse.begin(), byUse.end());
    const size_t keep = std::min<size_t>(byUse.size(), 256);
    std::vector<unsigned long> kept;
    for (size_t i = 0; i < keep; ++i)
        kept.push_back(byUse[i].second);

    std::map<unsigned long, unsigned long> nearest;
    for (auto [rgb, count] : counts) {
        unsigned long best = kept[0];
        long bestD = -1;
        for (unsigned long k : kept) {
            const long dr = long(rgb >> 16) - long(k >> 16);
            const long dg = long(rgb >> 8 & 255) - long(k >> 8 & 255);
            const long db = long(rgb & 255) - long(k & 255);
            const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
            if (bestD < 0 || d < bestD) { bestD = d; best = k; }
        }
        nearest[rgb] = best;
    }
    for (int i = 0; i < w * h; ++i) {
        const unsigned long c = nearest[(unsigned long)px[3 * i] << 16 | px[3 * i + 1] << 8 | px[3 * i + 2]];
        px[3 * i] = c >> 16; px[3 * i + 1] = c >> 8 & 255; px[3 * i + 2] = c & 255;
    }

    std::vector<unsigned char> r, g, b;
    for (unsigned long k : kept) {
        r.push_back(k >> 16); g.push_back(k >> 8 & 255); b.push_back(k & 255);
    }
    img.SetPalette(wxPalette(int(kept.size()), r.data(), g.data(), b.data()));
    return img.SaveFile(path, wxBITMAP_TYPE_GIF);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s IMAGES-FOLDER [DESKTOP-ICON.png]\n", argv[0]);
        return 2;
    }
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "picturegen: cannot start the toolkit (is there a display?)\n");
        return 1;
    }
    wxInitAllImageHandlers();

    const wxString root = wxString::FromUTF8(argv[1]);
    const wxString cards = root + "/Cards", layout = root + "/layout";
    for (const wxString& dir : {cards, layout})
        if (!wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL)) {
            std::fprintf(stderr, "picturegen: cannot create %s\n", (const char*)dir.utf8_str());
            return 1;
        }

    bool ok = true;
    for (int card = 1; card <= 52; ++card) {
        wxImage face = drawFace(card);
        ok = saveJpeg(face, wxString::Format("%s/%d.jpg", cards, card)) && ok;
    }
    wxImage back = drawBack();
    ok = saveJpeg(back, cards + "/53.jpg") && ok;
    wxImage band = drawCenterpiece();
    ok = saveGif(band, layout + "/centerpiece.gif") && ok;
    wxImage icon = drawIcon();
    ok = saveGif(icon, layout + "/icon.gif") && ok;
    if (argc == 3) {
        wxImage desktopIcon = drawIconArt();
        ok = desktopIcon.SaveFile(wxString::FromUTF8(argv[2]), wxBITMAP_TYPE_PNG) && ok;
    }

    wxEntryCleanup();
    if (!ok) {
        std::fprintf(stderr, "picturegen: some pictures could not be written\n");
        return 1;
    }
    return 0;
}
