/*
 * Builds the chart as SVG text on a fixed 960 by 540 canvas and writes that text to a file. Svg
 * first finds the range of the data, then maps it onto the plot rectangle through px and py. Grid,
 * axis labels, marks, lines and legend are appended in that order, because later SVG elements
 * paint over earlier ones. Text set by the caller passes through Escape and computed coordinates
 * through Num.
 */
#include "app/cli/SvgChart.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace sakanova::cli {

namespace {
constexpr double kWidth = 960, kHeight = 540;
constexpr double kLeft = 80, kRight = 170, kTop = 50, kBottom = 60;  // margins: axes, legend

std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                // Control characters are not allowed in XML 1.0 text.
                if (static_cast<unsigned char>(c) >= 0x20 || c == '\n' || c == '\t') out += c;
        }
    }
    return out;
}

// A tenth of a pixel is fine enough for drawing. NaN and infinity become 0.0, since printf's "nan"
// or "inf" is no valid SVG number.
std::string Num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", std::isfinite(v) ? v : 0.0);
    return buf;
}

// A round step for about `count` grid lines over `span`: 1, 2 or 5 times a power of ten.
double NiceStep(double span, int count) {
    // Written as a negated test so that NaN is caught too. The fallback of 1 keeps log10 away from
    // zero and gives the grid loops a step that moves forward.
    if (!(span > 0) || !std::isfinite(span)) return 1;
    double raw = span / count;
    // For a span of 437 and a count of 10, raw is 43.7 and power is 10; 10 and 20 are too small,
    // so the step is 50.
    double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (raw <= m * power) return m * power;
    // Reached only if rounding in log10 or pow leaves raw just above 10 * power.
    return 10 * power;
}

// Both axes include 0, so ticks from 10,000 up come with steps of at least 1,000 and whole
// thousands lose nothing. From a million up the step is at least 100,000, so one decimal is
// enough: 12000 reads "12k" and 1200000 reads "1.2M".
std::string Label(double v) {
    char buf[32];
    if (std::fabs(v) >= 1e6)
        std::snprintf(buf, sizeof buf, "%.1fM", v / 1e6);
    else if (std::fabs(v) >= 1e4)
        std::snprintf(buf, sizeof buf, "%.0fk", v / 1e3);
    else if (v == std::floor(v))
        std::snprintf(buf, sizeof buf, "%.0f", v);
    else
        std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}
}  // namespace

std::string SvgChart::Svg() const {
    // Both axes start at 0 at the latest: a run's chart begins at its first minute, the money at none.
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    auto take = [&](double x, double y) {
        // One infinite value would stretch the range without end and flatten everything else. The
        // polyline loop below skips the same points.
        if (!std::isfinite(x) || !std::isfinite(y)) return;
        x0 = std::min(x0, x), x1 = std::max(x1, x);
        y0 = std::min(y0, y), y1 = std::max(y1, y);
    };
    for (const ChartSeries& s : series)
        for (const auto& [x, y] : s.points) take(x, y);
    // Marks widen the x range only; y 0 is already inside the range.
    for (const ChartMark& m : marks) take(m.x, 0);
    // With no data, or all of it at 0, the range is empty; widening it to 1 keeps px and py from
    // dividing by zero.
    if (x1 <= x0) x1 = x0 + 1;
    if (y1 <= y0) y1 = y0 + 1;
    const double plotW = kWidth - kLeft - kRight, plotH = kHeight - kTop - kBottom;
    auto px = [&](double x) { return kLeft + (x - x0) / (x1 - x0) * plotW; };
    // SVG's y grows downwards, so the value is subtracted: y0 lands at 480, the bottom of the
    // plot, and y1 at 50, its top.
    auto py = [&](double y) { return kTop + plotH - (y - y0) / (y1 - y0) * plotH; };

    std::string o;
    o += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    o += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(kWidth) + "\" height=\"" + Num(kHeight) +
         "\" viewBox=\"0 0 " + Num(kWidth) + " " + Num(kHeight) +
         "\" font-family=\"sans-serif\" font-size=\"12\">\n";
    o += "<title>" + Escape(title) + "</title>\n";
    o += "<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n";
    o += "<text x=\"" + Num(kLeft) + "\" y=\"28\" font-size=\"16\" font-weight=\"bold\">" + Escape(title) +
         "</text>\n";
    // Grid and axis numbers.
    o += "<g class=\"grid\" stroke=\"#ddd\">\n";
    const double xs = NiceStep(x1 - x0, 10), ys = NiceStep(y1 - y0, 8);
    // Labels are gathered apart from the grid lines because the grid group's stroke would also
    // outline any text placed inside it.
    std::string labels;
    // Starts at the first multiple of the step not below x0. The tiny allowance keeps a last line
    // that repeated adding has pushed just past x1.
    for (double x = std::ceil(x0 / xs) * xs; x <= x1 + xs * 1e-9; x += xs) {
        o += "<line x1=\"" + Num(px(x)) + "\" y1=\"" + Num(kTop) + "\" x2=\"" + Num(px(x)) + "\" y2=\"" +
             Num(kTop + plotH) + "\"/>\n";
        labels += "<text x=\"" + Num(px(x)) + "\" y=\"" + Num(kTop + plotH + 16) +
                  "\" text-anchor=\"middle\">" + Label(x) + "</text>\n";
    }
    for (double y = std::ceil(y0 / ys) * ys; y <= y1 + ys * 1e-9; y += ys) {
        o += "<line x1=\"" + Num(kLeft) + "\" y1=\"" + Num(py(y)) + "\" x2=\"" + Num(kLeft + plotW) +
             "\" y2=\"" + Num(py(y)) + "\"/>\n";
        labels += "<text x=\"" + Num(kLeft - 6) + "\" y=\"" + Num(py(y) + 4) + "\" text-anchor=\"end\">" +
                  Label(y) + "</text>\n";
    }
    o += "</g>\n<g class=\"axes\" fill=\"#444\">\n" + labels;
    o += "<text x=\"" + Num(kLeft + plotW / 2) + "\" y=\"" + Num(kHeight - 14) +
         "\" text-anchor=\"middle\">" + Escape(xLabel) + "</text>\n";
    o += "<text transform=\"translate(18 " + Num(kTop + plotH / 2) +
         ") rotate(-90)\" text-anchor=\"middle\">" + Escape(yLabel) + "</text>\n</g>\n";
    o += "<rect x=\"" + Num(kLeft) + "\" y=\"" + Num(kTop) + "\" width=\"" + Num(plotW) + "\" height=\"" +
         Num(plotH) + "\" fill=\"none\" stroke=\"#888\"/>\n";
    // Marks under the lines, each with its label at the top, staggered so neighbours stay legible.
    int n = 0;
    for (const ChartMark& m : marks) {
        const bool travel = m.kind == "travel";
        const char* colour = travel ? "#c33" : "#999";
        // The label's baseline cycles through y 61, 72 and 83, following the order of `marks`.
        o += "<g class=\"" + Escape(m.kind) + "\"><line x1=\"" + Num(px(m.x)) + "\" y1=\"" + Num(kTop) +
             "\" x2=\"" + Num(px(m.x)) + "\" y2=\"" + Num(kTop + plotH) + "\" stroke=\"" + colour +
             "\" stroke-dasharray=\"" + (travel ? "6 3" : "2 3") + "\"/><text x=\"" + Num(px(m.x) + 2) +
             "\" y=\"" + Num(kTop + 11 + 11 * (n++ % 3)) + "\" font-size=\"9\" fill=\"" + colour + "\">" +
             Escape(m.label) + "</text></g>\n";
    }
    int row = 0;
    for (const ChartSeries& s : series) {
        o += "<polyline class=\"series\" fill=\"none\" stroke-width=\"2\" stroke=\"" + Escape(s.colour) +
             "\" points=\"";
        for (const auto& [x, y] : s.points)
            if (std::isfinite(x) && std::isfinite(y)) o += Num(px(x)) + "," + Num(py(y)) + " ";
        o += "\"><title>" + Escape(s.name) + "</title></polyline>\n";
        // Legend rows start at y 60 and go down 20 per series, in the order the series are drawn.
        const double ly = kTop + 10 + 20 * row++;
        o += "<line x1=\"" + Num(kLeft + plotW + 14) + "\" y1=\"" + Num(ly) + "\" x2=\"" +
             Num(kLeft + plotW + 38) + "\" y2=\"" + Num(ly) + "\" stroke=\"" + Escape(s.colour) +
             "\" stroke-width=\"3\"/><text x=\"" + Num(kLeft + plotW + 44) + "\" y=\"" + Num(ly + 4) + "\">" +
             Escape(s.name) + "</text>\n";
    }
    o += "</svg>\n";
    return o;
}

bool SvgChart::Write(const std::string& path, std::string* error) const {
    const std::string text = Svg();
    std::FILE* out = std::fopen(path.c_str(), "w");
    if (!out) {
        if (error) *error = "cannot write the chart " + path + ": " + std::strerror(errno);
        return false;
    }
    bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    // Saved at once, because fclose may change errno.
    int why = errno;
    // Buffered text may reach the disk only here, so a full disk can first show up at closing. An
    // earlier fwrite failure keeps its own reason.
    if (std::fclose(out) != 0 && written) {
        written = false;
        why = errno;
    }
    if (!written && error) *error = "cannot write the chart " + path + ": " + std::strerror(why);
    return written;
}

}  // namespace sakanova::cli
