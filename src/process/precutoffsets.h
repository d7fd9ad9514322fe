#pragma once

#include "core/backgauge.h"

#include <QPolygonF>

class BendingStep;

namespace process {

// How far each end of the two flat outlines of a piece (main and tapered
// point set) is lengthened so that both reach the precut: a rectangular
// precut of a tapered or pluggable profile leaves the surplus at the end
// (alignment 0), at the start (alignment 2) or split (any other alignment),
// and the shorter outline also makes up its offset against the longer one.
struct PrecutOffsets
{
    double mainBegin = 0.0;
    double mainEnd = 0.0;
    double taperedBegin = 0.0;
    double taperedEnd = 0.0;

    // precut: the stored precut (0 meaning the longer outline);
    // fixedLength: used instead when the precut is fixed from the profile.
    static PrecutOffsets calculate(int precutType, bool taperedOrPluggable, double precut, bool fixedFromProfile,
                                   double fixedLength, int alignment, const QPolygonF &flatMain,
                                   const QPolygonF &flatTapered);

    // The outline with its first and last segment lengthened by the offsets
    // (a negative offset shortens); fewer than two points stay unchanged.
    static QPolygonF addOffsets(const QPolygonF &outline, double beginOffset, double endOffset);

    // What the step offsets of a piece read of its two compressed outlines
    // (point set 0 and 1), developed together: made once per piece.
    struct EdgeGeometry
    {
        // Both outlines have points.
        bool valid = false;
        double mainLength = 0.0;
        double taperedLength = 0.0;
        // How far apart the two outlines end, at their last and their first
        // points.
        double endOffsetForward = 0.0;
        double endOffsetBackward = 0.0;
    };
    static EdgeGeometry edgeGeometry(const QPolygonF &compressed0, const QPolygonF &compressed1);

    // The back-gauge offset a rectangular precut of a tapered or pluggable
    // profile causes for a step of the piece. The end offset between the two
    // outlines counts only when the back gauge touches the sheet's edge, on
    // the side of the shorter point set; a fixed precut adds its surplus on
    // both sides.
    static Backgauge stepOffset(const BendingStep &step, int precutType, bool taperedOrPluggable,
                                const EdgeGeometry &geometry, double precut, bool precutFixed, bool fixedFromProfile,
                                int alignment);

    // The parts of stepOffset: whether the precut can move the back gauge at
    // all; whether the back gauge touches the sheet's edge (the aligned
    // second point set runs straight from the bending line to it: its
    // developed length from the origin equals the profile back-gauge
    // distance, fuzzily); and the offset where it does.
    static bool offsetApplies(int precutType, bool taperedOrPluggable, const EdgeGeometry &geometry);
    static bool touchesEdge(const BendingStep &step);
    static Backgauge edgeOffset(const BendingStep &step, const EdgeGeometry &geometry, double precut,
                                bool precutFixed, bool fixedFromProfile, int alignment);
};

} // namespace process
