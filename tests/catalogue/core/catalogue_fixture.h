// What the catalogue tests share: a view that records what the logic asked of the window, a
// collection file written straight through the store, and a fixture that opens it in a catalogue.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "catalogue/core/catalogue.h"
#include "catalogue/core/catalogue_view.h"
#include "catalogue/core/entry_list.h"
#include "platform/dialogs/scripted_dialogs.h"
#include "platform/records/keyed_file.h"
#include "store/book_record.h"
#include "support/collection_writer.h"
#include "support/temp_folder.h"

namespace quillery::catalogue::testing {

// Records the tab strip, enabled commands, selection and the rest as the window would hold them.
class RecordingView : public CatalogueView {
  public:
    void setTitle(const std::string& t) override { title = t; }
    // A new tab goes after the last one, as on the real tab strip.
    void createTab(int control, const std::string& caption) override {
        EXPECT_FALSE(tabs.count(control)) << "tab " << control << " created twice";
        tabs[control] = caption;
        order.push_back(control);
    }
    void destroyTab(int control) override {
        EXPECT_TRUE(tabs.count(control)) << "tab " << control << " destroyed but absent";
        tabs.erase(control);
        std::erase(order, control);
    }
    void setTabCaption(int control, const std::string& caption) override {
        EXPECT_TRUE(tabs.count(control)) << "caption of absent tab " << control;
        tabs[control] = caption;
    }
    void selectTab(int control) override { selectedTab = control; }
    void setEnabled(Command c, bool on) override { enabled[c] = on; }
    void showList(const EntryList& l) override { list = &l; }
    void selectRow(int row) override { selectedRow = row; }
    int highlightedRow() const override { return selectedRow; }
    void showRecord() override { ++redisplays; }
    PictureSize showPicture(const std::string& file, PictureSize box) override {
        picture = file;
        return naturalPicture.width ? naturalPicture : box;
    }
    void resizePicture(PictureSize box) override { pictureBox = box; }
    void highlight(int field, int start, int length) override {
        highlights.push_back({field, start, length});
    }
    void focus(int control) override { focused = control; }
    void showPressAdd() override { ++pressAdd; }
    void showNewFileOpened() override { ++newFileOpened; }

    // Captions of the strip in its order, "ALL" first; the logic keeps the control numbers rising.
    std::vector<std::string> strip() const {
        std::vector<std::string> out{"ALL"};
        for (size_t i = 0; i < order.size(); ++i) {
            EXPECT_TRUE(i == 0 || order[i - 1] < order[i]) << "tab " << order[i] << " out of order";
            out.push_back(tabs.at(order[i]));
        }
        return out;
    }
    bool on(Command c) const {
        auto it = enabled.find(c);
        return it != enabled.end() && it->second;
    }

    struct Highlight {
        int field, start, length;
        bool operator==(const Highlight&) const = default;
    };
    std::string title;
    std::map<int, std::string> tabs;  // created tabs besides ?ALL
    std::vector<int> order;           // their control numbers in strip order
    int selectedTab = kAllTab;
    std::map<Command, bool> enabled;
    const EntryList* list = nullptr;
    int selectedRow = -1;
    int redisplays = 0;
    std::string picture;
    PictureSize naturalPicture;
    PictureSize pictureBox;
    std::vector<Highlight> highlights;
    int focused = 0;
    int pressAdd = 0;
    int newFileOpened = 0;
};

// A book to write into a collection.
struct Book {
    Book(std::string t, std::string a = {}, std::string c = {}, uint8_t d = 0, std::string n = {})
        : title(std::move(t)),
          author(std::move(a)),
          category(std::move(c)),
          deleted(d),
          notes(std::move(n)) {}
    std::string title;
    std::string author;
    std::string category;
    uint8_t deleted = 0;
    std::string notes;
};

inline std::vector<std::string> keysOf(const EntryList& list) {
    std::vector<std::string> keys;
    for (int i = 0; i < list.size(); ++i) keys.emplace_back(list.key(i));
    return keys;
}

// A store handle on a collection for checks and set-up, outside any catalogue.
struct RawFile {
    std::unique_ptr<store::BookRecord> rec = std::make_unique<store::BookRecord>();
    records::KeyedFile file{store::bookFileDecl(), std::span<char>(rec->image(), store::kRecordSize)};

    explicit RawFile(const std::string& path, uint8_t mode = records::kReadOnly | records::kDenyNone) {
        file.setName(path);
        EXPECT_EQ(file.open(mode), 0) << path;
    }
    // Every record in physical order, header first: pointer and image.
    std::vector<std::pair<int32_t, store::BookRecord>> all() {
        std::vector<std::pair<int32_t, store::BookRecord>> out;
        if (file.set() != 0) return out;
        while (file.next() == 0) out.emplace_back(file.pointer(), *rec);
        return out;
    }
};

// While it lives, another writer's trigger makes every addition to the collection at `path` fail,
// as a full disk would.
class RefusedAdditions {
  public:
    explicit RefusedAdditions(std::string path) : m_path(std::move(path)) {
        exec("CREATE TRIGGER no_add BEFORE INSERT ON records BEGIN SELECT RAISE(ABORT, 'full'); END");
    }
    ~RefusedAdditions() { exec("DROP TRIGGER no_add"); }
    RefusedAdditions(const RefusedAdditions&) = delete;
    RefusedAdditions& operator=(const RefusedAdditions&) = delete;

  private:
    void exec(const char* sql) {
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(m_path.c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    std::string m_path;
};

// Writes a new collection at `path`: the header record, then `books` in order. Returns their pointers.
inline std::vector<int32_t> writeCollection(const std::string& path, const std::vector<Book>& books) {
    std::vector<store::BookRecord> recs(books.size());
    for (size_t i = 0; i < books.size(); ++i) {
        recs[i].title = books[i].title;
        recs[i].author = books[i].author;
        recs[i].category = books[i].category;
        recs[i].contents = books[i].notes;
        recs[i].deleted = books[i].deleted;
        store::buildKeys(recs[i]);
    }
    return ::quillery::testing::writeCollection(path, recs);
}

class CatalogueTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = m_folder.path();
        path = dir + "/books.qly";
        cat = std::make_unique<Catalogue>(view, dialogs,
                                          [this](const std::string& p) { remembered.push_back(p); });
    }
    void TearDown() override { cat.reset(); }

    void open(const std::vector<Book>& books) {
        writeCollection(path, books);
        cat->setCollection(path);
        cat->reloadCollection();
    }
    CatalogueState& st() { return cat->state(); }
    std::vector<std::string> listed() { return keysOf(*st().actQueue); }
    // Picks the first row whose key starts with `prefix`.
    void pick(const std::string& prefix) {
        const EntryList& l = *st().actQueue;
        for (int i = 0; i < l.size(); ++i) {
            if (l.key(i).rfind(prefix, 0) == 0) {
                view.selectedRow = i;
                cat->pickEntry(i);
                return;
            }
        }
        FAIL() << "no entry " << prefix;
    }
    // The user enters the title field, types `title`, and saves.
    void retitle(const std::string& title) {
        cat->enterField();
        st().book.title = title;
        cat->saveBook();
    }
    std::string shownTitle() { return st().book.title.str(); }
    std::string selectedKey() {
        int row = cat->selectedRow();
        return row >= 0 && row < st().actQueue->size() ? std::string(st().actQueue->key(row)) : "<none>";
    }

    ::quillery::testing::TempFolder m_folder{"catalogue"};
    std::string dir;
    std::string path;
    RecordingView view;
    dialogs::ScriptedDialogs dialogs;
    std::vector<std::string> remembered;
    std::unique_ptr<Catalogue> cat;
};

}  // namespace quillery::catalogue::testing
