// Draws the Tavlo application icon "aaaa" and writes the files the build embeds and ships:
//   aaaa-256.png, aaaa-128.png, aaaa-64.png, aaaa-48.png  (RGBA)
//   aaaa.ico  (the four sizes; 256 as PNG data, the others as 32-bit DIBs)
//
// Usage: tavlo_make_icon <output-directory>     (the build's redraw_icon target passes
// resources/icon of the source tree).
//
// The picture is described in vector terms and rasterised per size with plain wxImage
// pixel maths, so it runs headless: wxBitmap or wxDC would need a GTK display.
// Every size is drawn from the geometry, not scaled from 256, so the small ones stay crisp.

#include <wx/image.h>
#include <wx/init.h>
#include <wx/mstream.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Colour {
    double r, g, b;
};

// ---------------------------------------------------------------------------------------
// Geometry, in canvas units: the canvas is the unit square, y grows downwards.
// ---------------------------------------------------------------------------------------

// The rounded plate keeps a transparent margin so the icon sits well next to others.
constexpr double kPlateMin = 0.035;
constexpr double kPlateMax = 0.965;
constexpr double kPlateRadius = 0.21;

// The symbol lives on a 12 × 12 grid of "modules" inside the plate.
constexpr double kGridOrigin = 0.165;
constexpr double kGridSpan = 0.835 - kGridOrigin;
constexpr double kModule = kGridSpan / 12.0;

// Finder corners: ring, gap and centre are chunkier than a real QR code's 1:1:3 so the
// three corners still read as such at 48 px.
constexpr double kFinder = 4.5;
constexpr double kFinderRing = 0.8;
constexpr double kFinderGap = 0.7;

const Colour kPlateTop{0.16, 0.58, 0.98};
const Colour kPlateBottom{0.07, 0.27, 0.72};
const Colour kInk{1.0, 1.0, 1.0};
const Colour kSignal{1.0, 0.73, 0.16};

bool InRoundedRect(double x, double y, double x0, double y0, double x1, double y1, double r) {
    if (x < x0 || x > x1 || y < y0 || y > y1)
        return false;
    const double cx = std::clamp(x, x0 + r, x1 - r);
    const double cy = std::clamp(y, y0 + r, y1 - r);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

// A rectangle given on the module grid.
bool InGridRect(double x, double y, double gx, double gy, double gw, double gh, double gr) {
    return InRoundedRect(x, y, kGridOrigin + gx * kModule, kGridOrigin + gy * kModule,
                         kGridOrigin + (gx + gw) * kModule, kGridOrigin + (gy + gh) * kModule,
                         gr * kModule);
}

bool InFinder(double x, double y, double gx, double gy) {
    if (!InGridRect(x, y, gx, gy, kFinder, kFinder, 1.0))
        return false;
    const double hole = kFinderRing;
    const double eye = kFinderRing + kFinderGap;
    if (!InGridRect(x, y, gx + hole, gy + hole, kFinder - 2 * hole, kFinder - 2 * hole, 0.35))
        return true;
    return InGridRect(x, y, gx + eye, gy + eye, kFinder - 2 * eye, kFinder - 2 * eye, 0.35);
}

// A few data modules between the corners; without them the symbol looks like three boxes.
struct Cell {
    int col, row;
};
const Cell kCells[] = {
    {5, 0}, {6, 1}, {5, 2}, {6, 3},  // between the top corners
    {0, 5}, {1, 6}, {2, 5}, {3, 6},  // between the left corners
    {5, 5},
};
constexpr double kCellSize = 0.86;

bool InCells(double x, double y) {
    // Centre each 2-module strip in the 3-module gap between the corners.
    const double gapOffset = (12.0 - 2 * kFinder - (1.0 + kCellSize)) / 2.0;
    const double stripStart = kFinder + gapOffset;
    const double crossOffset = (kFinder - (3.0 + kCellSize)) / 2.0;
    for (const Cell& c : kCells) {
        const double gx = c.col >= 5 ? stripStart + (c.col - 5) : crossOffset + c.col;
        const double gy = c.row >= 5 ? stripStart + (c.row - 5) : crossOffset + c.row;
        if (InGridRect(x, y, gx, gy, kCellSize, kCellSize, 0.2))
            return true;
    }
    return false;
}

// The Wi-Fi sign fills the fourth corner: a dot and three arcs opening upwards.
constexpr double kSignalX = 8.55;
constexpr double kSignalY = 10.65;
constexpr double kSignalDot = 0.75;
constexpr double kArcWidth = 0.82;
constexpr double kArcGap = 0.62;
constexpr double kArcHalfAngle = 45.0 * kPi / 180.0;

// Distance from a point to a circular arc centred at the origin, opening upwards; the
// endpoints make round caps, which keep the arcs soft at small sizes.
double DistanceToArc(double dx, double dy, double radius) {
    const double angle = std::atan2(-dy, dx);  // 90° points straight up
    if (std::fabs(angle - kPi / 2) <= kArcHalfAngle)
        return std::fabs(std::hypot(dx, dy) - radius);
    double best = 1e9;
    for (double end : {kPi / 2 - kArcHalfAngle, kPi / 2 + kArcHalfAngle}) {
        const double ex = radius * std::cos(end), ey = -radius * std::sin(end);
        best = std::min(best, std::hypot(dx - ex, dy - ey));
    }
    return best;
}

bool InSignal(double x, double y) {
    const double dx = (x - kGridOrigin) / kModule - kSignalX;
    const double dy = (y - kGridOrigin) / kModule - kSignalY;
    if (std::hypot(dx, dy) <= kSignalDot)
        return true;
    double inner = kSignalDot + kArcGap;
    for (int arc = 0; arc < 3; ++arc) {
        if (DistanceToArc(dx, dy, inner + kArcWidth / 2) <= kArcWidth / 2)
            return true;
        inner += kArcWidth + kArcGap;
    }
    return false;
}

// Colour and coverage at one sample point.
bool Shade(double x, double y, Colour& out) {
    if (!InRoundedRect(x, y, kPlateMin, kPlateMin, kPlateMax, kPlateMax, kPlateRadius))
        return false;
    if (InSignal(x, y)) {
        out = kSignal;
    } else if (InFinder(x, y, 0, 0) || InFinder(x, y, 12 - kFinder, 0) ||
               InFinder(x, y, 0, 12 - kFinder) || InCells(x, y)) {
        out = kInk;
    } else {
        // A diagonal light-to-deep gradient gives the plate some depth without a shadow
        // that would smear at 48 px.
        const double t = std::clamp((x + y - 2 * kPlateMin) / (2 * (kPlateMax - kPlateMin)), 0.0, 1.0);
        out = {kPlateTop.r + (kPlateBottom.r - kPlateTop.r) * t,
               kPlateTop.g + (kPlateBottom.g - kPlateTop.g) * t,
               kPlateTop.b + (kPlateBottom.b - kPlateTop.b) * t};
    }
    return true;
}

unsigned char ToByte(double v) {
    return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
}

// Supersampled rendering: colour is averaged premultiplied so edges against transparency
// do not darken.
wxImage Render(int edge) {
    constexpr int kSamples = 8;
    wxImage image(edge, edge);
    image.InitAlpha();
    for (int py = 0; py < edge; ++py) {
        for (int px = 0; px < edge; ++px) {
            double r = 0, g = 0, b = 0, covered = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const double x = (px + (sx + 0.5) / kSamples) / edge;
                    const double y = (py + (sy + 0.5) / kSamples) / edge;
                    Colour c;
                    if (Shade(x, y, c)) {
                        r += c.r;
                        g += c.g;
                        b += c.b;
                        covered += 1;
                    }
                }
            }
            const double alpha = covered / (kSamples * kSamples);
            if (covered > 0)
                image.SetRGB(px, py, ToByte(r / covered), ToByte(g / covered), ToByte(b / covered));
            else
                image.SetRGB(px, py, 0, 0, 0);
            image.SetAlpha(px, py, ToByte(alpha));
        }
    }
    return image;
}

// ---------------------------------------------------------------------------------------
// Output
// ---------------------------------------------------------------------------------------

using Bytes = std::vector<unsigned char>;

bool EncodePng(const wxImage& image, Bytes& out) {
    wxImage copy = image;
    copy.SetOption(wxIMAGE_OPTION_PNG_COMPRESSION_LEVEL, 9);
    wxMemoryOutputStream stream;
    if (!copy.SaveFile(stream, wxBITMAP_TYPE_PNG))
        return false;
    out.resize(stream.GetSize());
    stream.CopyTo(out.data(), out.size());
    return true;
}

void PutU16(Bytes& b, unsigned v) {
    b.push_back(v & 0xff);
    b.push_back((v >> 8) & 0xff);
}

void PutU32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back((v >> (8 * i)) & 0xff);
}

// Classic icon entry: BITMAPINFOHEADER (height doubled for the mask), bottom-up BGRA
// rows, then the 1-bit AND mask. Only renderers without alpha look at the mask; marking
// the mostly transparent pixels there gives them the shape's silhouette, not a halo.
Bytes EncodeDib(const wxImage& image) {
    const int w = image.GetWidth(), h = image.GetHeight();
    const int maskStride = ((w + 31) / 32) * 4;
    Bytes b;
    PutU32(b, 40);
    PutU32(b, w);
    PutU32(b, 2 * h);
    PutU16(b, 1);
    PutU16(b, 32);
    PutU32(b, 0);  // BI_RGB
    PutU32(b, w * h * 4 + maskStride * h);
    PutU32(b, 0);
    PutU32(b, 0);
    PutU32(b, 0);
    PutU32(b, 0);
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            b.push_back(image.GetBlue(x, y));
            b.push_back(image.GetGreen(x, y));
            b.push_back(image.GetRed(x, y));
            b.push_back(image.GetAlpha(x, y));
        }
    }
    for (int y = h - 1; y >= 0; --y) {
        Bytes row(maskStride, 0);
        for (int x = 0; x < w; ++x) {
            if (image.GetAlpha(x, y) < 128)
                row[x / 8] |= 0x80 >> (x % 8);
        }
        b.insert(b.end(), row.begin(), row.end());
    }
    return b;
}

struct IcoEntry {
    int edge;
    Bytes data;
};

Bytes EncodeIco(const std::vector<IcoEntry>& entries) {
    Bytes b;
    PutU16(b, 0);
    PutU16(b, 1);  // icon, not cursor
    PutU16(b, entries.size());
    std::uint32_t offset = 6 + 16 * entries.size();
    for (const IcoEntry& e : entries) {
        b.push_back(e.edge >= 256 ? 0 : e.edge);  // 0 stands for 256
        b.push_back(e.edge >= 256 ? 0 : e.edge);
        b.push_back(0);  // no palette
        b.push_back(0);
        PutU16(b, 1);
        PutU16(b, 32);
        PutU32(b, e.data.size());
        PutU32(b, offset);
        offset += e.data.size();
    }
    for (const IcoEntry& e : entries)
        b.insert(b.end(), e.data.begin(), e.data.end());
    return b;
}

bool WriteFile(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    out.close();
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    std::printf("wrote %s (%zu bytes)\n", path.c_str(), bytes.size());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output-directory>\n", argv[0]);
        return 2;
    }
    wxInitializer wx;
    if (!wx) {
        std::fprintf(stderr, "cannot initialise wxWidgets\n");
        return 1;
    }
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);

    const std::string dir = argv[1];
    std::vector<IcoEntry> ico;
    for (int edge : {256, 128, 64, 48}) {
        const wxImage image = Render(edge);
        Bytes png;
        if (!EncodePng(image, png)) {
            std::fprintf(stderr, "cannot encode the %d px image\n", edge);
            return 1;
        }
        if (!WriteFile(dir + "/aaaa-" + std::to_string(edge) + ".png", png))
            return 1;
        // Windows reads big icons as PNG; the small ones stay DIBs, which every
        // version and every resource tool accepts.
        ico.push_back({edge, edge >= 256 ? png : EncodeDib(image)});
    }
    return WriteFile(dir + "/aaaa.ico", EncodeIco(ico)) ? 0 : 1;
}
