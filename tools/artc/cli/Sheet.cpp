/*
 * Draws posed symbols into one captioned PNG. drawSheet has pose build a cell for each class and
 * moment, gives the cells of a class a common crop, and lets layOut place them in stage units.
 * Only then is the scale known, and with it the size of the one offscreen video that paintCell
 * uses for each cell in turn. Zones and captions go on top of the finished picture, so they must
 * come after it.
 */
#include "artc/cli/Sheet.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "artc/Canvas.h"
#include "artc/Timeline.h"
#include "platform/sdl/SdlVideo.h"
#include "stage/Stage.h"

namespace marivelle::artc {
namespace {

constexpr double margin = 8;
constexpr int captionHeight = 18;
constexpr double longestSide = 2000;
// The renderer shows this much at a time; larger cells are put together from several pictures.
constexpr Rect tile = stageArea;

// The stage is kept beside its clip because paintCell still draws through it after pose has
// returned. The area is in stage units: first the clip's own box with a margin, then the crop that
// its class shares.
struct Cell {
    std::string caption;
    ClipPtr clip;
    std::shared_ptr<Stage> stage;
    Rect area;
};

// A label is played from its start, so that nested timelines move as they do in the game.
Cell pose(const std::shared_ptr<const Package>& package, const std::string& name, const std::string& moment) {
    const auto stage = std::make_shared<Stage>();
    stage->library().add("sheet", package);
    Clip& clip = stage->root().add(name);
    if (!moment.empty()) {
        const Timeline timeline(*stage->library().symbol(name).data);
        const FrameSpan span = timeline.span(moment);
        // The middle of the span, rounded down, stands for the whole: frames 10 to 19 give 14. The
        // start is then the last label at or before it, or frame 1 if there is none.
        const int wanted = (span.first + span.last) / 2;
        int start = 1;
        for (const auto& [label, frame] : timeline.labels())
            start = frame <= wanted ? std::max(start, frame) : start;
        clip.gotoAndPlay(start);
        // Two steps make one frame, so going from 10 to 14 takes 8. The stop that follows pins the
        // clip to the wanted frame, while what is nested in it has moved on by those steps.
        for (int i = 2 * (wanted - start); i > 0; --i) stage->step();
        clip.gotoAndStop(wanted);
    }
    const Rect box = clip.bounds();
    return {name + " " + moment,
            clip.share(),
            stage,
            {box.x - margin, box.y - margin, box.width + 2 * margin, box.height + 2 * margin}};
}

// Sorted by frame, not by name. A symbol without labels yields one empty moment, which pose takes
// as "leave it as it was added", so it still gets a cell.
std::vector<std::string> labelsInOrder(const SymbolData& symbol) {
    std::vector<std::string> labels;
    for (const auto& [label, frame] : symbol.labels) labels.push_back(label);
    std::ranges::sort(labels, {}, [&symbol](const std::string& label) { return symbol.labels.at(label); });
    return labels.empty() ? std::vector<std::string>{""} : labels;
}

// Turns bytes of red, green, blue and alpha into Cairo's 32-bit words. The alpha is replaced by
// 255, so a picture covers whatever lies below it. The words are written without a gap, which
// relies on rows that have no padding.
void paste(const Pixels& pixels, cairo_t* context, Point at) {
    Canvas canvas(pixels.size.width, pixels.size.height);
    std::uint32_t* out = canvas.pixels();
    for (std::size_t i = 0; i < pixels.rgba.size(); i += 4) {
        *out++ = 0xFF000000U | pixels.rgba[i] << 16U | pixels.rgba[i + 1] << 8U | pixels.rgba[i + 2];
    }
    // Cairo has to be told of pixels that were written behind its back, or it may paint from an
    // older copy.
    cairo_surface_mark_dirty(canvas.surface());
    cairo_set_source_surface(context, canvas.surface(), at.x, at.y);
    cairo_paint(context);
}

void paintCell(const Cell& cell, Video& video, Colour background, cairo_t* context, Point at) {
    const Point pitch{1.0 * video.size().width, 1.0 * video.size().height};
    const double scale = pitch.x / tile.width;
    cairo_save(context);
    cairo_rectangle(context, at.x, at.y, cell.area.width * scale, cell.area.height * scale);
    cairo_clip(context);
    cell.stage->background = background;
    for (int row = 0; row * tile.height < cell.area.height; ++row) {
        for (int column = 0; column * tile.width < cell.area.width; ++column) {
            // The clip moves and the view stays: this brings the corner of the wanted tile to the
            // origin. A cell 1.2 tiles wide takes two columns, and the clipping above cuts off
            // what the second has too much.
            cell.clip->moveTo({-cell.area.x - column * tile.width, -cell.area.y - row * tile.height});
            DrawList list;
            cell.stage->draw(list);
            paste(video.capture(list), context, at + Point{column * pitch.x, row * pitch.y});
        }
    }
    cairo_restore(context);
    // Back at the origin, where cell.area was measured, so that the boxes in outlineZones fit it.
    cell.clip->moveTo({});
}

void outlineZones(const Cell& cell, double scale, cairo_t* context, Point at) {
    cairo_set_source_rgba(context, 0, 0.3, 1, 0.8);
    cairo_set_line_width(context, 1);
    for (const ClipPtr& clip : cell.clip->family()) {
        // This list is only a probe and is never shown. A named clip that puts nothing into it,
        // yet is shown and has a box, counts as a zone.
        DrawList list;
        clip->draw(list, Matrix{0.01, 0, 0, 0.01, 0, 0}, {});
        const Rect box = clip->bounds();
        if (clip->name.empty() || !list.commands.empty() || !clip->shown() || clip->alpha <= 0 || box.empty())
            continue;
        const Point corner = at + Point{box.x - cell.area.x, box.y - cell.area.y} * scale;
        cairo_rectangle(context, corner.x, corner.y, box.width * scale, box.height * scale);
        cairo_stroke(context);
        cairo_move_to(context, corner.x + 2, corner.y + 11);
        cairo_show_text(context, clip->name.c_str());
    }
}

// Where each cell's corner lies, in stage units, in rows that make the whole about square.
std::vector<Point> layOut(const std::vector<Cell>& cells, Point& size) {
    double surface = 0;
    for (const Cell& cell : cells) surface += cell.area.width * (cell.area.height + captionHeight);
    // Four cells of 100 by 82 take 100 by 100 each with their captions, so the root is 200 and a
    // row may be 300 wide. The third would end at 316 and starts a new row.
    const double rowWidth = std::sqrt(surface) * 1.5;
    std::vector<Point> corners;
    Point next;
    for (const Cell& cell : cells) {
        // The first cell of a row is placed however wide it is. size must come in as zero, since
        // its y is also where the next row begins.
        if (next.x > 0 && next.x + cell.area.width > rowWidth) next = {0, size.y};
        corners.push_back(next + Point{0, captionHeight});
        next.x += std::max(cell.area.width, 90.0) + margin;
        size = {std::max(size.x, next.x), std::max(size.y, next.y + captionHeight + cell.area.height)};
    }
    return corners;
}

}  // namespace

void drawSheet(const std::shared_ptr<const Package>& package, const std::vector<std::string>& classes,
               const SheetOptions& options, const std::filesystem::path& file) {
    std::vector<Cell> cells;
    for (const std::string& name : classes) {
        const SymbolData& symbol = package->manifest().symbols.at(package->manifest().classes.at(name));
        const std::size_t first = cells.size();
        Rect common = options.stage ? screenArea : Rect{};
        for (const std::string& moment : options.frames.empty() ? labelsInOrder(symbol) : options.frames) {
            cells.push_back(pose(package, name, moment));
            if (!options.stage) common = common.united(cells.back().area);
        }
        common = {std::floor(common.x), std::floor(common.y), std::ceil(common.width),
                  std::ceil(common.height)};
        // With one crop for the whole class, a part that stands still keeps its place from cell to
        // cell.
        for (std::size_t i = first; i < cells.size(); ++i) cells[i].area = common;
    }
    Point size;
    const std::vector<Point> corners = layOut(cells, size);
    // In 160ths, so that the renderer's 3 by 5 picture is a whole number of pixels each way.
    const int steps =
        std::max(1, static_cast<int>(160 * std::min(options.scale, longestSide / std::max(size.x, size.y))));
    // Taken back from the whole steps, so that it agrees with the video's size. A layout of 3000
    // by 1000 at scale 1 gives 106 steps, a scale of 0.6625 and a sheet 1988 pixels wide.
    const double scale = steps / 160.0;

    SdlVideo video(
        {.size = Size{3 * steps, 5 * steps}, .offscreen = true, .fonts = MARIVELLE_ASSET_DIR "/fonts"});
    const Canvas sheet(static_cast<int>(size.x * scale) + 1, static_cast<int>(size.y * scale) + 1);
    cairo_t* context = sheet.context();
    cairo_set_source_rgb(context, 1, 1, 1);
    cairo_paint(context);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Whole pixels, so that the captured pictures are copied and not blurred between two
        // pixels.
        const Point at{std::round(corners[i].x * scale), std::round(corners[i].y * scale)};
        paintCell(cells[i], video, options.background, context, at);
        if (options.zones) outlineZones(cells[i], scale, context, at);
        cairo_set_source_rgb(context, 0, 0, 0);
        cairo_move_to(context, at.x + 2, at.y - 3);
        cairo_show_text(context, cells[i].caption.c_str());
    }
    if (cairo_surface_write_to_png(sheet.surface(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace marivelle::artc
