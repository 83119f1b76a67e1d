// A catalogue view that shows nothing: the catalogue's logic run without a window.
#pragma once

#include <string>

#include "catalogue/core/catalogue_view.h"

namespace quillery::bench {

// Lets the catalogue run with its display calls discarded, so what is left to measure is the logic
// itself. The overrides keep no state, so none depends on an earlier call. Only the picture call
// must answer, and it answers from its argument alone.
class NullView : public catalogue::CatalogueView {
  public:
    void setTitle(const std::string&) override {}
    void createTab(int, const std::string&) override {}
    void destroyTab(int) override {}
    void setTabCaption(int, const std::string&) override {}
    void selectTab(int) override {}
    void setEnabled(catalogue::Command, bool) override {}
    void showList(const catalogue::EntryList&) override {}
    void selectRow(int) override {}
    void showRecord() override {}
    // Hands the offered box back as the shown size, as if the picture filled it exactly.
    catalogue::PictureSize showPicture(const std::string&, catalogue::PictureSize box) override {
        return box;
    }
    void resizePicture(catalogue::PictureSize) override {}
    void highlight(int, int, int) override {}
    void focus(int) override {}
    void showPressAdd() override {}
    void showNewFileOpened() override {}
};

}  // namespace quillery::bench
