#pragma once

#include "levels/common/EndScreen.h"
#include "levels/level5/Look.h"
#include "widgets/ChoiceSet.h"

namespace marivelle::level5 {

/// The end of the story, in five pages: her thanks, a question for the child, her reply, the prince's
/// compliment and her answer.
class EndScreen_Level5 final : public EndScreen {
public:
    EndScreen_Level5(LevelScene& level, const RoyalLook& look);

private:
    enum class Page { thanks, question, reply, compliment, answer };

    void onTyped() override;
    void onOk() override;
    void speakOn(double y, std::string_view pose);
    void changeSpeaker(Clip& from, Clip& to, double standY, std::string_view scenery);

    PaperDoll doll_;
    Page page_ = Page::thanks;
    Owned<ChoiceSet> answers_;
};

}  // namespace marivelle::level5
