// drawing_kit - the helpers the pictures share: fonts, paper, frames,
// metals, shapes, captions and the bits of regalia and heraldry.
//
// Anything a second picture could use belongs here rather than in the file
// of the test that first needed it.  Changing a helper changes every picture
// that uses it, so redraw them all and look at the result before committing.
#pragma once

#include <QColor>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRadialGradient>
#include <QRectF>
#include <QString>

namespace drawing {

// --- fonts --------------------------------------------------------------

// Liberation Serif at an exact pixel size.
QFont serifFont(int pixels, bool bold = false, bool italic = false);
// Liberation Sans at an exact pixel size.
QFont sansFont(int pixels, bool bold = false);

// --- points and colours -------------------------------------------------

// The point a fraction `t` of the way from `a` to `b`.
QPointF lerp(QPointF a, QPointF b, qreal t);
// The colour a fraction `t` of the way from `a` to `b`, alpha included.
QColor mix(const QColor &a, const QColor &b, qreal t);
// The point `radius` away from `centre` at `degrees` (screen degrees: 0 is right, 90 is down).
QPointF polar(QPointF centre, qreal radius, qreal degrees);

// --- shapes -------------------------------------------------------------

// The outline of `path` stroked `width` wide with round caps, as a fillable area.
QPainterPath strokeArea(const QPainterPath &path, qreal width);
// A feather or leaf widest a third of the way from `root`, ending in a rounded point at `tip`.
QPainterPath featherShape(QPointF root, QPointF tip, qreal width);
// A pointed leaf from `root` to `tip`, bulging by `width`, bent sideways by `bend`.
QPainterPath leafShape(QPointF root, QPointF tip, qreal width, qreal bend = 0);
// A heater-shaped shield with a rounded point, filling `box`.
QPainterPath shieldShape(const QRectF &box);
// Fills `path` with `fill` and outlines it with a round-jointed `line`.
void fillAndStroke(
    QPainter &p, const QPainterPath &path, const QBrush &fill, const QColor &line, qreal lineWidth);

// --- paper, frames and words --------------------------------------------

// Old paper over `area`: a warm gradient, soft stains placed by `seed`, darker edges.
void paintParchment(QPainter &p, const QRectF &area, unsigned seed, QColor light = QColor(247, 238, 212),
    QColor dark = QColor(232, 214, 170));
// A thin double frame just inside the edge of `area`.
void drawDoubleFrame(QPainter &p, const QRectF &area, const QColor &colour);
// Text centred in `box` with a faint light shadow below it, as printed on paper.
void drawCaption(
    QPainter &p, const QRectF &box, const QString &text, const QFont &font, const QColor &colour);
// A ribbon scroll over `band` with forked tails, `text` in red on its middle part.
void drawRibbon(QPainter &p, const QRectF &band, const QString &text, const QFont &font);

// --- metals -------------------------------------------------------------

// Polished gold running from light at `from` to dark at `to`.
QLinearGradient goldGradient(QPointF from, QPointF to);
// Polished brass on a round piece of `radius` around `centre`, lit from the top left.
QRadialGradient brassGradient(QPointF centre, qreal radius);

// --- regalia and heraldry -----------------------------------------------

// A royal crown standing on the bottom edge of `box`; `closed` adds arches, orb and cross.
void drawCrown(QPainter &p, const QRectF &box, bool closed);
// A red shield with a gilded border filling `box`; returns the red field to clip a charge to.
QPainterPath drawRedShield(QPainter &p, const QRectF &box);
// A laurel branch along `stem` with `leaves` leaves on alternate sides, shrinking towards the end.
void drawLaurelBranch(QPainter &p, const QPainterPath &stem, int leaves, qreal leafLen);

} // namespace drawing
