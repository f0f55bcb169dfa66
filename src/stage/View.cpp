/*
 * Takes ownership of the raw view first, so outside an event it is deleted on return, while inside
 * one the stage holds it.
 */
#include "stage/View.h"

#include "stage/Stage.h"

namespace marivelle {

void View::Drop::operator()(View* view) const {
    std::shared_ptr<View> dropped(view);
    view->clip().remove();
    if (view->stage().inEvent()) view->stage().keepForNow(std::move(dropped));
}

}  // namespace marivelle
