// The catalogue window's start-up sequence, event loop and dispatch.
#include "catalogue/catalogue_window.h"

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "catalogue/book_windows.h"
#include "catalogue/catalogue_window_decl.h"
#include "catalogue/catalogue_window_view.h"
#include "catalogue/core/catalogue.h"
#include "catalogue/core/collection_setting.h"
#include "catalogue/core/dropped_file.h"
#include "catalogue/core/field_captions.h"
#include "catalogue/core/first_run.h"
#include "catalogue/core/isbn_note.h"
#include "catalogue/csv_windows.h"
#include "catalogue/information_windows.h"
#include "catalogue/isbn_windows.h"
#include "catalogue/language_field_window.h"
#include "catalogue/other_catalogue_window.h"
#include "catalogue/recent_menu.h"
#include "custom/custom_options_window.h"
#include "custom/field_names_window.h"
#include "platform/records/error.h"
#include "platform/records/keyed_file.h"
#include "platform/ui/help_window.h"
#include "platform/ui/translation.h"
#include "platform/ui/window.h"
#include "reports/barcode_labels.h"
#include "reports/custom_report.h"
#include "reports/report_definition.h"
#include "reports/report_procedure.h"
#include "state/desktop_settings.h"
#include "state/settings.h"
#include "store/book_record.h"

namespace quillery::catalogue {

using ui::Event;

namespace {

// The use name of a declared control without its "?", empty when it has none.
std::string_view useName(const ui::ControlDecl& c) {
    std::string_view u = c.use ? c.use : "";
    return u.empty() ? u : u.substr(1);
}

bool isEditField(int control) {
    return control >= kFieldTitle && control <= kFieldBuyDate && (control % 2) == 1;
}

// The commands that save the shown book (or copy it, or save it on the way to another book, list
// or collection, or before the program ends).
bool savesTheBook(int control) {
    switch (control) {
        case kFileNew:
        case kFileOpen:
        case kFileSaveAs:
        case kImportOtherCatalogue:
        case kFileExit:
        case kBookNew:
        case kNewButton:
        case kBookFind:
        case kFindButton:
        case kCustomReport:
        case kBookSave:
        case kSaveButton:
        case kBookDuplicate:
        case kDuplicateButton:
        case kCommentButton:
        case kLibraryButton:
        case kGraphicNew:
        case kAddButton:
        case kLetter:
            return true;
        default:
            return false;
    }
}

class CatalogueWindow {
  public:
    CatalogueWindow(state::ProgramState& state, dialogs::DialogService& dialogs,
                    const CatalogueWindowOptions& options)
        : m_state(state),
          m_dialogs(dialogs),
          m_options(options),
          m_window(catalogueWindowDecl()),
          m_view(m_window),
          m_recent(m_window, options.settingsFile),
          m_catalogue(m_view, m_dialogs,
                      [this, remember = rememberInSettings(state, options.settingsFile, m_dialogs)](
                          const std::string& path) {
                          remember(path);
                          m_recent.refresh();
                      }) {}

    void run() {
        startUp();
        loop();
        rememberPlace();
        m_catalogue.closeCollection();
    }

  private:
    // Steps between loading the window and its first event.
    void startUp() {
        ui::setHelpFile("book.hlp");
        state::setupInitVariables(m_state, m_options.settingsFile);
        state::loadWebAddresses(m_state, m_options.settingsFile);
        if (m_options.splash) splashWindow();
        m_window.open();
        m_window.setIcon("book.ico");
        openLarge();
        restorePlace();
        if (m_window.geometry().w > kLargeLayoutWidth) {
            applyLargeLayout();
            m_dialogs.beep();
        }
        m_view.attach(m_catalogue.state());
        m_window.disable(kUndoButton);
        m_window.disable(kBookUndo);
        m_window.setEnabled(kQuilleryHome, !m_state.homePage.empty());
        m_window.setEnabled(kPellmark, !m_state.makerPage.empty());
        m_window.alert(ui::kKeyInsert, kBookList);
        m_window.alert(ui::kKeyDelete, kBookList);
        applyCaptions();
        state::readFilingOrder(m_state, m_options.settingsFile);
        (void)m_catalogue.switchFiling(state::filingInForce(m_state));  // no collection is open yet
        showFilingOrder();
        m_window.selectTab(kAllTab);
        state::readCollectionPath(m_state, m_options.settingsFile);
        // The first run opens "Example.qly" when there is one, and else makes "Newfile.qly" holding
        // its header record, as File, New does, and says so once; it never replaces a file.
        const bool named = !m_options.collection.empty();
        const bool firstRun = !named && m_state.collectionPath.blank();
        const FirstRunCollection first = firstRun ? firstRunCollection() : FirstRunCollection{};
        const bool newFile = first.create;
        if (named) {
            m_catalogue.openCollection(m_options.collection);
        } else if (newFile) {
            m_catalogue.newCollection(first.path);
        } else {
            if (firstRun) m_state.collectionPath = first.path;
            m_catalogue.setCollection(m_state.collectionPath.str());
            m_catalogue.reloadCollection();
        }
        m_window.focus(kNewButton);
        m_window.display();
        if (newFile) newFileOpened();
    }

    // The captions in force, or with `builtIn` the program's own.
    FieldNames names(bool builtIn = false) const {
        FieldNames n;
        for (int i = 1; i <= 18; ++i)
            n[size_t(i - 1)] = std::string(builtIn ? m_state.def(i) : m_state.field(i));
        return n;
    }

    // FIELDCOMMA, FIELDPRINTMENU and BUILDFIELDQUEUE: everything that shows the captions.
    void applyCaptions() {
        const FieldNames n = names();
        const auto fc = fieldComma(n);
        for (int r = 0; r < 18; ++r)
            m_window.setText(kFirstCaption + 2 * r, fc[size_t(captionNumberOfRow(r) - 1)]);
        const std::vector<MenuText> items = fieldPrintMenu(n), defaultItems = fieldPrintMenu(names(true));
        for (size_t i = 0; i < items.size(); ++i) {
            // The default captions' items read in the user's language; a renamed one as it is named.
            const std::string& text = items[i].text;
            const std::string shown =
                text == defaultItems[i].text ? ui::translated(text).toStdString() : text;
            for (const auto& c : catalogueWindowDecl().controls)
                if (useName(c) == items[i].item) m_window.setText(c.number, shown);
        }
        m_state.fieldQueue = buildFieldQueue(n);
    }

    // The field names window; the names typed are in force whichever button closed it.
    void customFields() {
        custom::customNames(m_state, m_options.settingsFile, m_dialogs);
        applyCaptions();
    }

    static ui::Rect largeSize() {
        const ui::Rect normal = catalogueWindowDecl().at;
        return {0, 0, normal.w * 155 / 100, normal.h * 155 / 100};
    }

    // A screen with room for the large layout gets the window at that size, which the width test
    // of the start-up then finds: on a large screen the program is not a small box in a corner.
    void openLarge() {
        const ui::Rect large = largeSize();
        bool isLarge = m_options.large == CatalogueWindowOptions::Large::Always;
        if (m_options.large == CatalogueWindowOptions::Large::IfRoom) {
            auto [screenW, screenH] = m_window.screenArea();
            isLarge = screenW >= large.w + 20 && screenH >= large.h + 40;
        }
        if (!isLarge) return;
        m_window.setSize(large.w, large.h);
        m_window.centreOnScreen();
    }

    // The window opens where it was left, in the layout it had then, when it fits a screen there
    // whole; else (a screen unplugged, a smaller one, no place remembered) as it would anyway.
    void restorePlace() {
        const std::optional<state::WindowPlace> saved = state::readWindowPlace(m_options.settingsFile);
        if (!saved) return;
        const ui::Rect chosen = m_window.geometry();
        if (m_options.large == CatalogueWindowOptions::Large::IfRoom) {
            const ui::Rect size = saved->width > kLargeLayoutWidth ? largeSize() : catalogueWindowDecl().at;
            m_window.setSize(size.w, size.h);
        }
        if (!m_window.moveIntoScreen(saved->left, saved->top)) m_window.setSize(chosen.w, chosen.h);
    }

    // Where the window is left, for the next start (the file is left alone when that is where it
    // was); a settings file that cannot be written has been reported at an opening already.
    void rememberPlace() {
        const auto [left, top] = m_window.place();
        const ui::Rect at = m_window.geometry();
        const state::WindowPlace place{left, top, at.w, at.h};
        if (state::readWindowPlace(m_options.settingsFile) != place)
            (void)state::writeWindowPlace(m_options.settingsFile, place);
    }

    // A collection of File, Open Recent opens as File, Open opens it; one whose file has gone
    // since the menu was made is said so and left out of the menu.
    void openRecent(const std::string& path) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) {
            m_dialogs.message(
                dialogs::formMessage("This collection is not there any more:|%1|It is left out of the list.",
                                     {path}, "Open Recent", dialogs::Icon::Information));
            m_recent.refresh();
            return;
        }
        if (keepEdits()) m_catalogue.openCollection(path);
    }

    // A file dropped on the window: a collection opens as File, Open opens it, a comma-delimited
    // file is imported into a collection beside it as the File menu's conversion does, and a
    // picture dropped on the book's picture becomes the book's picture as New Graphic makes it.
    // Anything else, or a picture elsewhere, only beeps. Of several files the first is taken.
    void dropFile(int control, const std::vector<std::string>& files) {
        if (files.empty()) return;
        const std::string& file = files.front();
        const bool onPicture = control == kImage || control == kImageButton || control == kAddButton;
        switch (droppedFile(file)) {
            case DroppedFile::Collection:
                if (keepEdits()) m_catalogue.openCollection(file);
                return;
            case DroppedFile::CommaDelimited:
                importCsv(m_state, m_dialogs, file);
                return;
            case DroppedFile::Picture:
                if (onPicture && m_window.isEnabled(kGraphicNew)) {
                    if (!stopAtRefusedField()) m_catalogue.setGraphic(file);
                    return;
                }
                break;
            case DroppedFile::Other:
                break;
        }
        m_dialogs.beep();
    }

    // RESOLUTION: the large layout.
    void applyLargeLayout() {
        for (const LayoutChange& change : largeLayout()) {
            for (const auto& c : catalogueWindowDecl().controls) {
                if (useName(c) != change.control) continue;
                ui::Rect at = m_window.geometry(c.number);
                if (change.x) at.x = *change.x;
                if (change.y) at.y = *change.y;
                if (change.width) at.w = *change.width;
                if (change.height) at.h = *change.height;
                m_window.setGeometry(c.number, at);
            }
        }
    }

    void loop() {
        while (auto e = m_window.accept()) {
            if (e->type == Event::LoseFocus) {
                m_window.setTimer(0);
                continue;
            }
            if (e->type == Event::GainFocus) {
                m_window.setTimer(20);
                continue;
            }
            if (e->type == Event::CloseWindow) {
                // The close box ends the program as Exit does: the edits are saved first.
                m_window.commitFocused();
                if (!keepEdits()) m_window.cancelClose();
                continue;  // else the next accept() ends the loop
            }
            dispatch(*e);
        }
    }

    void dispatch(const Event& e) {
        if (e.type == Event::Selected && isEditField(e.control)) {
            m_catalogue.enterField();
            return;
        }
        if (e.type == Event::Dropped) {
            dropFile(e.control, m_window.droppedFiles());
            return;
        }
        if (e.control == kSheet && e.type == Event::NewSelection) {
            if (stopAtRefusedField())
                m_window.selectTab(m_catalogue.selectedTab());  // the list of the book shown stays
            else
                m_catalogue.tabChanged(m_window.selectedTab(kSheet));
            return;
        }
        if (e.control == kBookList) {
            if (e.type == Event::NewSelection && !stopAtRefusedField())
                m_catalogue.pickEntry(m_window.selectedRow(kBookList));
            if (e.type == Event::AlertKey && e.key == ui::kKeyInsert)
                m_window.post({Event::Accepted, kBookNew});
            if (e.type == Event::AlertKey && e.key == ui::kKeyDelete)
                m_window.post({Event::Accepted, kBookDelete});
            return;
        }
        if (e.type != Event::Accepted) return;
        if (e.control == kFieldIsbn) {
            showIsbnNote();
            return;
        }
        if (const std::optional<std::string> recent = m_recent.chosen(e.control)) {
            openRecent(*recent);
            return;
        }
        if (savesTheBook(e.control) && stopAtRefusedField()) return;
        switch (e.control) {
            case kFileNew:
                m_catalogue.fileNew();
                break;
            case kFileOpen:
                m_catalogue.fileOpen();
                break;
            case kFileSaveAs:
                m_catalogue.fileSaveAs();
                break;
            case kConvertToCsv:
                toCsv(m_state, m_dialogs);
                break;
            case kConvertFromCsv:
                fromCsv(m_state, m_dialogs);
                break;
            case kImportOtherCatalogue:
                if (!m_catalogue.keepEdits()) break;
                if (const std::string built = importFromOtherCatalogue(m_state, m_dialogs); !built.empty())
                    m_catalogue.openCollection(built);
                break;
            case kFileExit:
                if (m_catalogue.keepEdits()) m_window.close();
                break;
            case kBookNew:
            case kNewButton:
                m_catalogue.newBook();
                break;
            case kBookDuplicate:
            case kDuplicateButton:
                m_catalogue.duplicateBook();
                break;
            case kBookDelete:
            case kDeleteButton:
                m_catalogue.deleteBook();
                break;
            case kBookSave:
            case kSaveButton:
                m_catalogue.saveBook();
                break;
            case kBookUndo:
            case kUndoButton:
                m_catalogue.undo();
                break;
            case kLetter:
                m_catalogue.jumpToLetter(m_window.value(kLetter));
                break;
            case kSortByAuthor:
                if (stopAtRefusedField())
                    m_window.setChecked(kSortByAuthor, m_catalogue.state().sortByAuthor);
                else
                    m_catalogue.switchSortOrder(m_window.isChecked(kSortByAuthor));
                break;
            case kQuilleryHome:
                m_dialogs.openUrl(m_state.homePage);
                break;
            case kPellmark:
                m_dialogs.openUrl(m_state.makerPage);
                break;
            case kHelpAbout:
                aboutWindow(m_state.makerPage);
                break;
            case kCustomFields:
                customFields();
                break;
            case kFilingCodes:
            case kFilingLibrary:
                chooseFilingOrder(e.control == kFilingLibrary);
                break;
            case kFilingLanguage:
                chooseTitleLanguage();
                break;
            case kCustomReport:
                customReport();
                break;
            case kHelpContents:
                ui::showHelpContents();
                break;
            case kHelpSearch:
                ui::showHelpSearch();
                break;
            case kBookFind:
            case kFindButton:
                find();
                break;
            case kAddByIsbn:
                addBookByIsbn();
                break;
            case kCheckIsbn:
                checkIsbn([this](const std::string& isbn) { return isbnAnswer(isbn); });
                break;
            case kPossibleDuplicates:
                possibleDuplicates(duplicatesText(m_catalogue.file().name(), ui::userWording()));
                break;
            case kGraphicNew:
            case kAddButton:
                m_catalogue.chooseGraphic();
                break;
            case kGraphicView:
            case kImageButton:
                viewGraphic(m_catalogue.state().book.graphicFile.str());
                break;
            case kCommentButton:
                if (commentWindow(m_catalogue.state().book)) m_catalogue.saveRecord();
                break;
            case kLibraryButton:
                libraryWindow(m_catalogue.state().book);
                m_catalogue.saveRecord();
                break;
            default:
                runReport(e.control);
                break;
        }
    }

    // A report of the Reports or Labels menu, found by its item; the collection is opened again
    // after it, however the report ended (it releases the file).
    void runReport(int item) {
        std::string_view use;
        for (const auto& c : catalogueWindowDecl().controls)
            if (c.number == item) use = useName(c);
        const FieldNames captions = names();
        for (const reports::ReportEntry& r : reports::reportList(captions)) {
            if (use.empty() || r.menuItem != use) continue;
            if (const reports::ReportDefinition* report = reports::findReport(r.name)) {
                // The report reopens the collection, which shows its first book: keep the edits first.
                if (!keepEdits()) return;
                // The procedure has told the user how it ended; the menu has nothing to add.
                std::unique_ptr<reports::BarcodeSheet> barcodes;
                if (report->labels && m_window.isChecked(kBarcodeLabels)) {
                    std::string why;
                    barcodes = reports::BarcodeSheet::make(*report, "isbn", why);
                    if (!barcodes) {
                        m_dialogs.message(
                            {why + ".", "Labels", dialogs::Icon::Information, dialogs::kOk, dialogs::kOk});
                        return;
                    }
                    report = &barcodes->definition();
                }
                const reports::ReportDefinition filed =
                    reports::filedAs(*report, state::filingInForce(m_state));
                (void)reports::runReportProcedure(filed, m_state.collectionPath.str(), captions, m_dialogs);
                m_catalogue.reloadCollection();
            }
            return;
        }
    }

    // Customize, Filing Order: the lists file again in the order chosen, which the settings keep.
    void chooseFilingOrder(bool library) {
        if (stopAtRefusedField() || library == m_state.libraryFiling) {
            showFilingOrder();
            return;
        }
        state::ProgramState chosen = m_state;
        chosen.libraryFiling = library;
        if (!m_catalogue.switchFiling(state::filingInForce(chosen))) {
            showFilingOrder();
            return;
        }
        m_state.libraryFiling = library;
        showFilingOrder();
        if (const profile::WriteStatus written = state::writeFilingOrder(m_state, m_options.settingsFile);
            !written.ok())
            m_dialogs.message(
                dialogs::formMessage("%1.|The filing order is not remembered for the next start.",
                                     {state::settingsWriteText(written, m_dialogs.wording())},
                                     "Can't Write Settings", dialogs::Icon::Exclamation));
    }

    // Customize, Filing Order, Language of Titles From: under library filing the lists file again
    // with the articles of each title's language; the settings keep the field either way.
    void chooseTitleLanguage() {
        if (stopAtRefusedField()) return;
        const std::optional<std::string> field = chooseLanguageField(m_state);
        if (!field || *field == m_state.languageField) return;
        state::ProgramState chosen = m_state;
        chosen.languageField = *field;
        if (!m_catalogue.switchFiling(state::filingInForce(chosen))) return;
        m_state.languageField = *field;
        if (const profile::WriteStatus written = state::writeLanguageField(m_state, m_options.settingsFile);
            !written.ok())
            m_dialogs.message(
                dialogs::formMessage("%1.|The language of titles is not remembered for the next start.",
                                     {state::settingsWriteText(written, m_dialogs.wording())},
                                     "Can't Write Settings", dialogs::Icon::Exclamation));
    }

    void showFilingOrder() {
        m_window.setChecked(kFilingCodes, !m_state.libraryFiling);
        m_window.setChecked(kFilingLibrary, m_state.libraryFiling);
    }

    // The custom report options; the collection is opened again after a report, not after Cancel.
    void customReport() {
        if (!m_catalogue.keepEdits()) return;
        custom::customOptions(m_state, m_printCustomReport, m_dialogs);
        if (m_state.cancelPrint != 1) m_catalogue.reloadCollection();
    }

    // A field showing a text its picture refused does not hold it: saving now would put the old
    // value in the file while the user sees another. The user is told which field, the focus goes
    // there with the text selected, and the list and the letter bar show the book still shown.
    bool stopAtRefusedField() {
        const ui::Window::Refusal refused = m_window.refusal();
        const int field = refused.field;
        if (field == 0) return false;
        m_dialogs.message(
            {refused.message() + ".|Correct the value or clear the field: the book is not saved until then.",
             "Can't Save Book", dialogs::Icon::Exclamation, dialogs::kOk, dialogs::kOk});
        m_window.selectRow(kBookList, m_catalogue.selectedRow());
        m_window.display(kLetter);
        const std::string shown = m_window.text(field);
        int characters = 0;
        for (unsigned char ch : shown) characters += (ch & 0xC0) != 0x80;
        m_window.selectText(field, 0, characters);
        return true;
    }

    // The edits of the shown book are saved before the program goes elsewhere: false when the save
    // was refused (a field shows a text it cannot hold, or the store failed), which has been said.
    bool keepEdits() { return !stopAtRefusedField() && m_catalogue.keepEdits(); }

    // The quiet note on the ISBN just left: a wrong check digit, no ISBN at all, or another copy held.
    void showIsbnNote() {
        const CatalogueState& s = m_catalogue.state();
        m_window.setStatusText(
            0, isbnNote(m_catalogue.file().name(), s.book, s.currentPointer, ui::userWording()));
    }

    IsbnAnswer isbnAnswer(const std::string& isbn) {
        const OwnedAnswer a = ownedAnswer(m_catalogue.file().name(), isbn, ui::userWording());
        return {a.text, a.owned};
    }

    // Add by ISBN: the book being entered is kept first (as moving to another book keeps it); an ISBN
    // not held starts a new book with it, the focus on its title.
    void addBookByIsbn() {
        CatalogueState& s = m_catalogue.state();
        if (!keepEdits()) return;
        const std::optional<std::string> isbn =
            addByIsbn([this](const std::string& typed) { return isbnAnswer(typed); });
        if (!isbn) return;
        m_catalogue.newBook();
        if (s.pendingAdd == 0) return;  // the addition failed and was reported
        s.book.isbn = *isbn;
        m_view.showRecord();
        m_catalogue.enterField();
        showIsbnNote();
        m_window.focus(kFieldTitle);
    }

    void find() {
        CatalogueState& s = m_catalogue.state();
        getFindString(s.findString, s.ignoreCase, s.ignoreAccents);
        m_catalogue.find(s.findString, s.ignoreCase, s.ignoreAccents);
    }

    state::ProgramState& m_state;
    dialogs::DialogService& m_dialogs;
    const CatalogueWindowOptions& m_options;
    ui::Window m_window;
    CatalogueWindowView m_view;
    RecentMenu m_recent;
    Catalogue m_catalogue;
    // As a report of the menu: the procedure has told the user how it ended.
    std::function<void()> m_printCustomReport = [this] { (void)reports::customReport2(m_state, m_dialogs); };
};

}  // namespace

void catalogueWindow(state::ProgramState& state, dialogs::DialogService& dialogs,
                     const CatalogueWindowOptions& options) {
    CatalogueWindow p(state, dialogs, options);
    p.run();
}

}  // namespace quillery::catalogue
