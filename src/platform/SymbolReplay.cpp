/*
 * Translates each symbol plot command into the matching PictureBox call, in the order given. Pen
 * settings change the picture's state for all later figures. Colour numbers go through the
 * palette, except kForeColor on a figure, which leaves the colour out so the figure uses the
 * picture's fore colour at that moment.
 */
#include "platform/SymbolReplay.h"

#include "platform/Palette.h"
#include "platform/PictureBox.h"
#include "platform/QtText.h"

#include <optional>

namespace trelkin {

namespace {

FillStyle fillStyle(symbols::Fill fill) {
    // Only a solid fill maps to Solid; any other fill draws transparent.
    return fill == symbols::Fill::Solid ? FillStyle::Solid : FillStyle::Transparent;
}

LineStyle lineStyle(symbols::Stroke stroke) {
    switch (stroke) {
    case symbols::Stroke::Dash: return LineStyle::Dash;
    case symbols::Stroke::Dot: return LineStyle::Dot;
    case symbols::Stroke::Solid: break;
    }
    // Reached for Solid and for any value outside the listed cases.
    return LineStyle::Solid;
}

std::optional<QColor> colourOf(int number) {
    if (number == symbols::PlotCommand::kForeColor) return std::nullopt;
    return paletteColor(number);
}

} // namespace

void replaySymbol(PictureBox& picture, const symbols::PlotCommands& commands) {
    using Op = symbols::PlotCommand::Op;
    for (const symbols::PlotCommand& c : commands) {
        switch (c.op) {
        case Op::ForeColor: picture.setForeColor(paletteColor(c.value)); break;
        case Op::FillColor: picture.setFillColor(paletteColor(c.value)); break;
        case Op::FillStyle: picture.setFillStyle(fillStyle(c.fill)); break;
        case Op::LineStyle: picture.setLineStyle(lineStyle(c.stroke)); break;
        case Op::DrawWidth: picture.setDrawWidth(c.value); break;
        // Any nonzero value turns exclusive-or drawing on.
        case Op::XorPen: picture.setDrawMode(c.value != 0 ? DrawMode::Xor : DrawMode::Copy); break;
        case Op::MoveTo: picture.setCurrent(c.x1, c.y1); break;
        case Op::Circle: picture.circle(c.x1, c.y1, c.radius, colourOf(c.color), c.aspect); break;
        case Op::Line: picture.line(c.x1, c.y1, c.x2, c.y2, colourOf(c.color)); break;
        // Boxes from commands are never filled with the line colour; their inside follows the fill
        // style and fill colour set before.
        case Op::Box: picture.box(c.x1, c.y1, c.x2, c.y2, colourOf(c.color)); break;
        case Op::FontSize: picture.setFontSize(c.value); break;
        case Op::Print: picture.print(qtext(c.text)); break;
        }
    }
}

} // namespace trelkin
