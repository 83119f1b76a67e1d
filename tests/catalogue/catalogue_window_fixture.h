// A scratch folder with its own settings file and working directory, for runs of the catalogue window.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QListView>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "catalogue/catalogue_window.h"
#include "catalogue/core/catalogue_state.h"
#include "platform/records/keyed_file.h"
#include "platform/ui/script.h"
#include "state/program_state.h"
#include "store/book_record.h"
#include "support/collection_writer.h"
#include "support/temp_folder.h"

inline QApplication& testApp() {
    static int argc = 1;
    static char name[] = "test_catalogue";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

class CatalogueWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testApp();
        m_dir = m_folder.path();
        m_oldDir = std::filesystem::current_path();
        std::filesystem::current_path(m_dir);
        m_options.settingsFile = (m_dir / "quillery.ini").string();
        m_options.splash = false;
        m_options.large = quillery::catalogue::CatalogueWindowOptions::Large::Never;
    }
    void TearDown() override { std::filesystem::current_path(m_oldDir); }

    // The catalogue window's title for collection `path`.
    static std::string titleFor(const std::string& path) {
        return std::string(quillery::catalogue::kTitleString) + " (" + path + ")";
    }
    // The catalogue window's title whatever collection it shows, for Script::on.
    static std::string anyTitle() { return std::string(quillery::catalogue::kTitleString) + " (*"; }

    // A collection at `path` holding a header and the books given as {title, author, category, value}.
  public:
    struct Book {
        std::string title, author, category;
        int64_t valueCents = 0;
    };

  protected:
    static void makeCollection(const std::string& path, const std::vector<Book>& books) {
        std::vector<quillery::store::BookRecord> recs(books.size());
        for (size_t i = 0; i < books.size(); ++i) {
            recs[i].title = books[i].title;
            recs[i].author = books[i].author;
            recs[i].category = books[i].category;
            ASSERT_TRUE(recs[i].value.setCents(books[i].valueCents));
            quillery::store::buildKeys(recs[i]);
        }
        quillery::testing::writeCollection(path, recs);
    }

  public:
    // The live books of the collection at `path` as the file holds them now, header left out:
    // "title/category" in the file's order. Reads beside a running window, as another program may.
    static std::vector<std::string> liveBooks(const std::string& path) {
        return liveBooks(path, [](const quillery::store::BookRecord& rec) {
            return rec.title.str() + "/" + rec.category.str();
        });
    }

    // The same walk, each live book written by `show`.
    using ShowBook = std::function<std::string(const quillery::store::BookRecord&)>;
    static std::vector<std::string> liveBooks(const std::string& path, const ShowBook& show) {
        using namespace quillery;
        store::BookRecord rec;
        records::KeyedFile f(store::bookFileDecl(), {rec.image(), store::kRecordSize});
        f.setName(path);
        std::vector<std::string> out;
        EXPECT_EQ(f.open(records::kReadOnly | records::kDenyNone), 0);
        if (f.set() != 0) return out;
        bool header = true;
        while (f.next() == 0) {
            if (!header && rec.deleted == 0) out.push_back(show(rec));
            header = false;
        }
        (void)f.close();
        return out;
    }

    // The rows of the (first) list of the window `u` is at, as it shows them.
    static std::vector<std::string> listRows(quillery::ui::User& u) {
        std::vector<std::string> rows;
        const auto* view = u.window().widget()->findChild<QListView*>();
        if (!view) return rows;
        const QAbstractItemModel* model = view->model();
        for (int r = 0; r < model->rowCount(); ++r)
            rows.push_back(model->index(r, 0).data().toString().toStdString());
        return rows;
    }

  protected:
    void run(quillery::ui::Script& script) {
        quillery::catalogue::catalogueWindow(m_state, script, m_options);
    }

    quillery::testing::TempFolder m_folder{"catalogue-window"};
    std::filesystem::path m_dir, m_oldDir;
    quillery::state::ProgramState m_state;
    quillery::catalogue::CatalogueWindowOptions m_options;
};
