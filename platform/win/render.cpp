// SVG drawing of window trees and their display lists.
#include "platform/win/render.h"
#include <cstdio>
#include <sstream>
#include "platform/text/encoding.h"
#include "platform/win/menu.h"
#include "platform/win/system.h"
#include "platform/win/window.h"

namespace win {
namespace {

std::string color(COLORREF c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", GetRValue(c), GetGValue(c), GetBValue(c));
    return buf;
}

std::string escape(const std::string& cp936) {
    std::string u = text::toUtf8(cp936), out;
    for (char c : u) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string stroke(const DrawOp& op) {
    if (op.penStyle == PS_NULL) return " stroke=\"none\"";
    std::string s = " stroke=\"" + color(op.penColor) + "\" stroke-width=\"" + std::to_string(op.penWidth) + "\"";
    if (op.penStyle == PS_DASH) s += " stroke-dasharray=\"6,3\"";
    else if (op.penStyle == PS_DOT) s += " stroke-dasharray=\"1,2\"";
    return s;
}

std::string fill(const DrawOp& op) { return op.brushNull ? " fill=\"none\"" : " fill=\"" + color(op.brushColor) + "\""; }

std::string textElement(int x, int y, const std::string& anchor, const DrawOp& op, const std::string& body) {
    std::ostringstream o;
    o << "<text x=\"" << x << "\" y=\"" << y << "\" font-size=\"" << op.fontHeight << "\" font-family=\""
      << (op.face.empty() ? std::string("SimSun") : escape(op.face)) << ", SimSun, sans-serif\" fill=\""
      << color(op.textColor) << "\" text-anchor=\"" << anchor << "\"";
    if (op.underline) o << " text-decoration=\"underline\"";
    if (op.bold) o << " font-weight=\"bold\"";
    o << ">" << escape(body) << "</text>\n";
    return o.str();
}

void drawOp(std::ostringstream& o, const DrawOp& op) {
    const RECT& b = op.box;
    switch (op.kind) {
        case DrawOp::Line:
            o << "<line x1=\"" << op.points[0].x << "\" y1=\"" << op.points[0].y << "\" x2=\"" << op.points[1].x
              << "\" y2=\"" << op.points[1].y << "\"" << stroke(op) << "/>\n";
            break;
        case DrawOp::Rectangle:
            o << "<rect x=\"" << b.left << "\" y=\"" << b.top << "\" width=\"" << (b.right - b.left) << "\" height=\""
              << (b.bottom - b.top) << "\"" << fill(op) << stroke(op) << "/>\n";
            break;
        case DrawOp::FillRect:
            o << "<rect x=\"" << b.left << "\" y=\"" << b.top << "\" width=\"" << (b.right - b.left) << "\" height=\""
              << (b.bottom - b.top) << "\"" << fill(op) << " stroke=\"none\"/>\n";
            break;
        case DrawOp::FrameRect:
        case DrawOp::FocusRect:
            o << "<rect x=\"" << b.left << "\" y=\"" << b.top << "\" width=\"" << (b.right - b.left) << "\" height=\""
              << (b.bottom - b.top) << "\" fill=\"none\" stroke=\"" << color(op.penColor) << "\""
              << (op.kind == DrawOp::FocusRect ? " stroke-dasharray=\"1,1\"" : "") << "/>\n";
            break;
        case DrawOp::Ellipse:
            o << "<ellipse cx=\"" << (b.left + b.right) / 2.0 << "\" cy=\"" << (b.top + b.bottom) / 2.0 << "\" rx=\""
              << (b.right - b.left) / 2.0 << "\" ry=\"" << (b.bottom - b.top) / 2.0 << "\"" << fill(op) << stroke(op)
              << "/>\n";
            break;
        case DrawOp::Polygon:
        case DrawOp::Polyline: {
            o << (op.kind == DrawOp::Polygon ? "<polygon" : "<polyline") << " points=\"";
            for (const auto& p : op.points) o << p.x << "," << p.y << " ";
            o << "\"" << (op.kind == DrawOp::Polygon ? fill(op) : std::string(" fill=\"none\"")) << stroke(op) << "/>\n";
            break;
        }
        case DrawOp::Text: {
            int h = op.fontHeight;
            if (op.drawText) {
                UINT f = op.align;
                std::string anchor = (f & DT_CENTER) ? "middle" : (f & DT_RIGHT) ? "end" : "start";
                int x = (f & DT_CENTER) ? (b.left + b.right) / 2 : (f & DT_RIGHT) ? b.right : b.left;
                int y = (f & DT_VCENTER) ? (b.top + b.bottom) / 2 + h * 35 / 100
                        : (f & DT_BOTTOM) ? b.bottom - h * 15 / 100
                                          : b.top + h * 85 / 100;
                // Lines of a multi-line text go one under the other.
                std::istringstream lines(op.text);
                std::string line;
                while (std::getline(lines, line)) {
                    o << textElement(x, y, anchor, op, line);
                    y += h;
                }
            } else {
                if (op.bkOpaque)
                    o << "<rect x=\"" << b.left << "\" y=\"" << b.top << "\" width=\"" << (b.right - b.left)
                      << "\" height=\"" << (b.bottom - b.top) << "\" fill=\"" << color(op.bkColor) << "\"/>\n";
                UINT a = op.align;
                std::string anchor = (a & TA_CENTER) == TA_CENTER ? "middle" : (a & TA_RIGHT) ? "end" : "start";
                int x = op.points[0].x;
                int y = (a & TA_BASELINE) == TA_BASELINE ? op.points[0].y
                        : (a & TA_BOTTOM) ? op.points[0].y - h * 15 / 100
                                          : op.points[0].y + h * 85 / 100;
                o << textElement(x, y, anchor, op, op.text);
            }
            break;
        }
        case DrawOp::FillRegion:
            for (const auto& s : op.region) {
                const RECT& r = s.box;
                if (s.kind == RegionShape::Ellipse)
                    o << "<ellipse cx=\"" << (r.left + r.right) / 2.0 << "\" cy=\"" << (r.top + r.bottom) / 2.0
                      << "\" rx=\"" << (r.right - r.left) / 2.0 << "\" ry=\"" << (r.bottom - r.top) / 2.0
                      << "\" fill=\"" << color(op.brushColor) << "\"/>\n";
                else if (s.kind == RegionShape::Rect)
                    o << "<rect x=\"" << r.left << "\" y=\"" << r.top << "\" width=\"" << (r.right - r.left)
                      << "\" height=\"" << (r.bottom - r.top) << "\" fill=\"" << color(op.brushColor) << "\"/>\n";
                else {
                    o << "<polygon points=\"";
                    for (const auto& p : s.points) o << p.x << "," << p.y << " ";
                    o << "\" fill=\"" << color(op.brushColor) << "\"/>\n";
                }
            }
            break;
        case DrawOp::Image:
            o << "<rect x=\"" << b.left << "\" y=\"" << b.top << "\" width=\"" << (b.right - b.left) << "\" height=\""
              << (b.bottom - b.top) << "\" fill=\"#e0e0e0\" stroke=\"#808080\" stroke-dasharray=\"2,2\"><title>"
              << escape(op.text) << "</title></rect>\n";
            break;
    }
}

void drawWindow(std::ostringstream& o, HWND w, POINT origin) {
    if (!isLive(w) || !(w->style & WS_VISIBLE)) return;
    RECT in = frameInsets(w);
    int width = w->rect.right - w->rect.left, height = w->rect.bottom - w->rect.top;
    bool top = !(w->style & WS_CHILD);
    o << "<g transform=\"translate(" << origin.x << "," << origin.y << ")\">\n";
    if (top) {
        o << "<rect x=\"0\" y=\"0\" width=\"" << width << "\" height=\"" << height << "\" fill=\""
          << color(GetSysColor(COLOR_BTNFACE)) << "\" stroke=\"#000000\"/>\n";
        if ((w->style & WS_CAPTION) == WS_CAPTION) {
            o << "<rect x=\"" << in.left << "\" y=\"" << in.left << "\" width=\"" << (width - in.left - in.right)
              << "\" height=\"18\" fill=\"" << color(GetSysColor(COLOR_ACTIVECAPTION)) << "\"/>\n";
            DrawOp cap(DrawOp::Text);
            cap.textColor = RGB(255, 255, 255);
            cap.bold = true;
            o << textElement(in.left + 4, in.left + 14, "start", cap, w->text);
        }
        if (w->menu) {
            int x = in.left + 6, y = in.top - 19 + 14;
            for (const auto& it : w->menu->items) {
                DrawOp m(DrawOp::Text);
                m.textColor = (it.flags & MF_GRAYED) ? RGB(128, 128, 128) : RGB(0, 0, 0);
                std::string t;
                for (char c : it.text)
                    if (c != '&') t += c;
                o << textElement(x, y, "start", m, t);
                x += static_cast<int>(t.size()) * 6 + 12;
            }
        }
    }
    o << "<g transform=\"translate(" << in.left << "," << in.top << ")\">\n";
    for (const auto& op : w->painting) drawOp(o, op);
    for (HWND c : w->children) drawWindow(o, c, POINT{c->rect.left, c->rect.top});
    o << "</g>\n</g>\n";
}

}  // namespace

std::string renderSvg(HWND wnd) {
    std::ostringstream o;
    if (!isLive(wnd)) return "<svg xmlns=\"http://www.w3.org/2000/svg\"/>\n";
    paintTree(wnd);
    int width = wnd->rect.right - wnd->rect.left, height = wnd->rect.bottom - wnd->rect.top;
    o << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
      << "\" viewBox=\"0 0 " << width << " " << height << "\">\n";
    if (wnd->region && wnd->region->object.kind == GdiKind::Region) {
        o << "<clipPath id=\"windowRegion\">\n";
        DrawOp clip(DrawOp::FillRegion);
        clip.region = wnd->region->object.region;
        std::ostringstream shapes;
        drawOp(shapes, clip);
        o << shapes.str() << "</clipPath>\n<g clip-path=\"url(#windowRegion)\">\n";
    }
    drawWindow(o, wnd, POINT{0, 0});
    if (wnd->region) o << "</g>\n";
    o << "</svg>\n";
    return o.str();
}

}  // namespace win
