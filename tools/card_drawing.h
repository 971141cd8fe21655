#pragma once
// Shared by the parts of the card drawing: the picture's geometry (the circle table
// that every header and switch is placed under), its palette and the silkscreen and
// shadow helpers. The drawing itself is split by subject: card_board.cpp (board,
// traces, bracket, connectors), card_parts.cpp (chips, passives, markings),
// card_headers.cpp (jumper headers and address switches).

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace card {

// ---------------------------------------------------------------------------------
// Geometry of the picture

constexpr int kImageWidth = 600;
constexpr int kImageHeight = 437;

// A highlight circle of the main window: its box in picture pixels.
struct Circle
{
    int left, top, width, height;
    QPointF centre() const { return {left + width / 2.0, top + height / 2.0}; }
};

constexpr Circle kCommProtA{451, 120, 37, 43};
constexpr Circle kComProtB{460, 236, 31, 44};
constexpr Circle kRtsA{280, 42, 19, 17};
constexpr Circle kRtsB{257, 175, 19, 17};
constexpr Circle kEchoA{280, 30, 19, 11};
constexpr Circle kEchoB{257, 163, 19, 11};
constexpr Circle kBias1{415, 146, 21, 17};
constexpr Circle kBias2{417, 252, 21, 23};
constexpr Circle kTermA{464, 111, 24, 18};
constexpr Circle kTermB{474, 226, 17, 9};
constexpr Circle kIrqA{117, 285, 44, 29};
constexpr Circle kIrqB{283, 296, 49, 30};
constexpr Circle kBaseB{62, 244, 30, 63};
constexpr Circle kBaseA{62, 145, 30, 63};

// Pin pitch of every header and switch (2.54 mm at this picture's scale).
constexpr int kPitch = 7;
// Distance between the rows of the ECHO/RTS/AUTO block (three separate headers).
constexpr int kEchoBlockRowStep = 9;

// The board outline and the bracket.
constexpr int kBoardLeft = 14;
constexpr int kBoardTop = 16;
constexpr int kBoardRight = 522;
constexpr int kBoardBottom = 372;
constexpr int kFingerTabLeft = 160;
constexpr int kFingerTabRight = 456;
constexpr int kFingerTabBottom = 412;
constexpr int kKeyNotchX = 402; // left edge of the edge connector's key notch
constexpr int kBracketLeft = 522;
constexpr int kBracketRight = 533;

// Centres (y) of the two DB9 connectors on the bracket.
constexpr int kDb9A = 134;
constexpr int kDb9B = 258;

// ---------------------------------------------------------------------------------
// Colours

const QColor kBackgroundTop(0xf4, 0xf4, 0xf2);
const QColor kBackgroundBottom(0xdc, 0xdc, 0xd8);
const QColor kMask(0x1d, 0x6a, 0x3b);      // solder-mask green over bare laminate
const QColor kMaskDark(0x17, 0x5a, 0x31);  // vignette towards the edges
const QColor kTrace(0x2e, 0x87, 0x50);     // copper under the mask
const QColor kBoardEdge(0x9c, 0xae, 0x74); // the milled FR-4 edge
const QColor kSilk(0xf2, 0xf2, 0xea);
const QColor kGold(0xd9, 0xb2, 0x4c);
const QColor kGoldLight(0xf6, 0xe3, 0x9a);
const QColor kGoldDark(0x8c, 0x6a, 0x1e);
const QColor kHousing(0x24, 0x24, 0x24);
const QColor kChipBody(0x1c, 0x1c, 0x1e);
const QColor kTin(0xc8, 0xcb, 0xce);
const QColor kChipText(0xb8, 0xb8, 0xb8);

// ---------------------------------------------------------------------------------
// Small utilities (card_common.cpp)

QFont font(int pixelSize, bool bold = true, const char *family = "DejaVu Sans");

// Box of n cells of kPitch centred on a point, snapped to whole pixels.
QRectF cellsAround(QPointF centre, int cols, int rows);
QRectF cell(const QRectF &block, int col, int row);

enum class Align { Left, Centre, Right };

// White silkscreen text; (x, y) is the anchor on the text's vertical centre line.
void silk(QPainter &p, double x, double y, const QString &text, int size = 7,
          Align align = Align::Left, double rotation = 0, const QColor &colour = kSilk);
// A thin silkscreen outline around a part.
void silkBox(QPainter &p, const QRectF &r);
// A soft shadow cast down and to the right (light from the top left).
void shadow(QPainter &p, const QRectF &r, double offset = 1.5, double radius = 1);

// ---------------------------------------------------------------------------------
// The layers of the picture, in painting order

void drawBackground(QPainter &p);
void drawBoard(QPainter &p);
void drawTraces(QPainter &p);
void drawEdgeFingers(QPainter &p);
void drawTitle(QPainter &p);
void drawChips(QPainter &p);
void drawPassives(QPainter &p);
// Every header and switch as the program shows it when it starts.
void drawJumpersAndSwitches(QPainter &p);
// One DB9 connector; cy is its centre along the bracket.
void drawDb9(QPainter &p, int cy);
void drawBracket(QPainter &p);

} // namespace card
