#pragma once
// A line chart as a stand-alone SVG file a browser opens: a few series over one x axis, with
// vertical marks at named moments (the script's steps, travels). Used for the money of a long
// play and for the figures table of a bench.
#include <string>
#include <utility>
#include <vector>

namespace sakanova::cli {

struct ChartSeries {
    std::string name;
    std::string colour;                             // an SVG colour, e.g. "#2a7"
    std::vector<std::pair<double, double>> points;  // (x, y), x rising
};

struct ChartMark {
    double x = 0;
    std::string kind;  // the mark's class in the file: "step", "travel"...
    std::string label;
};

class SvgChart {
  public:
    std::string title;
    std::string xLabel;
    std::string yLabel;
    std::vector<ChartSeries> series;
    std::vector<ChartMark> marks;

    std::string Svg() const;
    // Written through to the end; false with the reason when the file cannot be written.
    bool Write(const std::string& path, std::string* error) const;
};

}  // namespace sakanova::cli
