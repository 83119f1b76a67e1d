// A page of a report as a sheet on the screen: white paper with a thin black edge and the page
// drawn on it, at whatever size the preview gives it.
#pragma once

class QPainter;
class QRectF;

namespace quillery::reporting {

class PageSet;

// Draws page i (0-based) of `pages` filling `target`. A page whose file cannot be read back
// shows as a blank sheet with a cross, so a missing page is never mistaken for an empty one.
void drawSheet(const PageSet& pages, int i, QPainter& painter, const QRectF& target);

}  // namespace quillery::reporting
