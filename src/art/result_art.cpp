/*
 * Paints a result medal by looking up a set of colours, a symbol and a pip count for the outcome,
 * then layering the parts from back to front. Ribbons come first so that the disc hides their
 * upper ends, followed by the shadow, metal rim, groove, face, dome shading and symbol. Nearly all
 * measures are shares of the requested size, so the medal keeps its proportions at other sizes; a
 * few thin outlines stay fixed in pixels.
 */
#include "art/result_art.h"

#include <numbers>

#include "art/raster.h"

namespace tarvenia {
namespace {

using namespace raster;

constexpr float kPi = std::numbers::pi_v<float>;

enum class Symbol { Star, DownArrow, Equals };

struct MedalLook {
    // The looks are filled in by position, and these five share one type, so a change of order
    // here still compiles but swaps colours in lookOf.
    Color rimLight, rimDark, face, ribbon, symbol;
    Symbol shape;
    int pips;  // which side won, in two-player matches
};

const Color kGoldLight = hexColor(0xffe07a), kGoldDark = hexColor(0xc4850f);
const Color kSilverLight = hexColor(0xe8edf2), kSilverDark = hexColor(0x8995a3);

MedalLook lookOf(ResultEmblem emblem) {
    switch (emblem) {
        case ResultEmblem::Loss:
            return {kSilverLight,
                    kSilverDark,
                    hexColor(0x434b55),
                    hexColor(0x59626d),
                    hexColor(0xe8574a),
                    Symbol::DownArrow,
                    0};
        case ResultEmblem::Player1Win:
            return {kGoldLight, kGoldDark, hexColor(0x2d68cf), hexColor(0x2456ad), kGoldLight, Symbol::Star, 1};
        case ResultEmblem::Player2Win:
            return {kGoldLight, kGoldDark, hexColor(0xd1402f), hexColor(0xa93024), kGoldLight, Symbol::Star, 2};
        case ResultEmblem::Draw:
            return {kSilverLight,
                    kSilverDark,
                    hexColor(0x5a6a7b),
                    hexColor(0x6f7f90),
                    hexColor(0xf4f6f8),
                    Symbol::Equals,
                    0};
        case ResultEmblem::Win:
            // Win leaves the switch for the return below it, which also serves any value outside
            // the enum.
            break;
    }
    return {kGoldLight, kGoldDark, hexColor(0xe9a920), hexColor(0x2f9a48), hexColor(0xfff6d0), Symbol::Star, 0};
}

// Draws two mirrored tails, with side flipping the x offsets. The notch lies above the bottom
// corners and cuts a swallowtail into the end. Mirroring reverses the winding, which does no harm
// because Polygon decides inside by counting crossings.
void drawRibbons(Canvas& canvas, Point centre, float radius, Color colour) {
    for (float side : {-1.0f, 1.0f}) {
        float top = centre.y + radius * 0.3f, bottom = centre.y + radius * 1.35f;
        float inner = centre.x + side * radius * 0.05f, outer = centre.x + side * radius * 0.62f;
        float notch = bottom - radius * 0.22f, middle = (inner + outer) / 2;
        Polygon tail{
            {{inner, top}, {outer - side * radius * 0.2f, top}, {outer, bottom}, {middle, notch}, {inner, bottom}}};
        draw(canvas, Grown<Polygon>{tail, 2}, scaled(colour, 0.5f));
        draw(canvas, tail, colour);
    }
}

// Here radius is that of the face, not of the whole medal. The symbol gets a soft shadow, and the
// pips go in a row beneath it.
void drawSymbol(Canvas& canvas, const MedalLook& look, Point centre, float radius) {
    Color shadow = hexColor(0x000000, 0.3f);
    // Used for the shadow copy; as y grows downwards, it moves that copy down.
    Point lift{0, radius * 0.04f};
    // With pips the symbol moves up, and the star below also shrinks, to leave room for the row at
    // 0.58 of the radius.
    float symbolY = look.pips ? -radius * 0.1f : 0;
    Point at = centre + Point{0, symbolY};
    auto both = [&](const auto& shape, const auto& shifted) {
        draw(canvas, shifted, shadow, radius * 0.06f);
        draw(canvas, shape, look.symbol);
    };
    switch (look.shape) {
        case Symbol::Star: {
            float outer = radius * (look.pips ? 0.5f : 0.6f);
            // A rotation of minus a quarter turn points the first tip straight up, since angle 0
            // points right and y grows downwards.
            both(star(at, outer, outer * 0.42f, 5, -kPi / 2), star(at + lift, outer, outer * 0.42f, 5, -kPi / 2));
            break;
        }
        case Symbol::DownArrow: {
            auto arrow = [&](Point c) {
                float s = radius * 0.5f;
                return Polygon{{c + Point{-s * 0.35f, -s}, c + Point{s * 0.35f, -s}, c + Point{s * 0.35f, 0},
                                c + Point{s * 0.85f, 0}, c + Point{0, s * 0.95f}, c + Point{-s * 0.85f, 0},
                                c + Point{-s * 0.35f, 0}}};
            };
            both(arrow(at), arrow(at + lift));
            break;
        }
        case Symbol::Equals:
            for (float dy : {-0.2f, 0.2f}) {
                // The bars cover -0.3 to -0.1 and 0.1 to 0.3 of the radius, leaving a gap as tall
                // as a bar.
                Box bar{at.x - radius * 0.45f, at.y + (dy - 0.1f) * radius, at.x + radius * 0.45f,
                        at.y + (dy + 0.1f) * radius, radius * 0.06f};
                both(bar, Box{bar.x0 + lift.x, bar.y0 + lift.y, bar.x1 + lift.x, bar.y1 + lift.y, bar.cornerRadius});
            }
            break;
    }
    for (int i = 0; i < look.pips; ++i) {
        // Centres the row whatever the count: one pip sits at offset 0, two sit at -0.15 and +0.15
        // of the radius.
        float x = centre.x + (float(i) - (look.pips - 1) * 0.5f) * radius * 0.3f;
        draw(canvas, Disc{{x, centre.y + radius * 0.58f}, radius * 0.1f}, look.symbol);
    }
}

}  // namespace

Image drawResultEmblem(ResultEmblem emblem, int size) {
    MedalLook look = lookOf(emblem);
    Canvas canvas(size, size);
    float radius = size * 0.36f;
    // The centre lies above the middle so the ribbons fit: at size 256 they end near y = 232.
    Point centre{size * 0.5f, size * 0.42f};
    drawRibbons(canvas, centre, radius, look.ribbon);
    draw(canvas, Disc{centre + Point{0, size * 0.02f}, radius}, hexColor(0x000000, 0.35f), size * 0.04f);
    Point light = centre + Point{-radius, -radius};
    draw(canvas, Disc{centre, radius},
         [&](Point p) { return mix(look.rimLight, look.rimDark, length(p - light) / (radius * 2.6f)); });
    float faceRadius = radius * 0.8f;
    // The ring reaches from 1 pixel inside the face's edge to 3 outside. The face then covers the
    // inner part, leaving a dark groove with no gap.
    draw(canvas, Ring{centre, faceRadius + 1, 2}, scaled(look.rimDark, 0.7f));
    draw(canvas, Disc{centre, faceRadius}, look.face);
    // Shading comes before the symbol, so the symbol keeps its flat, full colour.
    shadeSphere(canvas, centre, faceRadius, 0.25f, 0.35f);
    drawSymbol(canvas, look, centre, faceRadius);
    return canvas.toImage();
}

}  // namespace tarvenia
