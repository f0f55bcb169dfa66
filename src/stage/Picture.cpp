/*
 * Tests points against a picture's solid cells and queues its image for drawing, both under the
 * stage matrix that the caller passes.
 */
#include "stage/Picture.h"

#include <algorithm>

namespace marivelle {

bool Picture::solidAt(Point point, const Matrix& toStage) const {
    // A node scaled to nothing has no inverse.
    if (toStage.determinant() == 0) return false;
    const Point local = toStage.inverted().apply(point);
    const Rect& area = data_.area;
    if (!area.contains(local)) return false;

    const HitShape& shape = data_.shape;
    const auto cellOf = [](double fraction, int cells) {
        // A fraction that rounds up to 1 would name a cell past the last.
        return std::min(static_cast<int>(fraction * cells), cells - 1);
    };
    const int cell = cellOf((local.y - area.y) / area.height, shape.rows) * shape.columns +
                     cellOf((local.x - area.x) / area.width, shape.columns);
    // With edges {3, 7}, cell 3 has passed one edge and is solid; cell 7 has passed two and is
    // clear.
    const auto edgesPassed =
        std::upper_bound(shape.edges.begin(), shape.edges.end(), cell) - shape.edges.begin();
    return edgesPassed % 2 == 1;
}

void Picture::drawContent(DrawList& list, const Matrix& toStage, const Paint& paint) const {
    if (image_.width == 0 || !toStage.apply(image_.area).overlaps(bleedArea)) return;
    list.commands.emplace_back(DrawImage{&image_, toStage, paint});
}

}  // namespace marivelle
