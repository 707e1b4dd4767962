/*
 * Paints the shell's pictures in code. Each public function hands drawn() a design size, a ground
 * and a lambda that calls the private helpers back to front, and drawn() scales the design
 * coordinates to the pixel size asked for. Random detail such as skylines, clouds, trees and
 * flowers comes from Scatter, a seeded generator, so a picture comes out the same each time.
 * Helpers that take a Scatter by reference use up its numbers, so the order of calls sharing one
 * Scatter decides every later shape. aircraftSheet and folder paint directly at pixel size on a
 * grey ground instead.
 */
#include "shell/Artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace trelkin::artwork {

namespace {

// Turns degrees into radians for the sin/cos directions below, where 0 points up and angles grow
// clockwise on the picture.
constexpr double kPi = 3.14159265358979323846;

// The scatter of stars, flowers, trees and rock comes from a fixed-seed generator of our
// own, so that every picture is the same on every run and on every machine.
class Scatter {
public:
    // A zero seed is replaced by 1 because the xorshift steps below keep a zero state at zero
    // forever, which would make every number 0.
    explicit Scatter(std::uint32_t seed) : state_(seed ? seed : 1u) {}
    // A number in [0, 1).
    double next() {
        // Three xorshift steps (13, 17, 5) scramble the 32-bit state. The top 24 bits divided by
        // 2^24 give a value from 0 up to, but never reaching, 1.
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return (state_ >> 8) / 16777216.0;
    }
    // Linear in [a, b): between(10, 20) with next() = 0.25 gives 12.5. Each call uses up one
    // number of the sequence.
    double between(double a, double b) { return a + (b - a) * next(); }

private:
    std::uint32_t state_;
};

// Blends each channel, alpha included, linearly and rounds: t = 0 gives a and t = 1 gives b, so a
// red of 100 mixed towards 200 at t = 0.25 becomes 125. Callers pass black as b to darken a colour
// by up to t.
QColor mix(const QColor& a, const QColor& b, double t) {
    auto channel = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()),
                  channel(a.alpha(), b.alpha()));
}

// Takes the colour by value, so the caller's colour keeps its own alpha.
QColor withAlpha(QColor c, int alpha) {
    c.setAlpha(alpha);
    return c;
}

// What a picture shows where nothing is drawn: black, or the window through it.
enum class Ground { Opaque, Transparent };

// Each picture is drawn in a fixed design size, in plain numbers, and scaled to the size
// the window asks for.
template <class Paint>
QImage drawn(QSize size, QSizeF design, Ground ground, Paint paint) {
    // Transparent pictures use premultiplied ARGB cleared to transparent. Opaque ones use RGB32
    // cleared to black, which shows wherever the scene leaves a gap.
    const bool transparent = ground == Ground::Transparent;
    // expandedTo keeps the image at least 1×1, so a zero or negative requested size still gives a
    // paintable image with a positive scale.
    QImage image(size.expandedTo(QSize(1, 1)),
                 transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.fill(transparent ? QColor(Qt::transparent) : QColor(Qt::black));
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // Maps design units to pixels on each axis separately, so a request with another aspect
        // ratio stretches the picture. A 513 × 361 design asked for at 1026 × 722 is scaled by 2
        // on both axes.
        p.scale(image.width() / design.width(), image.height() / design.height());
        // Helpers draw fills without outlines by default. Helpers that set a pen put NoPen back,
        // or restore the painter, when done, keeping this default for the next one.
        p.setPen(Qt::NoPen);
        // The painter lives in this inner block so that it ends, and all painting on the image is
        // finished, before the image is returned.
        paint(p);
    }
    return image;
}

// Opens at the first point, draws straight to each following one and closes back, so n points make
// an n-sided filled shape. An empty list gives an empty path.
QPainterPath polygonPath(std::initializer_list<QPointF> points) {
    QPainterPath path;
    bool first = true;
    for (const QPointF& pt : points) {
        if (first)
            path.moveTo(pt);
        else
            path.lineTo(pt);
        first = false;
    }
    path.closeSubpath();
    return path;
}

// ---------------------------------------------------------------- sky and weather

void paintSky(QPainter& p, const QRectF& area, const QColor& zenith, const QColor& horizon) {
    // The gradient runs between the area's top and bottom edges, so the horizon colour always
    // lands on the area's lower edge, whatever its height.
    QLinearGradient g(area.topLeft(), area.bottomLeft());
    g.setColorAt(0, zenith);
    g.setColorAt(1, horizon);
    p.fillRect(area, g);
}

// A glow around the sun, then its disc.
void paintSun(QPainter& p, QPointF centre, double radius, const QColor& glow, const QColor& disc) {
    // The halo spans five radii and fades from alpha 170 at the centre to fully transparent at its
    // rim, blending into the sky. The opaque disc is drawn after it so the disc stays solid.
    QRadialGradient halo(centre, radius * 5);
    halo.setColorAt(0, withAlpha(glow, 170));
    halo.setColorAt(1, withAlpha(glow, 0));
    p.setBrush(halo);
    p.drawEllipse(centre, radius * 5, radius * 5);
    p.setBrush(disc);
    p.drawEllipse(centre, radius, radius);
}

// A fair-weather cumulus: a flat grey base with white puffs heaped on it, the biggest in
// the middle, lit from the upper left.
void paintCloud(QPainter& p, QPointF base, double width, Scatter& s) {
    // Each of the six puffs sits at the middle of one sixth of the width (t = 1/12, 3/12 … 11/12).
    const int puffs = 6;
    std::vector<QPointF> centres;
    std::vector<double> radii;
    for (int i = 0; i < puffs; ++i) {
        const double t = (i + 0.5) / puffs;
        // The radius follows a sine arch across the cloud, times a random 0.85 to 1.15. At t = 0.5
        // it is 0.22 of the width, at the outer puffs (t = 1/12) about 0.12, so the middle heaps
        // highest. Six numbers are taken from s per cloud.
        const double r = width * (0.09 + 0.13 * std::sin(t * kPi)) * s.between(0.85, 1.15);
        // Raising each centre by 0.55 of its radius keeps the bottoms of puffs of different sizes
        // near the base line.
        centres.emplace_back(base.x() - width / 2 + t * width, base.y() - r * 0.55);
        radii.push_back(r);
    }
    p.setBrush(QColor(196, 204, 218));
    // The first pass draws flattened grey ellipses shifted slightly down, forming the shaded
    // underside. The white tops of the second pass are smaller and set higher, so the grey shows
    // below them.
    for (int i = 0; i < puffs; ++i) p.drawEllipse(centres[i] + QPointF(0, radii[i] * 0.15), radii[i], radii[i] * 0.72);
    for (int i = 0; i < puffs; ++i) {
        // The gradient's centre is set up and to the left of the puff, so the brightest white sits
        // on the side facing the sun.
        QRadialGradient g(centres[i] - QPointF(radii[i] * 0.35, radii[i] * 0.45), radii[i] * 1.25);
        g.setColorAt(0, QColor(255, 255, 255));
        g.setColorAt(0.7, QColor(244, 246, 250));
        g.setColorAt(1, QColor(214, 220, 232));
        p.setBrush(g);
        p.drawEllipse(centres[i] - QPointF(0, radii[i] * 0.05), radii[i] * 0.9, radii[i] * 0.66);
    }
}

// Each star takes four numbers from s (x, y, size, alpha), so the count also shifts everything
// drawn later from the same Scatter.
void paintStars(QPainter& p, const QRectF& area, int count, Scatter& s) {
    for (int i = 0; i < count; ++i) {
        const QPointF at(s.between(area.left(), area.right()), s.between(area.top(), area.bottom()));
        const double size = s.between(0.3, 0.9);
        p.setBrush(QColor(255, 255, 240, static_cast<int>(s.between(120, 255))));
        p.drawEllipse(at, size, size);
    }
}

// ---------------------------------------------------------------- mountains

struct Ridge {
    double base;    // where the range stands on the ground
    double highest; // the highest top (smaller is higher)
    double lowest;  // the deepest saddle
    int peaks;
    QColor rock;        // colour near the tops
    QColor foot;        // colour at the foot, in the haze
    std::uint32_t seed; // of the scatter that shapes the skyline
    // Left unset, snowLine 0 lies above every top these ridges reach, so paintSnow finds no point
    // to cap.
    QColor snow = {};   // caps, on the tops higher than snowLine
    double snowLine = 0;
};

struct RidgeLine {
    std::vector<QPointF> points;
    // peaks[k] and saddles[k] index the same points vector: a top and the saddle that follows it,
    // which paintShadowFaces walks between.
    std::vector<size_t> peaks;   // indexes of the main tops in `points`
    std::vector<size_t> saddles; // the saddle right of each top
};

// Breaks the stretch a..b into jagged rock by midpoint displacement.
void displace(std::vector<QPointF>& out, QPointF a, QPointF b, double amplitude, int depth, Scatter& s) {
    // Only each stretch's end point is appended, never its start. The caller must push the first
    // point itself, and consecutive stretches share their joints without duplicates. Depth 4
    // appends 2^4 = 16 points per stretch.
    if (depth == 0) {
        out.push_back(b);
        return;
    }
    QPointF middle = (a + b) / 2;
    // The midpoint moves only vertically, by up to ±amplitude, and each deeper level shrinks the
    // amplitude to 0.55 of the one above. Large swings form the shape and small ones the
    // roughness: a stretch 40 wide starts at 4.8, then 2.64, 1.45 and 0.80.
    middle.ry() += s.between(-amplitude, amplitude);
    displace(out, a, middle, amplitude * 0.55, depth - 1, s);
    displace(out, middle, b, amplitude * 0.55, depth - 1, s);
}

// Tops and saddles alternate across the width; every stretch between them is then broken
// up so that the skyline looks like rock rather than a saw blade.
RidgeLine ridgeLine(double width, const Ridge& r) {
    // The scatter is seeded from the ridge alone, so a skyline depends only on its seed, width and
    // heights, never on what was drawn before it.
    Scatter s(r.seed);
    // span is positive because y grows downward: lowest, the deepest saddle, has the larger y.
    const double span = r.lowest - r.highest;
    const double step = width / r.peaks;
    // Key points alternate. A start point at x = -12 lies in the lower half of the span. Then, for
    // each peak, a top lies in the upper 45% of the span near the middle of its slot, and a saddle
    // in the lower 45% near the slot's right edge. For width 513 and 6 peaks the slot is 85.5 wide
    // and there are 13 keys.
    std::vector<QPointF> keys{{-12, s.between(r.highest + span * 0.5, r.lowest)}};
    for (int i = 0; i < r.peaks; ++i) {
        keys.emplace_back(step * (i + s.between(0.3, 0.7)), s.between(r.highest, r.highest + span * 0.45));
        keys.emplace_back(step * (i + 1) + step * s.between(-0.08, 0.08), s.between(r.highest + span * 0.55, r.lowest));
    }
    // The last saddle is moved to width + 12, and the first key lies at -12, so the skyline runs
    // past both edges of the picture and its ends never show.
    keys.back().rx() = width + 12;

    RidgeLine line;
    line.points.push_back(keys.front());
    // Stretch i ends at keys[i], and displace appends that end last, so points.size() - 1 is its
    // index. Odd i ends on a top and even i on a saddle, as keys was built. For 6 peaks, 12
    // stretches of 16 points plus the start give 193 points.
    for (size_t i = 1; i < keys.size(); ++i) {
        displace(line.points, keys[i - 1], keys[i], std::abs(keys[i].x() - keys[i - 1].x()) * 0.12, 4, s);
        if (i % 2 == 1)
            line.peaks.push_back(line.points.size() - 1);
        else
            line.saddles.push_back(line.points.size() - 1);
    }
    if (line.saddles.size() < line.peaks.size()) line.saddles.push_back(line.points.size() - 1);
    return line;
}

QPainterPath ridgeBody(const RidgeLine& line, double base) {
    QPainterPath body;
    // The body runs down to the base under the first and last skyline points, so its lower edge is
    // a flat line at `base`.
    body.moveTo(line.points.front().x(), base);
    for (const QPointF& pt : line.points) body.lineTo(pt);
    body.lineTo(line.points.back().x(), base);
    body.closeSubpath();
    return body;
}

// Snow lies from each top down to a ragged line that reaches lower on the higher tops.
void paintSnow(QPainter& p, const RidgeLine& line, const Ridge& r, Scatter& s) {
    const auto& pts = line.points;
    size_t i = 0;
    while (i < pts.size()) {
        // A y smaller than snowLine means higher than it. Points below the line are skipped one at
        // a time until a run above it begins.
        if (pts[i].y() >= r.snowLine) {
            ++i;
            continue;
        }
        std::vector<QPointF> tops, bottoms;
        // The point before the run, which lies below the line, starts the cap, and the point after
        // it, added after the loop, ends it. The cap's upper edge therefore follows the skyline
        // down onto the slopes on both sides.
        if (i > 0) tops.push_back(pts[i - 1]);
        for (; i < pts.size() && pts[i].y() < r.snowLine; ++i) {
            tops.push_back(pts[i]);
            // Each point's snow reaches down 35 to 85 percent of its height above the snow line. A
            // top 20 above the line gets 7 to 17 units of snow, while one barely above it gets
            // almost none.
            const double depth = (r.snowLine - pts[i].y()) * s.between(0.35, 0.85);
            bottoms.emplace_back(pts[i].x() + s.between(-1.5, 1.5), pts[i].y() + depth);
        }
        if (i < pts.size()) tops.push_back(pts[i]);
        QPainterPath cap;
        cap.moveTo(tops.front());
        for (const QPointF& pt : tops) cap.lineTo(pt);
        // The upper edge goes left to right along the skyline and the lower edge back right to
        // left, making one closed outline per run.
        for (auto it = bottoms.rbegin(); it != bottoms.rend(); ++it) cap.lineTo(*it);
        cap.closeSubpath();
        // fillPath leaves the painter's brush and pen as they are, so the cap is filled with
        // r.snow without changing them.
        p.fillPath(cap, r.snow);
    }
}

// The faces turned away from the sun (which stands to the left): from each top along
// the skyline to its saddle, then down to the foot.
void paintShadowFaces(QPainter& p, const RidgeLine& line, double base, const QColor& shade) {
    for (size_t k = 0; k < line.peaks.size() && k < line.saddles.size(); ++k) {
        const size_t top = line.peaks[k], saddle = line.saddles[k];
        // Skips a pair whose saddle index is not after its top, since the walk below runs from top
        // to saddle.
        if (saddle <= top) continue;
        const QPointF peak = line.points[top];
        QPainterPath face;
        face.moveTo(peak);
        // The face's upper edge is the actual skyline between top and saddle, so the shadow
        // follows every jag of the rock.
        for (size_t i = top; i <= saddle; ++i) face.lineTo(line.points[i]);
        const QPointF dip = line.points[saddle];
        face.lineTo(dip.x(), base);
        // Along the base, the edge runs from under the saddle back to a point 15% of the way from
        // the top's x towards the saddle's. The shadow's left edge thus slants from the top down,
        // away from the sun.
        face.lineTo(peak.x() + (dip.x() - peak.x()) * 0.15, base);
        face.closeSubpath();
        p.fillPath(face, shade);
    }
}

// A mountain range with its shadowed faces and snow caps; returns its skyline.
RidgeLine paintRidge(QPainter& p, double width, const Ridge& r) {
    const RidgeLine line = ridgeLine(width, r);
    const QPainterPath body = ridgeBody(line, r.base);
    // Vertical gradient from the rock colour at the highest possible top to the foot colour at the
    // base.
    QLinearGradient g(0, r.highest, 0, r.base);
    g.setColorAt(0, r.rock);
    g.setColorAt(1, r.foot);
    p.fillPath(body, g);
    p.save();
    // Clipping to the body keeps the snow caps and shadow faces, whose lower edges reach down to
    // the base, inside the mountain's outline. save/restore drops the clip afterwards.
    p.setClipPath(body);
    // A second scatter seeded from r.seed (seed 5 gives 38) drives the snow, so its numbers leave
    // the skyline's sequence undisturbed.
    Scatter s(r.seed * 7 + 3);
    paintSnow(p, line, r, s);
    // A dark blue at alpha 70 darkens whatever rock or snow it covers rather than replacing it.
    paintShadowFaces(p, line, r.base, QColor(10, 20, 50, 70));
    p.restore();
    // The skyline is returned so that callers can line it with trees through plantAlong.
    return line;
}

// The skyline's height at x, between its points.
double skylineAt(const RidgeLine& line, double x) {
    // Finds the first point at or right of x and interpolates from the one before it: x = 15
    // between (10, 100) and (20, 120) gives 110. Left of the second point the first segment's
    // slope is extended, and right of the last point the last height is returned. The 1e-9 floor
    // avoids dividing by zero where two points share an x.
    const auto& pts = line.points;
    for (size_t i = 1; i < pts.size(); ++i) {
        if (pts[i].x() >= x) {
            const double t = (x - pts[i - 1].x()) / std::max(1e-9, pts[i].x() - pts[i - 1].x());
            return pts[i - 1].y() + (pts[i].y() - pts[i - 1].y()) * t;
        }
    }
    return pts.back().y();
}

// ---------------------------------------------------------------- trees and ground

// A spruce or lodgepole pine: three tiers of needles on a short trunk, the half towards
// the sun (on the left) lighter.
void paintPine(QPainter& p, QPointF foot, double height, const QColor& needles) {
    // All proportions follow from height: the crown is 0.38 of it wide and the trunk 0.14 of it
    // tall, so a tree of height 20 is 7.6 wide.
    const double width = height * 0.38;
    p.setBrush(QColor(70, 48, 30));
    p.drawRect(QRectF(foot.x() - width * 0.06, foot.y() - height * 0.14, width * 0.12, height * 0.14));
    QPolygonF shade, light;
    for (int tier = 0; tier < 3; ++tier) {
        // Each tier starts 0.24 of the height lower than the one above and ends 0.5, 0.33 and 0.16
        // of the height above the foot. Its half-width grows from 0.55 to 0.77 to 0.99 of the
        // crown's, giving a stepped cone.
        const double top = foot.y() - height + tier * height * 0.24;
        const double bottom = foot.y() - height * (0.5 - tier * 0.17);
        const double half = width / 2 * (0.55 + 0.22 * tier);
        const QPointF apex(foot.x(), top), middle(foot.x(), bottom);
        // Each tier adds two triangles, from the apex out to one corner and back along the trunk
        // axis. All tiers go into one polygon per side.
        shade << apex << QPointF(foot.x() + half, bottom) << middle << apex;
        light << apex << QPointF(foot.x() - half, bottom) << middle << apex;
    }
    p.setBrush(needles);
    // WindingFill fills the overlapping tiers solidly; under odd-even fill the overlaps would
    // cancel and leave holes.
    p.drawPolygon(shade, Qt::WindingFill);
    p.setBrush(needles.lighter(135));
    p.drawPolygon(light, Qt::WindingFill);
}

// Pines standing along a skyline, so that the hill's edge becomes a row of treetops.
void plantAlong(QPainter& p, const RidgeLine& line, double from, double to, double spacing, double minHeight,
                double maxHeight, const QColor& needles, Scatter& s) {
    // Gaps vary from 0.6 to 1.3 times spacing. The loop stops at `to`, so callers pass a range a
    // little wider than the picture.
    for (double x = from; x < to; x += spacing * s.between(0.6, 1.3)) {
        const double h = s.between(minHeight, maxHeight);
        // The foot is set 0.35 of the tree's height below the skyline, so only the crown shows
        // above the ridge. Each tree is darkened by up to 25% for variety.
        paintPine(p, QPointF(x, skylineAt(line, x) + h * 0.35), h, mix(needles, QColor(0, 0, 0), s.between(0, 0.25)));
    }
}

// Pines standing at the given feet, drawn from the back so that nearer trees cover
// farther ones; the lower the foot in `box`, the taller the tree.
void plantAt(QPainter& p, std::vector<QPointF> feet, const QRectF& box, double minHeight, double maxHeight,
             const QColor& needles, Scatter& s) {
    // feet is taken by value so that it can be sorted here. Trees with smaller y, farther up the
    // picture, are drawn first and nearer ones over them.
    std::sort(feet.begin(), feet.end(), [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
    for (const QPointF& foot : feet) {
        // depth runs from 0 at the top of box to 1 at its bottom, and the max keeps a zero-height
        // box from dividing by zero. With heights 12 to 30, a foot halfway down and a random
        // factor of 1 gives 12 + 18 × 0.5 = 21.
        const double depth = (foot.y() - box.top()) / std::max(1.0, box.height());
        const double h = minHeight + (maxHeight - minHeight) * depth * s.between(0.8, 1.1);
        paintPine(p, foot, h, mix(needles, QColor(0, 0, 0), s.between(0, 0.3)));
    }
}

// Single trees standing in the open.
void plantGrove(QPainter& p, const QRectF& box, int count, double minHeight, double maxHeight, const QColor& needles,
                Scatter& s) {
    std::vector<QPointF> feet;
    for (int i = 0; i < count; ++i)
        feet.emplace_back(s.between(box.left(), box.right()), s.between(box.top(), box.bottom()));
    plantAt(p, feet, box, minHeight, maxHeight, needles, s);
}

// A stand of timber: a dark floor under the trees, then the trees over it.
void paintForest(QPainter& p, const QPainterPath& area, int count, double minHeight, double maxHeight,
                 const QColor& needles, Scatter& s) {
    // The floor is the area in a darker shade of the needles, drawn first so that the trees stand
    // on it.
    p.fillPath(area, needles.darker(160));
    const QRectF box = area.boundingRect();
    std::vector<QPointF> feet;
    for (int i = 0; i < count; ++i) {
        const QPointF foot(s.between(box.left(), box.right()), s.between(box.top(), box.bottom()));
        // Feet are picked in the bounding box and kept only inside the area, so fewer than count
        // interior trees may result.
        if (area.contains(foot)) feet.push_back(foot);
    }
    // A row of trees along the edge hides the straight lines of the floor.
    const QPolygonF outline = area.toFillPolygon();
    // The outline from toFillPolygon is closed, so walking consecutive pairs covers every edge.
    // Feet are placed every 0.3 of minHeight along each edge, every 3.6 units for minHeight 12.
    for (qsizetype i = 1; i < outline.size(); ++i) {
        const QPointF a = outline[i - 1], b = outline[i];
        const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
        for (double d = 0; d < length; d += minHeight * 0.3) feet.push_back(a + (b - a) * (d / length));
    }
    // Edge and interior feet are sorted together in plantAt, so the edge row overlaps the interior
    // trees by depth like the rest.
    plantAt(p, feet, box, minHeight, maxHeight, needles, s);
}

void paintMeadow(QPainter& p, const QRectF& area, const QColor& far, const QColor& near) {
    QLinearGradient g(area.topLeft(), area.bottomLeft());
    g.setColorAt(0, far);
    g.setColorAt(1, near);
    p.fillRect(area, g);
}

// Dots of lupine, paintbrush and arnica in the grass, smaller towards the back.
void paintWildflowers(QPainter& p, const QRectF& area, int count, Scatter& s) {
    const QColor colours[] = {QColor(150, 110, 210), QColor(230, 70, 60), QColor(250, 215, 60), QColor(255, 255, 255)};
    for (int i = 0; i < count; ++i) {
        const double y = s.between(area.top(), area.bottom());
        // Flowers lower in the area, nearer the viewer, get radii up to 1.7, while those at the
        // top stay near 0.4.
        const double depth = (y - area.top()) / std::max(1.0, area.height());
        const double r = 0.4 + 1.3 * depth * s.between(0.6, 1.0);
        // next() stays below 1, so next() * 4 truncates to an index from 0 to 3.
        p.setBrush(colours[static_cast<int>(s.next() * 4)]);
        p.drawEllipse(QPointF(s.between(area.left(), area.right()), y), r, r * 0.8);
    }
}

// ---------------------------------------------------------------- aircraft

// A high-wing taildragger seen from the side, nose to the left, `length` long from
// spinner to rudder, climbing at `pitchDegrees` (negative: descending). Drawn around its centre.
void paintHighWingSide(QPainter& p, QPointF centre, double length, double pitchDegrees, const QColor& body,
                       const QColor& stripe) {
    p.save();
    // After translate, rotate and scale, one unit equals `length`, and the final translate puts x
    // = 0.5 at the centre. The nose is at x 0, the tail at x 1 and negative y is up. Pen widths
    // such as 0.012 are in these units too.
    p.translate(centre);
    p.rotate(pitchDegrees); // clockwise on the picture lifts the nose, which points left
    p.scale(length, length);
    p.translate(-0.5, 0);
    p.setPen(Qt::NoPen);
    // Fin and tailplane.
    p.setBrush(body.darker(110));
    // The tail surfaces go first so that the fuselage drawn next covers their roots.
    p.drawPath(polygonPath({{0.84, -0.05}, {0.90, -0.21}, {0.99, -0.22}, {1.0, -0.03}}));
    p.setBrush(body.darker(130));
    p.drawPath(polygonPath({{0.80, -0.02}, {1.0, -0.03}, {1.0, 0.0}, {0.82, 0.0}}));
    // Fuselage: cowling, cabin, and a boom that tapers to the tail.
    QPainterPath fuselage;
    fuselage.moveTo(0.02, 0.0);
    fuselage.cubicTo(0.03, -0.06, 0.10, -0.07, 0.18, -0.08);
    fuselage.lineTo(0.22, -0.12);
    fuselage.lineTo(0.46, -0.12);
    fuselage.cubicTo(0.62, -0.07, 0.85, -0.05, 1.0, -0.04);
    fuselage.lineTo(1.0, 0.0);
    fuselage.cubicTo(0.80, 0.02, 0.55, 0.07, 0.30, 0.08);
    fuselage.lineTo(0.08, 0.07);
    fuselage.cubicTo(0.03, 0.06, 0.01, 0.04, 0.02, 0.0);
    // The gradient spans the fuselage's own height, from -0.12 to 0.08, lighter on top.
    QLinearGradient shine(0, -0.12, 0, 0.08);
    shine.setColorAt(0, body.lighter(115));
    shine.setColorAt(1, body.darker(125));
    p.setBrush(shine);
    p.drawPath(fuselage);
    p.setBrush(stripe);
    p.drawPath(polygonPath({{0.05, 0.01}, {0.60, 0.00}, {0.98, -0.02}, {0.98, -0.005}, {0.60, 0.02}, {0.05, 0.03}}));
    // Cabin windows.
    p.setBrush(QColor(60, 90, 130));
    p.drawPath(polygonPath({{0.20, -0.075}, {0.235, -0.11}, {0.33, -0.11}, {0.33, -0.03}, {0.19, -0.03}}));
    p.drawPath(polygonPath({{0.345, -0.11}, {0.44, -0.11}, {0.47, -0.08}, {0.47, -0.03}, {0.345, -0.03}}));
    // The high wing on the cabin roof and its strut.
    p.setBrush(body.darker(105));
    p.drawPath(polygonPath({{0.16, -0.13}, {0.50, -0.13}, {0.52, -0.115}, {0.16, -0.115}}));
    // The pen for the strut and gear leg is 0.012 of the length wide, scaled with the aircraft.
    p.setPen(QPen(QColor(70, 70, 75), 0.012));
    p.drawLine(QPointF(0.26, 0.06), QPointF(0.40, -0.12));
    // Main gear with big tyres for rough strips, and the tail wheel.
    p.drawLine(QPointF(0.20, 0.06), QPointF(0.17, 0.15));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 30));
    p.drawEllipse(QPointF(0.17, 0.16), 0.045, 0.045);
    p.drawEllipse(QPointF(0.975, 0.02), 0.015, 0.015);
    // The turning propeller: a faint disc in front of the spinner.
    p.setBrush(QColor(40, 40, 40));
    p.drawEllipse(QPointF(0.015, 0.0), 0.02, 0.025);
    p.setBrush(QColor(120, 120, 130, 90));
    // A tall, thin translucent ellipse in front of the spinner stands for the propeller disc.
    p.drawEllipse(QPointF(0.0, 0.0), 0.012, 0.14);
    // restore undoes the transform and pen, leaving the caller's painter as it was.
    p.restore();
}

// A dark silhouette of the same aeroplane, for scenes against a bright sky.
void paintAircraftSilhouette(QPainter& p, QPointF centre, double length, double pitchDegrees, const QColor& colour) {
    // Passing one colour as body and stripe hides the stripe. The fuselage gradient and the tail
    // remain shades of that colour.
    paintHighWingSide(p, centre, length, pitchDegrees, colour, colour);
}

// A high-wing aeroplane seen from above, nose towards `heading` (degrees from north).
void paintAircraftTop(QPainter& p, QPointF centre, double span, double heading, const QColor& body,
                      const QColor& trim) {
    p.save();
    // In units scaled by span the wing runs from x -0.5 to 0.5, so its width equals span. The nose
    // points up (y -0.40), and rotate turns it clockwise by heading, so 0 points up and 90 right.
    p.translate(centre);
    p.rotate(heading);
    p.scale(span, span);
    p.setPen(QPen(QColor(20, 20, 30), 0.03, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(body);
    // Tailplane, fuselage, then the wing over them.
    p.drawPath(polygonPath({{-0.17, 0.38}, {0.17, 0.38}, {0.17, 0.45}, {-0.17, 0.45}}));
    QPainterPath fuselage;
    fuselage.moveTo(0, -0.40);
    fuselage.cubicTo(0.07, -0.40, 0.075, -0.25, 0.07, -0.10);
    fuselage.lineTo(0.025, 0.46);
    fuselage.lineTo(-0.025, 0.46);
    fuselage.lineTo(-0.07, -0.10);
    fuselage.cubicTo(-0.075, -0.25, -0.07, -0.40, 0, -0.40);
    p.drawPath(fuselage);
    // The wing is drawn after the fuselage and tailplane so that it covers them.
    p.drawPath(polygonPath({{-0.5, -0.16}, {0.5, -0.16}, {0.5, -0.02}, {-0.5, -0.02}}));
    p.setPen(Qt::NoPen);
    p.setBrush(trim);
    // The trim colour marks the outer 0.09 of each wingtip, and the grey bar ahead of the nose is
    // the propeller.
    p.drawRect(QRectF(-0.5, -0.16, 0.09, 0.14));
    p.drawRect(QRectF(0.41, -0.16, 0.09, 0.14));
    p.setBrush(QColor(90, 90, 100));
    p.drawRect(QRectF(-0.09, -0.43, 0.18, 0.02));
    p.restore();
}

// ---------------------------------------------------------------- chart and instruments

// A compass rose: an eight-pointed star on a graduated ring, north in red.
void paintCompassRose(QPainter& p, QPointF centre, double radius) {
    QRadialGradient face(centre, radius);
    face.setColorAt(0, QColor(250, 248, 236));
    face.setColorAt(1, QColor(214, 206, 178));
    p.setPen(QPen(QColor(60, 50, 30), radius * 0.06));
    p.setBrush(face);
    p.drawEllipse(centre, radius, radius);
    // Ticks fall every 15 degrees. Multiples of 45 start farther in (0.80 against 0.88 of the
    // radius), making the eight main directions longer. (sin a, -cos a) points up at 0 and turns
    // clockwise because y grows downward.
    for (int deg = 0; deg < 360; deg += 15) {
        const double a = deg * kPi / 180;
        const double inner = radius * (deg % 45 == 0 ? 0.80 : 0.88);
        p.setPen(QPen(QColor(60, 50, 30), radius * 0.04));
        p.drawLine(centre + QPointF(std::sin(a), -std::cos(a)) * inner,
                   centre + QPointF(std::sin(a), -std::cos(a)) * radius * 0.96);
    }
    p.setPen(Qt::NoPen);
    // Cardinal points (even k) reach 0.78 of the radius and the ones between 0.48. Each point is
    // two triangles from the centre to the tip, one to each side at 0.14 of the radius, one darker
    // than the other so the point looks ridged. k = 0, the upward point, gets the red pair.
    for (int k = 0; k < 8; ++k) {
        const double a = k * kPi / 4;
        const double reach = radius * (k % 2 == 0 ? 0.78 : 0.48);
        const QPointF tip = centre + QPointF(std::sin(a), -std::cos(a)) * reach;
        const QPointF left = centre + QPointF(std::sin(a - kPi / 4), -std::cos(a - kPi / 4)) * radius * 0.14;
        const QPointF right = centre + QPointF(std::sin(a + kPi / 4), -std::cos(a + kPi / 4)) * radius * 0.14;
        const bool north = k == 0;
        p.setBrush(north ? QColor(200, 30, 30) : QColor(40, 50, 80));
        p.drawPath(polygonPath({centre, left, tip}));
        p.setBrush(north ? QColor(240, 90, 80) : QColor(120, 135, 170));
        p.drawPath(polygonPath({centre, tip, right}));
    }
    p.setBrush(QColor(60, 50, 30));
    p.drawEllipse(centre, radius * 0.06, radius * 0.06);
}

// A round gauge in its bezel: ticks, and a needle at `needle` degrees from the top.
void paintGauge(QPainter& p, QPointF centre, double radius, double needle, int ticks) {
    // The bezel gradient's centre is offset up and left, lighting it from that side. The dark face
    // covers all but an outer ring 0.16 of the radius wide.
    QRadialGradient bezel(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.6);
    bezel.setColorAt(0, QColor(150, 150, 155));
    bezel.setColorAt(1, QColor(30, 30, 34));
    p.setBrush(bezel);
    p.drawEllipse(centre, radius, radius);
    p.setBrush(QColor(14, 14, 16));
    p.drawEllipse(centre, radius * 0.84, radius * 0.84);
    p.setPen(QPen(QColor(235, 235, 235), radius * 0.06));
    // Ticks are evenly spaced around the face starting at the top, one every 30 degrees for 12
    // ticks. With ticks = 0 the loop body never runs.
    for (int i = 0; i < ticks; ++i) {
        const double a = 2 * kPi * i / ticks;
        const QPointF dir(std::sin(a), -std::cos(a));
        p.drawLine(centre + dir * radius * 0.64, centre + dir * radius * 0.78);
    }
    // needle is in degrees clockwise from the top: 90 points right and 270 left.
    const double a = needle * kPi / 180;
    p.setPen(QPen(QColor(250, 250, 250), radius * 0.09, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre, centre + QPointF(std::sin(a), -std::cos(a)) * radius * 0.7);
    p.setPen(Qt::NoPen);
}

// The attitude indicator: sky over earth, a slight bank to the right.
void paintAttitude(QPainter& p, QPointF centre, double radius) {
    // The base gauge has no ticks. Its needle at 0 degrees lies inside the face and is covered by
    // the sky and earth fills below.
    paintGauge(p, centre, radius, 0, 0);
    QPainterPath face;
    face.addEllipse(centre, radius * 0.84, radius * 0.84);
    p.save();
    // Clipped to the inner face, the tilted sky and earth rectangles, though larger than it, show
    // only within the dial.
    p.setClipPath(face);
    p.translate(centre);
    p.rotate(-10);
    p.fillRect(QRectF(-radius, -radius, 2 * radius, radius * 1.08), QColor(40, 120, 210));
    p.fillRect(QRectF(-radius, radius * 0.08, 2 * radius, radius), QColor(140, 90, 40));
    p.setPen(QPen(Qt::white, radius * 0.07));
    p.drawLine(QPointF(-radius, radius * 0.08), QPointF(radius, radius * 0.08));
    p.restore();
    // The yellow wing marks are drawn after restore, unrotated, so they stay level against the
    // tilted horizon.
    p.setPen(QPen(QColor(250, 200, 40), radius * 0.1));
    p.drawLine(centre + QPointF(-radius * 0.45, 0), centre + QPointF(-radius * 0.12, 0));
    p.drawLine(centre + QPointF(radius * 0.12, 0), centre + QPointF(radius * 0.45, 0));
    p.setPen(Qt::NoPen);
}

// A radio with two frequency windows in green digits.
void paintRadio(QPainter& p, const QRectF& box, const QString& active, const QString& standby) {
    p.setBrush(QColor(20, 20, 22));
    p.drawRoundedRect(box, 1.5, 1.5);
    QFont digits("DejaVu Sans Mono");
    // The pixel size is in design units: a box 10 high gets 4 (4.2 truncated), scaled with
    // everything else.
    digits.setPixelSize(static_cast<int>(box.height() * 0.42));
    digits.setBold(true);
    p.setFont(digits);
    p.setPen(QColor(90, 240, 120));
    // The left half shows the active value in bright green and the right half the standby one
    // dimmer. 3 units of margin keep the text off the rounded edge.
    p.drawText(QRectF(box.left() + 3, box.top(), box.width() / 2 - 3, box.height()), Qt::AlignCenter, active);
    p.setPen(QColor(60, 170, 90));
    p.drawText(QRectF(box.center().x(), box.top(), box.width() / 2 - 3, box.height()), Qt::AlignCenter, standby);
    p.setPen(Qt::NoPen);
}

void paintScrew(QPainter& p, QPointF at, double r) {
    p.setBrush(QColor(120, 122, 126));
    p.drawEllipse(at, r, r);
    p.setPen(QPen(QColor(40, 40, 44), r * 0.4));
    p.drawLine(at + QPointF(-r * 0.7, 0), at + QPointF(r * 0.7, 0));
    p.setPen(Qt::NoPen);
}

// The airport symbol of a chart: a magenta ring with its runway across it.
void paintChartAirport(QPainter& p, QPointF at, double r, double runwayHeading) {
    // The ring's pen is 0.35 of r wide. The runway line below is 1.4 r long along runwayHeading,
    // where 0 points up.
    p.setPen(QPen(QColor(190, 40, 150), r * 0.35));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(at, r, r);
    const double a = runwayHeading * kPi / 180;
    const QPointF dir(std::sin(a), -std::cos(a));
    p.setPen(QPen(QColor(190, 40, 150), r * 0.45));
    p.drawLine(at - dir * r * 0.7, at + dir * r * 0.7);
    p.setPen(Qt::NoPen);
}

// The radio beacon of a chart: a blue ring with its heading ticks and the beacon's hexagon.
void paintChartVor(QPainter& p, QPointF at, double r) {
    p.setPen(QPen(QColor(40, 90, 190), r * 0.05));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(at, r, r);
    // A tick every 30 degrees. At multiples of 90 they start at 0.75 rather than 0.85 of the
    // radius, so the four main directions stand out.
    for (int deg = 0; deg < 360; deg += 30) {
        const double a = deg * kPi / 180;
        const QPointF dir(std::sin(a), -std::cos(a));
        p.drawLine(at + dir * r * (deg % 90 == 0 ? 0.75 : 0.85), at + dir * r);
    }
    QPolygonF hexagon;
    // Six vertices at 60-degree steps starting on the right, 0.22 of the radius from the centre.
    for (int k = 0; k < 6; ++k) hexagon << at + QPointF(std::cos(k * kPi / 3), std::sin(k * kPi / 3)) * r * 0.22;
    p.setBrush(QColor(40, 90, 190));
    p.drawPolygon(hexagon);
    p.setPen(Qt::NoPen);
}

// Sectional chart paper: terrain tints, a lake with its river, a road and the grid.
void paintChartPaper(QPainter& p) {
    // Coordinates are in the 113 × 97 design that mainLowerRight uses, and this fill covers it
    // edge to edge.
    p.fillRect(QRectF(0, 0, 113, 97), QColor(236, 234, 208));
    p.setBrush(QColor(208, 222, 182));
    p.drawPath(polygonPath({{0, 60}, {30, 48}, {52, 62}, {80, 52}, {113, 66}, {113, 97}, {0, 97}}));
    p.setBrush(QColor(226, 208, 168));
    p.drawPath(polygonPath({{60, 0}, {113, 0}, {113, 30}, {92, 36}, {74, 22}}));
    p.setBrush(QColor(150, 196, 232));
    p.drawPath(polygonPath({{14, 14}, {28, 10}, {36, 18}, {30, 28}, {16, 26}}));
    p.setPen(QPen(QColor(120, 170, 220), 1.0));
    p.setBrush(Qt::NoBrush);
    QPainterPath river;
    river.moveTo(30, 28);
    river.cubicTo(40, 44, 20, 60, 34, 97);
    p.drawPath(river);
    p.setPen(QPen(QColor(200, 60, 60), 0.8, Qt::DashLine));
    p.drawLine(QPointF(0, 80), QPointF(113, 40));
    p.setPen(QPen(QColor(160, 160, 170), 0.5));
    // Grid lines fall every 37.5 across (at 0, 37.5 and 75) and every 30 down from 8 (at 8, 38 and
    // 68).
    for (double x = 0; x < 113; x += 37.5) p.drawLine(QPointF(x, 0), QPointF(x, 97));
    for (double y = 8; y < 97; y += 30) p.drawLine(QPointF(0, y), QPointF(113, y));
    p.setPen(Qt::NoPen);
}

// A course line pencilled on the chart, with a tick at every fifth of the way.
void paintPlannedCourse(QPainter& p, QPointF from, QPointF to) {
    p.setPen(QPen(QColor(20, 20, 20), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    const QPointF along = to - from;
    // across is the course direction turned a quarter turn and scaled to length 3.5. Each tick is
    // therefore 7 long and square to the course, whatever its direction.
    const QPointF across = QPointF(-along.y(), along.x()) / std::hypot(along.x(), along.y()) * 3.5;
    p.setPen(QPen(QColor(20, 20, 20), 1.0));
    // k = 1 to 4 marks the inner fifths; the ends, at the symbols, get no tick.
    for (int k = 1; k < 5; ++k) {
        const QPointF at = from + along * (k / 5.0);
        p.drawLine(at - across, at + across);
    }
    p.setPen(Qt::NoPen);
}

// ---------------------------------------------------------------- water and steam

// A lake mirroring the sky, with the far shore's dark reflection and a few ripples.
void paintLake(QPainter& p, const QPainterPath& shore, const QRectF& bounds, const QColor& near, const QColor& far,
               Scatter& s) {
    p.save();
    // Everything until restore is clipped to the shore outline, so the rectangle fills take the
    // lake's shape.
    p.setClipPath(shore);
    QLinearGradient water(bounds.topLeft(), bounds.bottomLeft());
    water.setColorAt(0, far);
    water.setColorAt(1, near);
    p.fillRect(bounds, water);
    // The top 22% of bounds gets a translucent dark green band, the far shore's reflection.
    p.fillRect(QRectF(bounds.left(), bounds.top(), bounds.width(), bounds.height() * 0.22), QColor(20, 50, 40, 110));
    p.setPen(QPen(QColor(255, 255, 255, 110), 0.8));
    // 26 ripples lie in the lower three quarters. Their random 6 to 22 length is scaled by 0.5 to
    // 1.5 with depth, so near ripples are longer.
    for (int i = 0; i < 26; ++i) {
        const double y = s.between(bounds.top() + bounds.height() * 0.25, bounds.bottom());
        const double x = s.between(bounds.left(), bounds.right());
        const double len = s.between(6, 22) * (0.5 + (y - bounds.top()) / bounds.height());
        p.drawLine(QPointF(x, y), QPointF(x + len, y));
    }
    p.restore();
    p.setPen(Qt::NoPen);
}

// A geyser's plume: many soft wisps of steam in a column that widens and thins as it
// rises and leans with the wind; where wisps overlap the steam looks dense.
void paintSteam(QPainter& p, QPointF vent, double height, Scatter& s) {
    // Twice the height in wisps: 340 for a plume 170 high, 60 for one 30 high.
    const int wisps = static_cast<int>(height * 2.0);
    for (int i = 0; i < wisps; ++i) {
        // Raising next() to the power 0.8 pushes t up (0.5 becomes about 0.57), placing more wisps
        // in the higher, wider part of the column.
        const double t = std::pow(s.next(), 0.8);
        const double spread = height * (0.04 + 0.22 * t);
        // The lean grows with t², so the column rises straight from the vent and bends right
        // higher up, shifting by 0.28 of the height at the top.
        const QPointF c(vent.x() + height * 0.28 * t * t + s.between(-1, 1) * spread,
                        vent.y() - height * t + s.between(-0.15, 0.15) * spread);
        const double r = height * (0.03 + 0.07 * t) * s.between(0.7, 1.3);
        // Opacity falls to 45% of its starting value at the top, so the plume thins as it rises.
        // The gradient's transparent rim keeps overlapping wisps soft.
        const int alpha = static_cast<int>(s.between(120, 210) * (1.0 - 0.55 * t));
        QRadialGradient g(c, r);
        g.setColorAt(0, QColor(255, 255, 255, alpha));
        g.setColorAt(0.5, QColor(250, 251, 253, alpha * 3 / 4));
        g.setColorAt(1, QColor(240, 243, 248, 0));
        p.setBrush(g);
        p.drawEllipse(c, r, r);
    }
}

// The pale sinter mound of a geyser basin, stained by its orange and yellow mats.
void paintGeyserBasin(QPainter& p, QPointF centre, double width) {
    // Three flattened ellipses go from wide and stained to small and pale, each drawn over the
    // last.
    p.setBrush(QColor(196, 150, 96, 170));
    p.drawEllipse(centre + QPointF(width * 0.06, 1.5), width * 0.58, width * 0.07);
    p.setBrush(QColor(226, 214, 168));
    p.drawEllipse(centre + QPointF(0, 0.5), width * 0.42, width * 0.055);
    p.setBrush(QColor(238, 236, 228));
    p.drawEllipse(centre, width * 0.24, width * 0.04);
}

// ---------------------------------------------------------------- runway

// A strip seen along its length from its threshold: edge lines, threshold bars and the
// centre line dashes, all shrinking towards the far end.
void paintRunway(QPainter& p, QPointF nearLeft, QPointF nearRight, QPointF farLeft, QPointF farRight,
                 const QColor& surface) {
    p.setBrush(surface);
    p.drawPath(polygonPath({nearLeft, nearRight, farRight, farLeft}));
    // along(t, across) places a point on the runway: t runs from the near edge (0) to the far edge
    // (1), and across from the left side (0) to the right (1). Both sides of the trapezoid are
    // interpolated, so along(0.5, 0.5) is the middle of the strip.
    auto along = [&](double t, double across) {
        const QPointF left = nearLeft + (farLeft - nearLeft) * t;
        const QPointF right = nearRight + (farRight - nearRight) * t;
        return left + (right - left) * across;
    };
    // The edge lines run at 4% and 96% of the width, the whole length.
    p.setPen(QPen(QColor(235, 235, 230), 0.8));
    p.drawLine(along(0, 0.04), along(1, 0.04));
    p.drawLine(along(0, 0.96), along(1, 0.96));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 240, 236));
    for (int bar = 0; bar < 6; ++bar) {
        // Three bars lie each side of the centre line, starting at 0.10, 0.16 and 0.22 and, with
        // 0.26 added, at 0.54, 0.60 and 0.66 of the width. Each is 0.035 wide and runs from 1% to
        // 9% of the length.
        const double a = 0.10 + bar * 0.06 + (bar >= 3 ? 0.26 : 0);
        p.drawPath(polygonPath({along(0.01, a), along(0.01, a + 0.035), along(0.09, a + 0.035), along(0.09, a)}));
    }
    // Dashes spaced as they would be seen in perspective: equal on the ground, closer on the picture.
    for (int k = 0; k < 9; ++k) {
        // Dash k spans t from 1 - 0.78^(k+1) to 1 - 0.78^(k+1.5). The first runs from 0.22 to
        // about 0.31 and the ninth starts near 0.89, each dash and gap 0.78 times the one before.
        const double t0 = 1 - std::pow(0.78, k + 1.0), t1 = 1 - std::pow(0.78, k + 1.5);
        p.drawPath(polygonPath({along(t0, 0.485), along(t0, 0.515), along(t1, 0.515), along(t1, 0.485)}));
    }
}

// Edge lights of a runway seen from its threshold, closer together and smaller towards
// the far end, a little outside the edges.
void paintRunwayLights(QPainter& p, QPointF nearLeft, QPointF nearRight, QPointF farLeft, QPointF farRight, int pairs,
                       double nearRadius, const QColor& colour) {
    p.setBrush(colour);
    // outward is 4% of the near edge's width. Scaled down with distance, it puts each light a
    // little outside its edge.
    const QPointF outward = (nearRight - nearLeft) * 0.04;
    for (int k = 0; k < pairs; ++k) {
        // Pair k stands at t = 1 - 0.75^(k+1), that is 0.25, 0.44, 0.58 and so on, closing in on
        // the far end without reaching it.
        const double t = 1 - std::pow(0.75, k + 1.0);
        // The radius shrinks linearly with t towards 0.4, so far lights stay visible. With
        // nearRadius 1.2 the first pair is 1.3.
        const double r = nearRadius * (1 - t) + 0.4;
        p.drawEllipse(nearLeft + (farLeft - nearLeft) * t - outward * (1 - t), r, r);
        p.drawEllipse(nearRight + (farRight - nearRight) * t + outward * (1 - t), r, r);
    }
}

void paintHangar(QPainter& p, QPointF foot, double width) {
    // h is 0.45 of the width. The eaves stand at 0.6 h and the quadratic control point at 1.25 h,
    // so the roof's crest, midway on the curve, reaches 0.925 h: about 10.8 for a hangar 26 wide.
    const double h = width * 0.45;
    p.setBrush(QColor(170, 60, 45));
    QPainterPath roof;
    roof.moveTo(foot.x() - width / 2, foot.y() - h * 0.6);
    roof.quadTo(foot.x(), foot.y() - h * 1.25, foot.x() + width / 2, foot.y() - h * 0.6);
    roof.lineTo(foot.x() + width / 2, foot.y());
    roof.lineTo(foot.x() - width / 2, foot.y());
    roof.closeSubpath();
    p.drawPath(roof);
    p.setBrush(QColor(60, 55, 50));
    // The dark doorway is 0.64 of the width and 0.55 h tall, reaching just under the eaves.
    p.drawRect(QRectF(foot.x() - width * 0.32, foot.y() - h * 0.55, width * 0.64, h * 0.55));
}

void paintWindsock(QPainter& p, QPointF foot, double height) {
    p.setPen(QPen(QColor(220, 220, 220), height * 0.06));
    p.drawLine(foot, foot - QPointF(0, height));
    p.setPen(Qt::NoPen);
    const QPointF top = foot - QPointF(0, height);
    // Four bands alternate orange and white, each 0.18 of the height long, flying to the right.
    // Each band narrows by 0.02 of the height and sags a fixed half unit or so more than the last,
    // so the sock tapers and droops.
    for (int band = 0; band < 4; ++band) {
        p.setBrush(band % 2 == 0 ? QColor(245, 120, 20) : QColor(250, 250, 250));
        const double x0 = top.x() + band * height * 0.18, x1 = x0 + height * 0.18;
        const double r0 = height * (0.14 - band * 0.02), r1 = height * (0.12 - band * 0.02);
        p.drawPath(polygonPath({{x0, top.y() - r0 / 2 + band * 0.5},
                                {x1, top.y() - r1 / 2 + band * 0.6},
                                {x1, top.y() + r1 / 2 + band * 0.6},
                                {x0, top.y() + r0 / 2 + band * 0.5}}));
    }
}

// ---------------------------------------------------------------- scenes

void paintBackdropSky(QPainter& p) {
    // Coordinates here are in mainBackdrop's 513 × 361 design. The sky covers the top 240, behind
    // the ridges drawn later.
    paintSky(p, QRectF(0, 0, 513, 240), QColor(62, 118, 196), QColor(206, 224, 238));
    // The sun stands to the left, as the shadows on the peaks have it.
    paintSun(p, QPointF(36, 74), 8, QColor(255, 250, 220), QColor(255, 253, 236));
    // The clouds have their own Scatter, so changing them leaves the trees alone, as those draw
    // from the scene's other scatter.
    Scatter s(11);
    // A bank of cumulus behind the title, so the red lettering stands on white.
    paintCloud(p, QPointF(150, 44), 170, s);
    paintCloud(p, QPointF(300, 40), 200, s);
    paintCloud(p, QPointF(440, 86), 110, s);
    paintCloud(p, QPointF(190, 100), 80, s);
}

void paintBackdropValley(QPainter& p) {
    // The valley floor runs from y 240 to the design's bottom at 361, over the foot of the ridges.
    paintMeadow(p, QRectF(0, 240, 513, 121), QColor(150, 170, 96), QColor(74, 112, 46));
    // Hay fields on the valley floor.
    p.setBrush(QColor(186, 182, 100, 150));
    p.drawPath(polygonPath({{230, 262}, {300, 260}, {290, 276}, {205, 280}}));
    p.setBrush(QColor(120, 150, 70, 160));
    p.drawPath(polygonPath({{380, 262}, {470, 262}, {500, 282}, {396, 284}}));
    // A creek winding down the valley.
    QPainterPath creek;
    creek.moveTo(513, 268);
    creek.cubicTo(470, 286, 430, 272, 420, 292);
    creek.cubicTo(410, 312, 470, 318, 450, 340);
    p.setPen(QPen(QColor(120, 170, 210), 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(creek);
    p.setPen(Qt::NoPen);
    // The runway narrows from 108 wide at the bottom to 16 at y 264, seen along its length into
    // the valley. The hangar and windsock stand near its far end.
    paintRunway(p, QPointF(236, 352), QPointF(344, 352), QPointF(312, 264), QPointF(328, 264), QColor(88, 90, 92));
    paintHangar(p, QPointF(352, 270), 26);
    paintWindsock(p, QPointF(300, 272), 10);
}

// ---------------------------------------------------------------- the small pictures of the information windows

void paintInfoIntroduction(QPainter& p) {
    paintSky(p, QRectF(0, 0, 32, 20), QColor(70, 130, 210), QColor(200, 224, 240));
    // The ridge's base at 22 lies below the grass drawn next from y 21, so the grass hides the
    // mountain's flat foot.
    paintRidge(p, 32,
               Ridge{.base = 22,
                     .highest = 6,
                     .lowest = 16,
                     .peaks = 2,
                     .rock = QColor(120, 130, 160),
                     .foot = QColor(140, 150, 170),
                     .seed = 3,
                     .snow = QColor(245, 248, 252),
                     .snowLine = 11});
    p.fillRect(QRectF(0, 21, 32, 11), QColor(90, 130, 60));
    paintRunway(p, QPointF(11, 32), QPointF(21, 32), QPointF(15.5, 22), QPointF(16.5, 22), QColor(80, 80, 84));
}

void paintInfoFlightComputer(QPainter& p) {
    // The round slide rule of a flight computer with its wind window.
    p.fillRect(QRectF(0, 0, 32, 32), QColor(236, 240, 246));
    p.setBrush(QColor(60, 70, 90));
    p.drawEllipse(QPointF(16, 16), 15, 15);
    p.setBrush(QColor(240, 240, 236));
    p.drawEllipse(QPointF(16, 16), 11.5, 11.5);
    p.setPen(QPen(QColor(240, 240, 236), 0.6));
    // 36 ticks at 10-degree steps; every third one (i % 3 == 0) is longer, one each 30 degrees.
    for (int i = 0; i < 36; ++i) {
        const double a = i * kPi / 18;
        p.drawLine(QPointF(16, 16) + QPointF(std::sin(a), -std::cos(a)) * 12.5,
                   QPointF(16, 16) + QPointF(std::sin(a), -std::cos(a)) * (i % 3 ? 13.5 : 14.5));
    }
    p.setPen(QPen(QColor(40, 40, 50), 0.5));
    for (int i = 0; i < 5; ++i) p.drawLine(QPointF(10, 11 + i * 2.5), QPointF(22, 11 + i * 2.5));
    p.setPen(QPen(QColor(200, 30, 30), 1.2));
    p.drawLine(QPointF(16, 16), QPointF(22, 9));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 50));
    p.drawEllipse(QPointF(16, 16), 1.3, 1.3);
}

void paintInfoNavigationData(QPainter& p) {
    p.fillRect(QRectF(0, 0, 32, 32), QColor(236, 234, 208));
    paintChartVor(p, QPointF(16, 16), 14);
    paintChartAirport(p, QPointF(7, 26), 2.4, 40);
}

void paintInfoConversions(QPainter& p) {
    // A thermometer beside the two-way arrows of a conversion.
    p.fillRect(QRectF(0, 0, 32, 32), QColor(236, 240, 246));
    p.setBrush(QColor(200, 205, 215));
    p.drawRoundedRect(QRectF(5, 3, 6, 22), 3, 3);
    p.setBrush(QColor(210, 40, 40));
    p.drawRect(QRectF(7, 10, 2, 16));
    p.drawEllipse(QPointF(8, 27), 4, 4);
    p.setBrush(QColor(30, 90, 180));
    // Two seven-point arrows, one pointing right above and one pointing left below.
    p.drawPath(polygonPath({{14, 10}, {22, 10}, {22, 7}, {29, 12}, {22, 17}, {22, 14}, {14, 14}}));
    p.drawPath(polygonPath({{29, 22}, {21, 22}, {21, 19}, {14, 24}, {21, 29}, {21, 26}, {29, 26}}));
}

void paintInfoDataMap(QPainter& p) {
    p.fillRect(QRectF(0, 0, 32, 32), QColor(222, 236, 214));
    p.setPen(QPen(QColor(120, 120, 120), 0.6));
    p.setBrush(QColor(244, 238, 210));
    p.drawPath(polygonPath({{2, 8}, {12, 6}, {14, 10}, {28, 9}, {30, 20}, {24, 28}, {12, 26}, {4, 22}}));
    p.setPen(Qt::NoPen);
    paintChartAirport(p, QPointF(10, 14), 2.4, 0);
    paintChartAirport(p, QPointF(22, 21), 2.4, 90);
    paintChartVor(p, QPointF(21, 12), 4.5);
    p.setBrush(QColor(40, 90, 190));
    p.drawEllipse(QPointF(12, 22), 1.2, 1.2);
}

void paintInfoCrossCountry(QPainter& p) {
    p.fillRect(QRectF(0, 0, 32, 32), QColor(236, 234, 208));
    p.setPen(QPen(QColor(20, 20, 20), 1.2));
    p.drawLine(QPointF(4, 27), QPointF(28, 5));
    p.setPen(Qt::NoPen);
    paintChartAirport(p, QPointF(4.5, 26.5), 2.6, 45);
    paintChartAirport(p, QPointF(27.5, 5.5), 2.6, 45);
    p.setBrush(QColor(40, 90, 190));
    p.drawPath(polygonPath({{13, 14}, {16, 19}, {10, 19}}));
    p.drawPath(polygonPath({{21, 22}, {24, 27}, {18, 27}}));
    // The aeroplane at (17, 15) lies on the course line. It heads 47 degrees, the bearing of that
    // line (dx 24, dy -22).
    paintAircraftTop(p, QPointF(17, 15), 12, 47, Qt::white, QColor(210, 40, 40));
}

void paintInfoPlanningForms(QPainter& p) {
    // A kneeboard with a flight plan clipped to it.
    p.fillRect(QRectF(0, 0, 32, 32), QColor(236, 240, 246));
    p.setBrush(QColor(120, 84, 50));
    p.drawRoundedRect(QRectF(5, 2, 22, 29), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7.5, 6, 17, 23));
    p.setBrush(QColor(170, 170, 178));
    p.drawRoundedRect(QRectF(11, 1, 10, 5), 1, 1);
    p.setPen(QPen(QColor(60, 90, 160), 0.7));
    // Six lines, alternately shorter, like written entries.
    for (int i = 0; i < 6; ++i) p.drawLine(QPointF(9.5, 10 + i * 3.2), QPointF(i % 2 ? 19.5 : 22.5, 10 + i * 3.2));
    p.setPen(Qt::NoPen);
}

void paintInfoSearches(QPainter& p) {
    p.fillRect(QRectF(0, 0, 32, 32), QColor(236, 234, 208));
    p.setBrush(QColor(190, 40, 150));
    for (QPointF at : {QPointF(5, 6), QPointF(26, 8), QPointF(6, 25), QPointF(14, 12), QPointF(18, 17)})
        p.drawEllipse(at, 1.4, 1.4);
    // The handle is drawn before the lens, starting where the lens rim will cover its inner end.
    p.setPen(QPen(QColor(60, 50, 40), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(20, 20), QPointF(28, 28));
    p.setPen(QPen(QColor(60, 60, 70), 1.6));
    p.setBrush(QColor(200, 230, 255, 120));
    p.drawEllipse(QPointF(15, 15), 7, 7);
    p.setPen(Qt::NoPen);
}

} // namespace

QImage mainBackdrop(QSize size) {
    // Back to front: the sky, three ridges from far and pale to near and green, a treeline on the
    // nearest, the valley, two forests, then the aeroplane in the sky.
    return drawn(size, {513, 361}, Ground::Opaque, [](QPainter& p) {
        paintBackdropSky(p);
        paintRidge(p, 513,
                   Ridge{.base = 232,
                         .highest = 96,
                         .lowest = 170,
                         .peaks = 6,
                         .rock = QColor(150, 166, 196),
                         .foot = QColor(180, 196, 218),
                         .seed = 5,
                         .snow = QColor(246, 248, 252),
                         .snowLine = 124});
        paintRidge(p, 513,
                   Ridge{.base = 252,
                         .highest = 130,
                         .lowest = 206,
                         .peaks = 5,
                         .rock = QColor(92, 104, 128),
                         .foot = QColor(116, 130, 146),
                         .seed = 17,
                         .snow = QColor(236, 240, 248),
                         .snowLine = 150});
        const RidgeLine hills = paintRidge(p, 513,
                                           Ridge{.base = 276,
                                                 .highest = 206,
                                                 .lowest = 244,
                                                 .peaks = 4,
                                                 .rock = QColor(44, 78, 50),
                                                 .foot = QColor(56, 92, 52),
                                                 .seed = 29});
        // One scatter feeds the treeline and then both forests. Changing any of them reshuffles
        // the trees of those drawn after it.
        Scatter s(41);
        // The treeline runs from -4 to 520, a little beyond the 513-wide design, so it reaches
        // both edges.
        plantAlong(p, hills, -4, 520, 4.5, 8, 14, QColor(34, 66, 40), s);
        paintBackdropValley(p);
        // The dark timber at the left, where the feature labels stand.
        paintForest(p, polygonPath({{-6, 246}, {120, 250}, {214, 268}, {236, 300}, {216, 340}, {-6, 340}}), 260, 12, 30,
                    QColor(30, 64, 36), s);
        paintForest(p, polygonPath({{470, 262}, {520, 256}, {520, 340}, {480, 340}, {462, 300}}), 50, 12, 26,
                    QColor(30, 64, 36), s);
        // The aeroplane flies across the sky 58 long, nose 4 degrees down.
        paintHighWingSide(p, QPointF(404, 150), 58, -4, QColor(245, 245, 240), QColor(196, 32, 32));
    });
}

QImage mainLowerRight(QSize size) {
    return drawn(size, {113, 97}, Ground::Opaque, [](QPainter& p) {
        paintChartPaper(p);
        paintChartVor(p, QPointF(78, 30), 18);
        paintChartAirport(p, QPointF(24, 76), 5, 30);
        paintChartAirport(p, QPointF(96, 78), 4, 120);
        // The course runs from the lower-left airport to the beacon. The aeroplane at (51, 53)
        // sits exactly halfway and heads 50 degrees, the course's bearing (dx 54, dy -46).
        paintPlannedCourse(p, QPointF(24, 76), QPointF(78, 30));
        paintAircraftTop(p, QPointF(51, 53), 14, 50, QColor(250, 250, 250), QColor(200, 40, 40));
    });
}

QImage mainBottomStrip(QSize size) {
    return drawn(size, {513, 28}, Ground::Opaque, [](QPainter& p) {
        QLinearGradient panel(0, 0, 0, 28);
        panel.setColorAt(0, QColor(66, 70, 76));
        panel.setColorAt(1, QColor(28, 30, 34));
        p.fillRect(QRectF(0, 0, 513, 28), panel);
        p.fillRect(QRectF(0, 0, 513, 1), QColor(110, 114, 120));
        // The six basic instruments, the radio stack, engine gauges and switches.
        paintGauge(p, QPointF(22, 14), 11.5, 110, 12);
        paintAttitude(p, QPointF(48, 14), 11.5);
        paintGauge(p, QPointF(74, 14), 11.5, 200, 10);
        paintGauge(p, QPointF(100, 14), 11.5, 80, 8);
        paintGauge(p, QPointF(126, 14), 11.5, 30, 36);
        paintGauge(p, QPointF(152, 14), 11.5, 270, 12);
        paintRadio(p, QRectF(174, 3, 96, 10), "122.80", "121.50");
        paintRadio(p, QRectF(174, 15, 96, 10), "115.20", "112.60");
        // Four smaller engine gauges stand 17 apart, with needles at 60, 95, 130 and 165 degrees.
        for (int i = 0; i < 4; ++i) paintGauge(p, QPointF(286 + i * 17, 14), 7.5, 60 + i * 35, 6);
        paintGauge(p, QPointF(372, 14), 11.5, 140, 24);
        paintRadio(p, QRectF(392, 8, 50, 12), "1200", "7000");
        // Five toggle switches stand 9 apart; odd ones show the lever up and even ones down.
        for (int i = 0; i < 5; ++i) {
            const QPointF at(454 + i * 9, 14);
            p.setBrush(QColor(18, 18, 20));
            p.drawRoundedRect(QRectF(at.x() - 2.5, at.y() - 5, 5, 10), 1, 1);
            p.setBrush(QColor(200, 200, 205));
            p.drawRect(QRectF(at.x() - 1.2, at.y() - (i % 2 ? 4.5 : -0.5), 2.4, 4));
        }
        // A screw in each corner of the panel.
        for (double x : {4.0, 509.0})
            for (double y : {5.0, 23.0}) paintScrew(p, QPointF(x, y), 1.6);
    });
}

QImage mainStartupImage(QSize size) {
    return drawn(size, {113, 97}, Ground::Opaque, [](QPainter& p) {
        // Take-off at sunrise: a warm sky, the sun on the ridge, runway lights below.
        QLinearGradient sky(0, 0, 0, 66);
        sky.setColorAt(0, QColor(40, 60, 130));
        sky.setColorAt(0.55, QColor(230, 130, 110));
        sky.setColorAt(1, QColor(255, 206, 120));
        p.fillRect(QRectF(0, 0, 113, 70), sky);
        // The sun is drawn before the ridge, so the ridge hides its lower part.
        paintSun(p, QPointF(78, 62), 8, QColor(255, 220, 140), QColor(255, 240, 190));
        paintRidge(p, 113,
                   Ridge{.base = 74,
                         .highest = 46,
                         .lowest = 66,
                         .peaks = 3,
                         .rock = QColor(60, 46, 70),
                         .foot = QColor(70, 52, 70),
                         .seed = 7});
        // The ground from y 72 covers the ridge's base at 74.
        p.fillRect(QRectF(0, 72, 113, 25), QColor(34, 30, 44));
        paintRunway(p, QPointF(22, 97), QPointF(70, 97), QPointF(52, 74), QPointF(58, 74), QColor(56, 54, 62));
        paintRunwayLights(p, QPointF(22, 97), QPointF(70, 97), QPointF(52, 74), QPointF(58, 74), 7, 1.2,
                          QColor(255, 220, 140));
        // A dark silhouette climbing at 14 degrees against the bright sky.
        paintAircraftSilhouette(p, QPointF(40, 34), 40, 14, QColor(30, 24, 40));
    });
}

QImage smallImage1(QSize size) {
    // Transparent ground, so only the rose itself covers the window.
    return drawn(size, {40, 40}, Ground::Transparent, [](QPainter& p) { paintCompassRose(p, QPointF(20, 20), 18.5); });
}

QImage smallImage2(QSize size) {
    return drawn(size, {40, 40}, Ground::Transparent, [](QPainter& p) {
        paintAircraftTop(p, QPointF(20, 20), 30, 35, QColor(252, 252, 250), QColor(210, 40, 40));
    });
}

QImage loadingPicture(QSize size) {
    return drawn(size, {500, 308}, Ground::Opaque, [](QPainter& p) {
        // Dusk: stars over the last light behind the mountains, a lit strip in the valley
        // and an aeroplane on its way home.
        QLinearGradient sky(0, 0, 0, 250);
        sky.setColorAt(0, QColor(6, 14, 52));
        sky.setColorAt(0.6, QColor(26, 54, 128));
        sky.setColorAt(0.85, QColor(120, 90, 140));
        sky.setColorAt(1, QColor(236, 150, 90));
        p.fillRect(QRectF(0, 0, 500, 250), sky);
        // Stars fill only the top 150, where the sky is darkest.
        Scatter s(97);
        paintStars(p, QRectF(0, 0, 500, 150), 140, s);
        p.setBrush(QColor(250, 246, 220));
        QPainterPath moon;
        moon.addEllipse(QPointF(70, 52), 14, 14);
        QPainterPath bite;
        bite.addEllipse(QPointF(77, 47), 13, 13);
        // Subtracting an offset disc, up and to the right, from the moon's disc leaves a crescent
        // on its lower left.
        p.drawPath(moon.subtracted(bite));
        paintRidge(p, 500,
                   Ridge{.base = 260,
                         .highest = 176,
                         .lowest = 232,
                         .peaks = 5,
                         .rock = QColor(46, 44, 84),
                         .foot = QColor(40, 40, 70),
                         .seed = 13,
                         .snow = QColor(170, 170, 200),
                         .snowLine = 190});
        paintRidge(p, 500,
                   Ridge{.base = 290,
                         .highest = 222,
                         .lowest = 262,
                         .peaks = 4,
                         .rock = QColor(18, 22, 40),
                         .foot = QColor(14, 16, 30),
                         .seed = 23});
        p.fillRect(QRectF(0, 286, 500, 22), QColor(10, 12, 24));
        // Runway edge lights in the valley, converging on the far end.
        paintRunwayLights(p, QPointF(300, 306), QPointF(410, 306), QPointF(338, 272), QPointF(350, 272), 12, 1.6,
                          QColor(255, 214, 120));
        p.setBrush(QColor(80, 230, 120));
        // Five green lights 24 apart, from x 306 to 402, across the near end.
        for (int k = 0; k < 5; ++k) p.drawEllipse(QPointF(306 + k * 24, 304), 1.6, 1.6);
        // Descending at 6 degrees towards the lit strip; the two small lights drawn next sit on
        // the silhouette.
        paintAircraftSilhouette(p, QPointF(396, 196), 54, -6, QColor(12, 14, 28));
        p.setBrush(QColor(255, 60, 60));
        p.drawEllipse(QPointF(382, 188), 1.6, 1.6);
        p.setBrush(QColor(255, 255, 255));
        p.drawEllipse(QPointF(425, 186), 1.4, 1.4);
    });
}

QImage startupPicture(QSize size) {
    return drawn(size, {67, 61}, Ground::Opaque, [](QPainter& p) {
        // A globe with a planned route across it, on the white of its window.
        p.fillRect(QRectF(0, 0, 67, 61), Qt::white);
        // The globe's rim comes within 6.5 of the sides and 3.5 of the top and bottom of the 67 ×
        // 61 design.
        const QPointF centre(33.5, 30.5);
        const double r = 27;
        QRadialGradient ocean(centre - QPointF(9, 9), r * 1.4);
        ocean.setColorAt(0, QColor(120, 180, 240));
        ocean.setColorAt(1, QColor(20, 60, 140));
        p.setBrush(ocean);
        p.drawEllipse(centre, r, r);
        QPainterPath globe;
        globe.addEllipse(centre, r, r);
        p.save();
        p.setClipPath(globe);
        p.setBrush(QColor(90, 160, 80));
        p.drawPath(polygonPath({{12, 14}, {30, 8}, {44, 14}, {46, 26}, {36, 36}, {28, 32}, {18, 34}, {10, 26}}));
        p.drawPath(polygonPath({{36, 40}, {46, 38}, {50, 48}, {42, 58}, {36, 52}}));
        p.setPen(QPen(QColor(255, 255, 255, 110), 0.6));
        p.setBrush(Qt::NoBrush);
        // Meridians are ellipses 0.35 and 0.7 of the radius wide plus the vertical line. Parallels
        // at y = -0.5, 0 and 0.5 of the radius end on the rim, with half-length r√(1−y²): 23.4 for
        // y = ±0.5.
        for (double w : {0.35, 0.7}) p.drawEllipse(centre, r * w, r);
        p.drawLine(QPointF(centre.x(), centre.y() - r), QPointF(centre.x(), centre.y() + r));
        for (double y : {-0.5, 0.0, 0.5}) {
            const double half = r * std::sqrt(1 - y * y);
            p.drawLine(QPointF(centre.x() - half, centre.y() + y * r), QPointF(centre.x() + half, centre.y() + y * r));
        }
        p.restore();
        QPainterPath route;
        route.moveTo(16, 30);
        route.quadTo(30, 10, 48, 22);
        p.setPen(QPen(QColor(230, 40, 40), 1.4, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawPath(route);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 40, 40));
        p.drawEllipse(QPointF(16, 30), 1.8, 1.8);
        // The aeroplane sits at the route's end point.
        paintAircraftTop(p, QPointF(48, 22), 11, 120, Qt::white, QColor(230, 40, 40));
    });
}

QImage exitPhotograph(QSize size) {
    return drawn(size, {632, 427}, Ground::Opaque, [](QPainter& p) {
        // A July afternoon in the park: clouds over the high peaks, forested hills round a
        // lake, a geyser steaming on the far shore and wildflowers in the meadow.
        paintSky(p, QRectF(0, 0, 632, 260), QColor(48, 110, 196), QColor(196, 222, 240));
        // One scatter feeds the clouds, treeline, lake ripples, steam, flowers and groves, in that
        // order. Changing one shifts everything drawn after it.
        Scatter s(53);
        // Cumulus behind the title line, so the red lettering stands on white.
        paintCloud(p, QPointF(230, 126), 220, s);
        paintCloud(p, QPointF(420, 124), 240, s);
        paintCloud(p, QPointF(520, 48), 130, s);
        paintCloud(p, QPointF(330, 40), 70, s);
        paintRidge(p, 632,
                   Ridge{.base = 250,
                         .highest = 122,
                         .lowest = 200,
                         .peaks = 6,
                         .rock = QColor(128, 142, 176),
                         .foot = QColor(150, 168, 196),
                         .seed = 61,
                         .snow = QColor(240, 244, 250),
                         .snowLine = 138});
        const RidgeLine hills = paintRidge(p, 632,
                                           Ridge{.base = 286,
                                                 .highest = 196,
                                                 .lowest = 248,
                                                 .peaks = 5,
                                                 .rock = QColor(36, 70, 44),
                                                 .foot = QColor(48, 84, 48),
                                                 .seed = 67});
        // The treeline follows the nearer green ridge, whose skyline was kept.
        plantAlong(p, hills, -4, 640, 4.2, 9, 16, QColor(30, 62, 38), s);
        paintMeadow(p, QRectF(0, 272, 632, 155), QColor(140, 166, 84), QColor(92, 132, 50));
        QPainterPath shore;
        shore.moveTo(-2, 282);
        shore.cubicTo(120, 272, 300, 274, 420, 284);
        shore.cubicTo(500, 294, 580, 292, 634, 296);
        shore.lineTo(634, 300);
        shore.cubicTo(520, 330, 420, 338, 300, 332);
        shore.cubicTo(180, 328, 80, 320, -2, 316);
        shore.closeSubpath();
        // The lake's bounds, y 272 to 342, enclose the shore outline, which runs from about 272 to
        // 338.
        paintLake(p, shore, QRectF(0, 272, 632, 70), QColor(70, 130, 190), QColor(130, 180, 220), s);
        paintGeyserBasin(p, QPointF(506, 281), 80);
        // The main plume, 170 high with 340 wisps, rises from the basin, and a small one 30 high
        // steams beside it.
        paintSteam(p, QPointF(502, 279), 170, s);
        paintSteam(p, QPointF(546, 282), 30, s);
        // Flowers fill the near part of the meadow, from y 334 down to the bottom.
        paintWildflowers(p, QRectF(0, 334, 632, 93), 260, s);
        // Lodgepole pines framing the picture at both sides.
        plantGrove(p, QRectF(-10, 270, 150, 150), 26, 30, 90, QColor(26, 58, 32), s);
        plantGrove(p, QRectF(560, 276, 80, 140), 14, 30, 80, QColor(26, 58, 32), s);
    });
}

QImage bird(QSize size, Wings wings) {
    // Only the bool is captured, and it picks which wing shapes are drawn.
    const bool openWings = wings == Wings::Open;
    return drawn(size, {48, 24}, Ground::Transparent, [openWings](QPainter& p) {
        // A bald eagle flying to the right: wings raised and spread, or swept down.
        const QColor brown(58, 38, 24), farWing(40, 26, 16);
        // The far wing goes first so the body covers its root, then the white tail on the left,
        // the body, the near wing and the head on the right.
        p.setBrush(farWing);
        if (openWings)
            p.drawPath(polygonPath({{26, 12}, {31, 1}, {35, 0.5}, {33, 5}, {30, 12}}));
        else
            p.drawPath(polygonPath({{26, 13}, {32, 21}, {35, 23}, {33, 18}, {30, 12}}));
        p.setBrush(QColor(250, 250, 250));
        p.drawPath(polygonPath({{15, 12}, {5, 9}, {4, 12}, {5, 15}, {15, 14}}));
        p.setBrush(brown);
        p.drawEllipse(QRectF(12, 9.5, 24, 6.5));
        if (openWings) {
            // Primaries spread like fingers at the tip.
            p.drawPath(
                polygonPath({{19, 12}, {13, 5}, {8, 0.5}, {12, 1.5}, {10, -0.5}, {15, 2}, {15, 0}, {19, 4}, {26, 11}}));
        } else {
            p.drawPath(polygonPath(
                {{19, 13}, {13, 19}, {9, 23.5}, {13, 22.5}, {12, 24}, {16, 21.5}, {17, 23}, {21, 18}, {26, 13}}));
        }
        p.setBrush(QColor(250, 250, 250));
        p.drawEllipse(QRectF(34, 8, 8, 6.5));
        p.setBrush(QColor(250, 200, 30));
        p.drawPath(polygonPath({{41.5, 10}, {45, 11.2}, {43, 12.8}, {41, 12.5}}));
        p.setBrush(QColor(20, 20, 20));
        p.drawEllipse(QPointF(39.2, 10.2), 0.7, 0.7);
    });
}

QImage infoPicture(QSize size, InfoTopic topic) {
    return drawn(size, {32, 32}, Ground::Opaque, [topic](QPainter& p) {
        // A topic with no case here leaves the opaque black ground.
        switch (topic) {
        case InfoTopic::Introduction: paintInfoIntroduction(p); break;
        case InfoTopic::FlightComputer: paintInfoFlightComputer(p); break;
        case InfoTopic::NavigationData: paintInfoNavigationData(p); break;
        case InfoTopic::Conversions: paintInfoConversions(p); break;
        case InfoTopic::DataMap: paintInfoDataMap(p); break;
        case InfoTopic::CrossCountry: paintInfoCrossCountry(p); break;
        case InfoTopic::PlanningForms: paintInfoPlanningForms(p); break;
        case InfoTopic::Searches: paintInfoSearches(p); break;
        }
    });
}

QImage aircraftSheet(QSize size, QColor sheet) {
    // Painted straight at pixel size on a grey ground without drawn(), so the 1-pixel pen stays 1
    // pixel and every proportion follows the requested width and height.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(192, 192, 192));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(sheet);
    p.drawRect(QRectF(w * 0.15, h * 0.08, w * 0.7, h * 0.84));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 128));
    const qreal cx = w / 2, top = h * 0.18, bottom = h * 0.82;
    // The fuselage is 8% of the width with corner radii of 4%, so its ends are fully rounded. The
    // wing crosses it 30% of the way down and the tail near its bottom.
    p.drawRoundedRect(QRectF(cx - w * 0.04, top, w * 0.08, bottom - top), w * 0.04, w * 0.04); // fuselage
    p.drawRect(QRectF(w * 0.2, top + (bottom - top) * 0.3, w * 0.6, h * 0.08));                // wing
    p.drawRect(QRectF(w * 0.36, bottom - h * 0.1, w * 0.28, h * 0.06));                        // tail
    return image;
}

QImage folder(QSize size) {
    // Painted at pixel size like aircraftSheet: the folder's tab runs along the top left from 10%
    // to 40% of the width and slopes to the body at 48%.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(192, 192, 192));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    p.setPen(QPen(QColor(128, 96, 0), 1));
    p.setBrush(QColor(255, 214, 90));
    QPainterPath folder;
    folder.moveTo(w * 0.1, h * 0.25);
    folder.lineTo(w * 0.4, h * 0.25);
    folder.lineTo(w * 0.48, h * 0.35);
    folder.lineTo(w * 0.9, h * 0.35);
    folder.lineTo(w * 0.9, h * 0.8);
    folder.lineTo(w * 0.1, h * 0.8);
    folder.closeSubpath();
    p.drawPath(folder);
    return image;
}

} // namespace trelkin::artwork
