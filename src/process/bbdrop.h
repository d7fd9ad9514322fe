#pragma once

// The bending-beam drop model: how far the bending beam is lowered for a bend
// so that its tool meets the sheet. A lever of length `arm` turns about the
// beam's pivot; its contact point lies at the angle `phi` seen from the pivot.
// Held by the calculation and updated once per run from the machine
// parameters, the clamping-beam tool and the material thickness.
class BBDrop
{
public:
    BBDrop() = default;

    // supported: parameter 930.07 or 930.08 not zero; dynamic: parameter 209
    // not zero; pivot 910; minimum 203 and maximum 204 (exchanged when
    // reversed). When not supported nothing else changes.
    void update(bool supported, bool dynamic, double pivot, double toolRadius, double thickness, double minimum,
                double maximum);

    // The drop in mm for a bend to the angle (degrees), rounded to one
    // decimal: 0 when not supported, -thickness when not dynamic.
    double calculateDrop(double angle) const;

    bool isSupported() const { return _supported; }
    bool isDynamic() const { return _dynamic; }
    double phi() const { return _phi; }
    double arm() const { return _arm; }
    double minimum() const { return _minimum; }
    double maximum() const { return _maximum; }

private:
    bool _supported = false;
    bool _dynamic = false;
    double _pivot = 0.0;
    double _thickness = 0.0;
    double _radius = 0.0;
    double _phi = 0.0;
    double _arm = 0.0;
    double _minimum = 0.0;
    double _maximum = 0.0;
};
