// The catalogue window on a dark desktop theme: every text stays readable, the tool buttons' dark
// blue captions included, and on a light theme those captions keep their dark blue.
#include "catalogue/dark_palette.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QStyle>

#include "catalogue/catalogue_window_decl.h"
#include "catalogue/catalogue_window_fixture.h"
#include "platform/ui/readable_colour.h"

using namespace quillery;
using namespace quillery::catalogue;
using ui::Script;
using ui::User;

namespace {

// Each text of the window against what it is drawn on, where it is less than readable:
// "ADD 1.9" for a caption at 1.9 : 1.
std::vector<std::string> hardToRead(QWidget* top) {
    std::vector<std::string> out;
    const auto check = [&out](const QString& what, const QColor& text, const QColor& on) {
        const double ratio = ui::contrastRatio(text, on);
        if (ratio < ui::kReadableContrast) out.push_back(what.toStdString() + " " + std::to_string(ratio));
    };
    for (QLabel* l : top->findChildren<QLabel*>())
        if (!l->text().isEmpty())
            check(l->text(), l->palette().color(QPalette::WindowText), l->palette().color(QPalette::Window));
    for (QLineEdit* e : top->findChildren<QLineEdit*>())
        check(e->accessibleName(), e->palette().color(QPalette::Text), e->palette().color(QPalette::Base));
    for (QAbstractButton* b : top->findChildren<QAbstractButton*>())
        if (!b->text().isEmpty())
            check(b->text(), b->palette().color(QPalette::ButtonText), b->palette().color(QPalette::Button));
    return out;
}

// The colours of the palette given for the time of a test, the desktop's own again after it.
struct PaletteForTheTest {
    QPalette before = QApplication::palette();
    explicit PaletteForTheTest(const QPalette& p) { QApplication::setPalette(p); }
    ~PaletteForTheTest() { QApplication::setPalette(before); }
};

}  // namespace

TEST_F(CatalogueWindowTest, OnADarkPaletteEveryTextIsReadableAndOnALightOneTheCaptionsStayDarkBlue) {
    makeCollection("Example.qly", {{"Emma", "Austen", "Novel"}});
    PaletteForTheTest dark(darkPalette());
    const QPalette light = QApplication::style()->standardPalette();
    Script script;
    script.on(titleFor("Example.qly"), [&](User& u) {
        QWidget* top = u.window().widget();
        EXPECT_EQ(hardToRead(top), std::vector<std::string>{});
        // The desktop turns light while the window is open: the captions are dark blue again.
        QApplication::setPalette(light);
        QApplication::processEvents();
        EXPECT_EQ(hardToRead(top), std::vector<std::string>{});
        int darkBlue = 0;
        for (QLabel* l : top->findChildren<QLabel*>())
            darkBlue += l->palette().color(QPalette::WindowText) == QColor(0x00, 0x00, 0x80);
        EXPECT_EQ(darkBlue, 8);  // ADD ... LIBRARY
        // And dark once more.
        QApplication::setPalette(darkPalette());
        QApplication::processEvents();
        EXPECT_EQ(hardToRead(top), std::vector<std::string>{});
        u.choose(kFileExit);
    });
    run(script);
    EXPECT_TRUE(script.done());
}

TEST(ReadableColour, ContrastIsReckonedByRelativeLuminance) {
    EXPECT_NEAR(ui::contrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(ui::contrastRatio(Qt::white, Qt::white), 1.0, 1e-9);
    EXPECT_NEAR(ui::contrastRatio(QColor(0x00, 0x00, 0x80), Qt::white), 16.0, 0.1);  // navy on white
    EXPECT_NEAR(ui::contrastRatio(QColor(0x76, 0x76, 0x76), Qt::white), 4.54,
                0.01);  // the usual borderline grey
    const QColor navy(0x00, 0x00, 0x80), light(0xE8, 0xEA, 0xED);
    EXPECT_EQ(ui::readableColour(navy, Qt::white, Qt::black), navy);
    EXPECT_EQ(ui::readableColour(navy, QColor(0x20, 0x21, 0x24), light), light);
}
