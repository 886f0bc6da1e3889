// Builds a map file from a compact description of its geography: land shapes in map-relative
// coordinates (0 to 100 across the map), ports near given places, and the rules of the
// scenarios that use the map. Cells, coasts, deployment areas, zones and labels are computed.
#pragma once
#include <string>
#include <vector>

namespace maps {

// A shape in map-relative coordinates (0 to 100 on both axes, y down).
struct Shape {
    enum Kind { Ellipse, Rect, Polygon, Islet, SeaEllipse, SeaRect } kind;
    std::vector<double> v;  // Ellipse: cx cy rx ry; Rect: x0 y0 x1 y1; Polygon: x y x y ...; Islet: x y
};

Shape E(double cx, double cy, double rx, double ry);
Shape R(double x0, double y0, double x1, double y1);
Shape P(std::vector<double> points);
Shape I(double x, double y);
Shape SeaE(double cx, double cy, double rx, double ry);
Shape SeaR(double x0, double y0, double x1, double y1);

// A port wanted near (x, y), map-relative; code 1 to 4 as the map file stores it.
struct PortWish {
    double x, y;
    int code;
};

struct MapSpec {
    int number = 0;
    int size = 0;
    bool axisWest = false;  // Germany and Japan deploy on the west edge, the Allies on the east
    std::vector<Shape> shapes;
    std::vector<PortWish> ports;  // in the order of the port list
    int randomIslands = 0;        // extra islands scattered by the map's own seed
};

// A sea cell the map must offer (a fixed placement's bow or stern).
struct Cell {
    int x, y;
};

// What the scenarios using a map ask of it.
struct MapNeeds {
    std::vector<Cell> seaCells;
    std::vector<std::string> scenarios;  // for messages
    bool needsComputerMajor = false;
    int playerMajors = 0;
    int portsAtLeast = 0;
};

// The file's text, or throws std::runtime_error naming the map and the broken rule.
std::string BuildMapFile(const MapSpec& spec, const MapNeeds& needs);

}  // namespace maps
