// The help window: a QTextBrowser over qrc:/quillery/help, a search field and the list of matches.
#include "platform/ui/help_window.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRegularExpression>
#include <QShortcut>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

#include "platform/ui/picture_loader.h"
#include "platform/ui/resources.h"
#include "platform/ui/translation.h"

namespace quillery::ui {

namespace {

// The help pages are HTML resources that pages() reads once into names, titles and plain text.
// searchHelp() filters that list, and the window fills its match list from the result, keeping the
// file name in each item so that making an item current loads its page in the browser. Both public
// show functions go through ensureWindow(), which creates the window if there is none and brings
// it to the front. The name given to setHelpFile() is only stored and handed back; it has no
// effect on the pages shown.
const QString kHelpDir = QStringLiteral(":/quillery/help/");
const QString kContents = QStringLiteral("index.html");

std::string& helpFileName() {
    static std::string name;
    return name;
}

struct Page {
    QString name, title, text;
};

// The static is filled on the first call and kept, so later searches run over text in memory
// without parsing HTML again.
const std::vector<Page>& pages() {
    static const std::vector<Page> all = [] {
        (void)findResource("book.ico");  // registers the compiled-in resources
        std::vector<Page> out;
        QStringList names = QDir(kHelpDir).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
        // Moves the contents page ahead of the sorted names: "a.html, index.html, z.html" becomes
        // "index.html, a.html, z.html". If it does not exist, the open below fails and it is
        // skipped.
        names.removeAll(kContents);
        names.prepend(kContents);
        for (const QString& n : names) {
            QFile f(kHelpDir + n);
            if (!f.open(QIODevice::ReadOnly)) continue;
            QTextDocument doc;
            doc.setHtml(QString::fromUtf8(f.readAll()));
            QString title = doc.metaInformation(QTextDocument::DocumentTitle);
            // A page without a title is listed under its file name.
            out.push_back({n, title.isEmpty() ? n : title, doc.toPlainText()});
        }
        return out;
    }();
    return all;
}

class HelpWindow : public QWidget {
  public:
    HelpWindow() {
        setWindowTitle(translated("Quillery Help"));
        setWindowIcon(loadIcon("book.ico"));
        m_search = new QLineEdit(this);
        m_search->setPlaceholderText(translated("Search help"));
        m_search->setClearButtonEnabled(true);
        m_matches = new QListWidget(this);
        m_browser = new QTextBrowser(this);
        m_browser->setOpenExternalLinks(false);
        m_browser->setSearchPaths({kHelpDir});
        auto* left = new QWidget(this);
        auto* leftLayout = new QVBoxLayout(left);
        leftLayout->setContentsMargins(0, 0, 0, 0);
        leftLayout->addWidget(m_search);
        leftLayout->addWidget(m_matches);
        auto* split = new QSplitter(this);
        split->addWidget(left);
        split->addWidget(m_browser);
        split->setStretchFactor(1, 3);
        auto* layout = new QHBoxLayout(this);
        layout->addWidget(split);
        resize(760, 520);
        // Escape or Ctrl+W puts the help away; without a window manager there is
        // no close box, and the help would cover the catalogue for good.
        for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
            connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);
        connect(m_search, &QLineEdit::textChanged, this, [this](const QString& t) { search(t); });
        connect(m_matches, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
            // Clearing the list in search() can leave no current item; the browser then keeps the
            // page it has.
            if (item) showPage(item->data(Qt::UserRole).toString());
        });
        search(QString());
    }

    void showPage(const QString& name) {
        // kHelpDir starts with a colon, so "qrc" in front of it turns the resource path into a URL
        // the browser can load.
        m_browser->setSource(QUrl(QStringLiteral("qrc") + kHelpDir + name));
    }
    void search(const QString& text) {
        m_matches->clear();
        for (const HelpMatch& m : searchHelp(text.toStdString())) {
            auto* item = new QListWidgetItem(QString::fromStdString(m.title), m_matches);
            item->setData(Qt::UserRole, QString::fromStdString(m.page));
        }
    }
    void focusSearch(const QString& text) {
        // A changed text reaches search() through textChanged. An empty one leaves the previous
        // query and its matches, selected below so that typing replaces them.
        if (!text.isEmpty()) m_search->setText(text);
        m_search->setFocus();
        m_search->selectAll();
    }

  private:
    QLineEdit* m_search;
    QListWidget* m_matches;
    QTextBrowser* m_browser;
};

// QPointer turns null by itself when the window is destroyed, so ensureWindow() then makes a new
// one instead of using a dangling pointer.
QPointer<HelpWindow>& theWindow() {
    static QPointer<HelpWindow> w;
    return w;
}

HelpWindow& ensureWindow() {
    if (!theWindow()) theWindow() = new HelpWindow;
    HelpWindow& w = *theWindow();
    w.show();
    w.raise();
    w.activateWindow();
    return w;
}

}  // namespace

void setHelpFile(std::string_view name) { helpFileName() = std::string(name); }
std::string helpFile() { return helpFileName(); }

void showHelpContents() { ensureWindow().showPage(kContents); }

void showHelpSearch(std::string_view text) {
    ensureWindow().focusSearch(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
}

std::vector<HelpMatch> searchHelp(std::string_view query) {
    QStringList words = QString::fromUtf8(query.data(), static_cast<int>(query.size()))
                            .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    std::vector<HelpMatch> out;
    for (const Page& p : pages()) {
        // Each word may match inside a longer one and in any order: "rin pag" finds a text with
        // "Page" and "print". With no words all_of is true, so a query of blanks matches every
        // page.
        bool all = std::all_of(words.begin(), words.end(),
                               [&](const QString& w) { return p.text.contains(w, Qt::CaseInsensitive); });
        if (all) out.push_back({p.name.toStdString(), p.title.toStdString()});
    }
    return out;
}

QWidget* helpWindow() { return theWindow(); }

}  // namespace quillery::ui
