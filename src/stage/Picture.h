#pragma once

#include "stage/Node.h"
#include "stage/Package.h"

namespace marivelle {

/// A flattened drawing, or the unseen shape of a zone. A press on it is a press on the clip that holds it.
class Picture final : public Node {
public:
    Picture(const Package& package, int index)
        : data_(package.manifest().pictures[index]), image_(package.images()[index]) {}

private:
    Rect boundsUnder(const Matrix& toStage) const override { return toStage.apply(data_.box); }
    bool solidAt(Point point, const Matrix& toStage) const override;
    void drawContent(DrawList& list, const Matrix& toStage, const Paint& paint) const override;

    const PictureData& data_;
    const Image& image_;
};

}  // namespace marivelle
