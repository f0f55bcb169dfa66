#pragma once

#include <memory>
#include <string>

#include "base/Geometry.h"
#include "platform/DrawList.h"
#include "stage/Manifest.h"

namespace marivelle {

class Clip;
class Stroke;

/// A wash of colour: at amount 1 only the colour is left.
struct Tint {
    Colour colour = 0x000000;
    double amount = 0;
};

/// What a stroke does to the node that it masks.
enum class StrokeMask { reveal, erase };

/// Anything in the display tree. Its pose and look are plain fields: the stage reads them when it draws.
class Node : public Pose, public std::enable_shared_from_this<Node> {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node() = default;

    std::string name;
    bool visible = true;
    Tint tint;

    Point position() const { return {x, y}; }
    void moveTo(Point point);
    void setScale(double scale) { scaleX = scaleY = scale; }

    Clip* parent() const { return parent_; }
    /// Whether it is that node or lies anywhere inside it.
    bool isWithin(const Node& ancestor) const;
    bool onStage() const;
    /// On the stage, and visible together with all that holds it.
    bool shown() const;
    /// Takes it out of the tree, if it is in it. It stays valid until the current event is over.
    void remove();
    /// Puts it in front of its siblings.
    void raise();

    /// From its own coordinates to its parent's.
    Matrix matrix() const;
    /// From its own coordinates to the stage's.
    Matrix stageMatrix() const;
    Point toStage(Point local = {}) const { return stageMatrix().apply(local); }

    /// Its box on the stage, whatever its visibility or alpha. Empty if it holds nothing.
    Rect bounds() const { return boundsUnder(stageMatrix()); }
    /// The size of its box in its parent's coordinates.
    double width() const { return boundsUnder(matrix()).width; }
    double height() const { return boundsUnder(matrix()).height; }
    /// The two tests that rules make, both by bounding box on the stage.
    bool holds(Point point) const { return bounds().contains(point); }
    bool touches(const Node& other) const { return bounds().overlaps(other.bounds()); }

    /// Shows it, and lets it be pressed, only inside the other node's shape. That node keeps its own place in
    /// the tree, but is no longer drawn or pressed.
    void setMask(Node& mask);
    /// Shows it only along the stroke, or everywhere but there, as the stroke grows.
    void setMask(const Stroke& stroke, StrokeMask effect);
    void clearMasks();
    /// Whether its stroke mask, if it has one, lets it show at that point of the stage.
    bool strokeShowsAt(Point point) const;

    /// Appends its picture, given the transform and the paint of its parent.
    void draw(DrawList& list, const Matrix& outer, const Paint& outerPaint) const;

protected:
    /// `toStage` is always the node's own stage matrix, or for a box whatever it is measured under.
    virtual Rect boundsUnder(const Matrix& toStage) const = 0;
    virtual bool solidAt(Point point, const Matrix& toStage) const = 0;
    virtual void drawContent(DrawList& list, const Matrix& toStage, const Paint& paint) const = 0;
    virtual Clip* asClip() { return nullptr; }

private:
    friend class Clip;
    friend class Stage;

    void drawMasked(DrawList& list, const Matrix& toStage, const Paint& paint) const;
    Matrix maskMatrix(const Matrix& toStage) const;
    /// Whether the node counts at that stage point: it is visible and its mask lets the point through.
    bool admits(Point point, const Matrix& toStage) const;

    Clip* parent_ = nullptr;
    int placement_ = -1;  ///< Its index among its parent's placements; -1 if the code added it.
    bool isRoot_ = false;
    bool isMask_ = false;
    bool maskIsOwn_ = false;  ///< The mask came with the symbol and lies in this node's coordinates.
    std::shared_ptr<Node> mask_;
    std::shared_ptr<const Coverage> coverage_;
    StrokeMask strokeEffect_ = StrokeMask::reveal;
};

}  // namespace marivelle
