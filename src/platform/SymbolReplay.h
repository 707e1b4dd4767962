#pragma once
// Draws the commands of a plot symbol on a picture, in order, so that each symbol leaves
// the pen as the next one expects to find it. Every plot of the program (the planner's
// views, the data map) draws its symbols through here.
#include "common/PlotSymbols.h"

namespace trelkin {

class PictureBox;

void replaySymbol(PictureBox& picture, const symbols::PlotCommands& commands);

} // namespace trelkin
