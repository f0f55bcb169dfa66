/*
 * Starts and stops a tool's loop and changes the look of its tray item while the tool is out,
 * remembering the item's frame so that `end` can bring it back.
 */
#include "levels/common/ToolAtWork.h"

namespace marivelle {

void ToolAtWork::begin(const Tool& tool, Clip* item) {
    tool_ = &tool;
    if (!tool.sound.play.empty()) effects_(tool.sound.play);
    if (item == nullptr) return;
    item_ = item->share();
    itemFrame_ = item->frame();
    if (tool.away == Away::nextFrame) item->nextFrame();
    if (tool.away == Away::blank) item->gotoAndStop("blank");
    if (tool.away == Away::hidden) item->visible = false;
}

void ToolAtWork::hush() const {
    if (tool_ != nullptr && !tool_->sound.stop.empty()) effects_(tool_->sound.stop);
}

void ToolAtWork::end() {
    // An item is kept only together with its tool, so `tool_` is not null here.
    if (item_ && tool_->away != Away::unchanged) {
        item_->visible = true;
        item_->gotoAndStop(itemFrame_);
    }
    forget();
}

void ToolAtWork::forget() {
    tool_ = nullptr;
    item_.reset();
}

}  // namespace marivelle
