// The catalogue window as the catalogue's logic sees it: every change the logic asks for is made on
// the declared Qt window, and the lists it keeps are shown through list models that read them in place.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "catalogue/core/catalogue_state.h"
#include "catalogue/core/catalogue_view.h"
#include "catalogue/core/list_listener.h"
#include "platform/ui/window.h"

namespace quillery::catalogue {

class CatalogueWindowView : public CatalogueView {
  public:
    // `window` is the catalogue window; it outlives the view.
    explicit CatalogueWindowView(ui::Window& window);
    ~CatalogueWindowView() override;

    // Shows `state` (the logic's, which outlives the view): binds the edit fields, the total and the
    // letter bar to it, the category and author drop lists to its lists, and follows its list changes.
    void attach(CatalogueState& state);

    void setTitle(const std::string& title) override;
    void createTab(int control, const std::string& caption) override;
    void destroyTab(int control) override;
    void setTabCaption(int control, const std::string& caption) override;
    void selectTab(int control) override;
    void setEnabled(Command command, bool enabled) override;
    void showList(const EntryList& list) override;
    void selectRow(int row) override;
    int highlightedRow() const override;
    void showRecord() override;
    PictureSize showPicture(const std::string& file, PictureSize box) override;
    void resizePicture(PictureSize box) override;
    void highlight(int fieldControl, int start, int length) override;
    void focus(int control) override;
    void showPressAdd() override;
    void showNewFileOpened() override;

  private:
    class Forward;
    void bindFields();

    ui::Window& m_window;
    CatalogueState* m_state = nullptr;
    const EntryList* m_shown = nullptr;
    std::vector<std::unique_ptr<Forward>> m_forwards;
};

}  // namespace quillery::catalogue
