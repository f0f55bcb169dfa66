#pragma once

#include "comics/ComicPage.h"

namespace marivelle::comics {

/// The fourth comic: an algebra question, and the headache that it leaves.
class Comic4_Level4 final : public ComicPage {
public:
    Comic4_Level4(SceneHost& host, Clip& parent);

private:
    void greet();
    void askQuestion();
    void giveVerdict();
    void comeBack(std::string_view look);

    Clip& heroine_;
};

}  // namespace marivelle::comics
