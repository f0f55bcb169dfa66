/*
 * Places nodes in the display tree, tests points against their masks and turns what shows into
 * draw commands. Matrices multiply outward along the parent chain, while draw passes the stage
 * matrix and the combined paint inward. A node may carry a mask node and stroke coverage at once:
 * admits tests the first, strokeShowsAt the second, and drawMasked applies both in nested layers.
 */
#include "stage/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "stage/Clip.h"
#include "stage/Stroke.h"

namespace marivelle {
namespace {

// Tints nest by shrinking what the outer paint keeps. With outer.keep 0.5 and a tint amount of
// 0.5, keep becomes 0.25 and a quarter of the tint's colour joins outer.add.
Paint combine(const Paint& outer, double alpha, Tint tint) {
    const auto amount = static_cast<float>(std::clamp(tint.amount, 0.0, 1.0));
    // Pose leaves alpha unclamped, so its upper end is capped here; draw has already turned away 0
    // and below.
    Paint paint{outer.alpha * static_cast<float>(std::min(alpha, 1.0)), outer.keep * (1 - amount), outer.add};
    for (std::size_t i = 0; i < paint.add.size(); ++i) {
        // Shifts of 16, 8 and 0 pick the channels: 0xFF8000 gives 1, about 0.5 and 0.
        const auto channel = static_cast<float>((tint.colour >> (16 - 8 * i)) & 0xFFU) / 255;
        paint.add[i] += outer.keep * amount * channel;
    }
    return paint;
}

// The part of the stage that the commands from `first` on can paint.
Rect inkFrom(const DrawList& list, std::size_t first) {
    // Only images and texts count. The picture of a nested mask counts as ink too, so the result
    // may be larger than what shows, never smaller within the bleed.
    Rect ink;
    for (std::size_t i = first; i < list.commands.size(); ++i) {
        if (const auto* image = std::get_if<DrawImage>(&list.commands[i])) {
            ink = ink.united(image->matrix.apply(image->image->area));
        } else if (const auto* text = std::get_if<DrawText>(&list.commands[i])) {
            ink = ink.united(text->matrix.apply(text->style.box));
        }
    }
    return ink.intersected(bleedArea);
}

}  // namespace

void Node::moveTo(Point point) {
    x = point.x;
    y = point.y;
}

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ != nullptr && parent_->isWithin(ancestor));
}

bool Node::onStage() const {
    return parent_ != nullptr ? parent_->onStage() : isRoot_;
}

bool Node::shown() const {
    return visible && (parent_ != nullptr ? parent_->shown() : isRoot_);
}

void Node::remove() {
    if (parent_ != nullptr) parent_->release(*this);
}

void Node::raise() {
    if (parent_ != nullptr) parent_->setDepth(*this, parent_->children().size() - 1);
}

// Scale 2 by 1 turned 90 degrees gives about {0, 2, -1, 0, x, y}. Without rotation the two middle
// terms are exactly 0.
Matrix Node::matrix() const {
    if (rotation == 0) return {scaleX, 0, 0, scaleY, x, y};
    const double angle = rotation * std::numbers::pi / 180;
    const double cos = std::cos(angle);
    const double sin = std::sin(angle);
    return {cos * scaleX, sin * scaleX, -sin * scaleY, cos * scaleY, x, y};
}

Matrix Node::stageMatrix() const {
    return parent_ != nullptr ? parent_->stageMatrix() * matrix() : matrix();
}

void Node::setMask(Node& mask) {
    // The old mask is freed first, so that setting the same node again still leaves its flag true.
    if (mask_) mask_->isMask_ = false;
    mask_ = mask.shared_from_this();
    mask.isMask_ = true;
    maskIsOwn_ = false;
}

void Node::setMask(const Stroke& stroke, StrokeMask effect) {
    coverage_ = stroke.coverage();
    strokeEffect_ = effect;
}

void Node::clearMasks() {
    coverage_.reset();
    // A mask that came with the symbol stays; only one set by code is taken off.
    if (!mask_ || maskIsOwn_) return;
    mask_->isMask_ = false;
    mask_.reset();
}

bool Node::strokeShowsAt(Point point) const {
    // An uncovered point shows under erase and not under reveal; with no stroke mask every point
    // shows.
    return !coverage_ || covered(*coverage_, point) == (strokeEffect_ == StrokeMask::reveal);
}

Matrix Node::maskMatrix(const Matrix& toStage) const {
    return maskIsOwn_ ? toStage : mask_->stageMatrix();
}

bool Node::admits(Point point, const Matrix& toStage) const {
    // The mask's solidAt is asked directly, so its own visibility does not matter. Alpha plays no
    // part either.
    return visible && !isMask_ && (!mask_ || mask_->solidAt(point, maskMatrix(toStage)));
}

void Node::draw(DrawList& list, const Matrix& outer, const Paint& outerPaint) const {
    if (!visible || isMask_ || alpha <= 0) return;
    const Matrix toStage = outer * matrix();
    const Paint paint = combine(outerPaint, alpha, tint);
    if (mask_ || coverage_) {
        drawMasked(list, toStage, paint);
    } else {
        drawContent(list, toStage, paint);
    }
}

void Node::drawMasked(DrawList& list, const Matrix& toStage, const Paint& paint) const {
    auto& commands = list.commands;
    // An index, not a reference: the list may reallocate as commands are added.
    const std::size_t layer = commands.size();
    // A placeholder, since the area is known only once the content is recorded; it is filled in
    // below.
    commands.emplace_back(BeginLayer{});
    drawContent(list, toStage, paint);
    Rect area = inkFrom(list, layer);

    if (mask_) {
        const std::size_t maskLayer = commands.size();
        commands.emplace_back(BeginLayer{});
        // Calls drawContent because draw refuses a node that is a mask. The mask's own alpha and
        // tint are thereby left out.
        mask_->drawContent(list, maskMatrix(toStage), {});
        area = area.intersected(inkFrom(list, maskLayer));
        commands[maskLayer] = BeginLayer{area};
        commands.emplace_back(EndLayer{.asMask = true});
    }
    if (coverage_) {
        commands.emplace_back(
            ApplyCoverage{coverage_, coverage_->changes.size(), strokeEffect_ == StrokeMask::erase});
    }
    commands[layer] = BeginLayer{area};
    commands.emplace_back(EndLayer{});
    // Nothing can show, so everything added here is taken back, the mask's commands included.
    if (area.empty()) commands.resize(layer);
}

}  // namespace marivelle
